/*
 * Builds and drives the new-notebook dialog: three name fields, a date button that fills the
 * chapter and note names, a protection box guarded by a caller callback, and an optional source
 * file whose rich text becomes the first note. A 150 ms timer keeps Ok following the notebook name
 * and shows the Look button while the load box is checked. Chp_LoadClick reads the chosen file
 * into the hidden source_ document, which Nbt_LookClick shows and Request serialises.
 * ShowNewNotebookDialog either runs the dialog modally or, when the dialog responder intercepts
 * it, types the scripted fields and presses Ok; it copies Request out only on acceptance.
 */
#include "CreaBase_Frm.h"

#include "DialogTypes.h"
#include "LuThreadTimer.h"
#include "MessageForm_Frm.h"
#include "NameEdit.h"
#include "NameRules.h"
#include "NoteFile.h"
#include "PathUtils.h"
#include "ProgramFolders.h"
#include "Rtf.h"
#include "Settings.h"
#include "StoreUi_Texts.h"
#include "TextUtils.h"

#include <QCheckBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace T = StoreUiTexts;

namespace {
// Settings section and key that remember the folder of the last loaded file, used as the file
// dialog's start folder next time.
const QString NewNoteSection = QStringLiteral("NewNote");
const QString InitialDirKey = QStringLiteral("InitialDir");

QLabel* wrappedLabel(const char16_t* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf16(text), parent);
    label->setWordWrap(true);
    return label;
}
} // namespace

TFrm_CreaBase::TFrm_CreaBase(QWidget* owner, std::function<bool()> askProtection)
    : QDialog(owner), askProtection_(std::move(askProtection)) {
    setObjectName(QStringLiteral("Frm_CreaBase"));
    setWindowTitle(QString::fromUtf16(T::CreaBaseCaption));
    setMinimumWidth(480);
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const auto field = [this](const char* name) {
        auto* edit = new TNameEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        return edit;
    };
    Chp_Book = field("Chp_Book");
    Chp_Bk = field("Chp_Bk");
    Chp_Pg = field("Chp_Pg");
    form->addRow(QString::fromUtf16(T::NotebookName), Chp_Book);
    form->addRow(QString::fromUtf16(T::FirstChapter), Chp_Bk);
    form->addRow(QString::fromUtf16(T::FirstNote), Chp_Pg);
    column->addLayout(form);
    column->addWidget(wrappedLabel(T::NameHelp, this));
    // The caption is today's date, fixed when the dialog is built.
    Nbt_Date = new QPushButton(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")), this);
    Nbt_Date->setObjectName(QStringLiteral("Nbt_Date"));
    column->addWidget(Nbt_Date, 0, Qt::AlignRight);
    Chp_Prot = new QCheckBox(QString::fromUtf16(T::ProtectBox), this);
    Chp_Prot->setObjectName(QStringLiteral("Chp_Prot"));
    column->addWidget(Chp_Prot);

    Pan_Note = new QWidget(this);
    Pan_Note->setObjectName(QStringLiteral("Pan_Note"));
    auto* note = new QVBoxLayout(Pan_Note);
    Chp_Load = new QCheckBox(QString::fromUtf16(T::LoadBox), Pan_Note);
    Chp_Load->setObjectName(QStringLiteral("Chp_Load"));
    Lab_Fil = new QLabel(Pan_Note);
    Lab_Fil->setObjectName(QStringLiteral("Lab_Fil"));
    Nbt_Look = new QPushButton(QString::fromUtf16(T::Look), Pan_Note);
    Nbt_Look->setObjectName(QStringLiteral("Nbt_Look"));
    // Hidden until a timer tick sees the load box checked.
    Nbt_Look->setVisible(false);
    note->addWidget(Chp_Load);
    note->addWidget(Lab_Fil);
    note->addWidget(Nbt_Look, 0, Qt::AlignLeft);
    column->addWidget(Pan_Note);
    column->addWidget(wrappedLabel(T::OkHelp, this));

    auto* buttons = new QDialogButtonBox(this);
    Nbt_Ok = buttons->addButton(QString::fromUtf16(T::Ok), QDialogButtonBox::ActionRole);
    Nbt_Ok->setObjectName(QStringLiteral("Nbt_Ok"));
    // Disabled until a timer tick accepts the notebook name.
    Nbt_Ok->setEnabled(false);
    // Enter in a field presses Ok (while it is enabled).
    Nbt_Ok->setDefault(true);
    Button2 = buttons->addButton(QString::fromUtf16(T::Cancel), QDialogButtonBox::RejectRole);
    Button2->setObjectName(QStringLiteral("Button2"));
    column->addWidget(buttons);

    connect(Nbt_Ok, &QPushButton::clicked, this, &TFrm_CreaBase::Nbt_OkClick);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Nbt_Date, &QPushButton::clicked, this, &TFrm_CreaBase::Nbt_DateClick);
    connect(Chp_Prot, &QCheckBox::clicked, this, &TFrm_CreaBase::Chp_ProtClick);
    // The lambda drops clicked's bool, so Chp_LoadClick runs with its default empty file and
    // therefore opens the file dialog.
    connect(Chp_Load, &QCheckBox::clicked, this, [this] { Chp_LoadClick(); });
    connect(Nbt_Look, &QPushButton::clicked, this, &TFrm_CreaBase::Nbt_LookClick);

    // Polls every 150 ms, so Ok and Look follow the fields without per-field signals.
    Tmr_Ok = new TLuThreadTimer(this);
    Tmr_Ok->SetInterval(150);
    Tmr_Ok->SetOnTimer([this](TLuThreadTimer*) { Tmr_OkTimer(); });
    Tmr_Ok->SetEnabled(true);
}

// Ok depends on the notebook name only; the chapter and note names are not checked here.
void TFrm_CreaBase::Tmr_OkTimer() {
    Nbt_Ok->setEnabled(NewNotebookNameOk(Chp_Book->text()));
    Nbt_Look->setVisible(Chp_Load->isChecked());
}

// ConfirmCleanedNames gets the three fields and a callback that refreshes Ok at once and reports
// whether it is enabled. When it returns false the dialog stays open and false is returned, which
// the scripted path uses as its answer.
bool TFrm_CreaBase::Nbt_OkClick() {
    if (!ConfirmCleanedNames({Chp_Book, Chp_Bk, Chp_Pg}, [this] {
            Tmr_OkTimer();
            return Nbt_Ok->isEnabled();
        }))
        return false;
    accept();
    return true;
}

// Overwrites the chapter and note names with names built from today's date; the notebook name is
// left untouched.
void TFrm_CreaBase::Nbt_DateClick() {
    const QDate today = QDate::currentDate();
    Chp_Bk->setText(DateChapterName(today));
    Chp_Pg->setText(DateNoteName(today));
}

void TFrm_CreaBase::Chp_ProtClick() {
    // Only checking is questioned; unchecking never calls the callback, and with no callback set
    // the check stays.
    if (Chp_Prot->isChecked() && askProtection_ && !askProtection_()) Chp_Prot->setChecked(false);
}

void TFrm_CreaBase::Chp_LoadClick(const QString& file) {
    // Unchecking clears the note name only while it still holds the name the file suggested, so a
    // name the user typed is kept.
    if (!Chp_Load->isChecked()) {
        if (!noteFromFile_.isEmpty() && Chp_Pg->text() == noteFromFile_) Chp_Pg->clear();
        Lab_Fil->clear();
        file_.clear();
        noteFromFile_.clear();
        source_.clear();
        return;
    }
    QString chosen = file;
    if (chosen.isEmpty()) {
        // Start folder: the folder of the previously loaded file, else the remembered setting,
        // else the Documents folder.
        const QString dir = !file_.isEmpty()
                                ? QFileInfo(file_).absolutePath()
                                : IniReadString(NewNoteSection, InitialDirKey,
                                                SpecialFolder(TSpecialFolder::Documents));
        chosen = QFileDialog::getOpenFileName(this, QString::fromUtf16(T::LoadTitle), dir,
                                              QString::fromUtf16(T::LoadFilter));
    }
    // A cancelled file dialog or an unreadable file unchecks the box and returns before file_ and
    // the label change.
    if (chosen.isEmpty() || !ReadNoteFile(source_, chosen)) {
        Chp_Load->setChecked(false);
        return;
    }
    file_ = chosen;
    Lab_Fil->setText(QDir::toNativeSeparators(chosen));
    // Only a blank note name is filled. For example, choosing "Plan v2.rtf" suggests "Plan v2"
    // with any store-forbidden characters stripped; noteFromFile_ remembers it for the unchecking
    // case.
    if (IsBlank(Chp_Pg->text())) {
        noteFromFile_ = StripChars(QFileInfo(chosen).completeBaseName(), StoreForbiddenChars());
        Chp_Pg->setText(noteFromFile_);
    }
    // The folder is only a convenience for the next time: a failed write is not worth a word.
    (void)IniWriteString(NewNoteSection, InitialDirKey, QFileInfo(chosen).absolutePath());
    // Refreshes Ok and Look at once instead of waiting for the next tick.
    Tmr_OkTimer();
}

void TFrm_CreaBase::Nbt_LookClick() {
    // A throwaway modal viewer; the text edit shows a clone parented to it, so source_ itself is
    // never displayed or edited.
    QDialog viewer(this);
    viewer.setWindowTitle(Lab_Fil->text());
    auto* layout = new QVBoxLayout(&viewer);
    auto* text = new QTextEdit(&viewer);
    text->setReadOnly(true);
    text->setDocument(source_.clone(text));
    layout->addWidget(text);
    viewer.resize(640, 480);
    viewer.exec();
}

TNewNotebook TFrm_CreaBase::Request() const {
    TNewNotebook r;
    r.Name = CleanTypedName(Chp_Book->text());
    r.Chapter = CleanTypedName(Chp_Bk->text());
    r.Note = CleanTypedName(Chp_Pg->text());
    r.Protected = Chp_Prot->isChecked();
    // Content is set only when a file was loaded; otherwise it keeps TNewNotebook's default.
    if (Chp_Load->isChecked() && !file_.isEmpty()) r.Content = RtfWrite(source_);
    return r;
}

QString TFrm_CreaBase::SourceFile() const {
    // Empty while the box is unchecked, even if a file was read earlier.
    return Chp_Load->isChecked() ? file_ : QString();
}

bool ShowNewNotebookDialog(QWidget* owner, TNewNotebook& request,
                           const std::function<bool()>& askProtection) {
    // The QPointer becomes null if the form is deleted during exec, which the later checks test.
    QPointer<TFrm_CreaBase> form = new TFrm_CreaBase(owner, askProtection);
    TShownDialog shown;
    shown.Kind = QStringLiteral("TFrm_CreaBase");
    shown.Title = form->windowTitle();
    shown.Buttons = {form->Nbt_Ok->text(), form->Button2->text()};
    shown.DefaultResult = mrOk;
    bool accepted = false;
    if (const auto answer = TDialogResponder::Instance().Intercept(shown)) {
        // Scripted text holds up to four lines: notebook, chapter, note and source file. Missing
        // lines read as empty through value(). A non-zero Value checks protection and asks the
        // same question a click would.
        const auto type = [&](const QString& text) {
            const QStringList parts = text.split(u'\n');
            form->Chp_Book->TypeText(parts.value(0));
            form->Chp_Bk->TypeText(parts.value(1));
            form->Chp_Pg->TypeText(parts.value(2));
            if (answer->Value != 0) {
                form->Chp_Prot->setChecked(true);
                form->Chp_ProtClick();
            }
            if (!parts.value(3).isEmpty()) {
                form->Chp_Load->setChecked(true);
                form->Chp_LoadClick(parts.value(3));
            }
        };
        // ScriptedNameDialog applies the answer through the typing callback and presses Ok through
        // Nbt_OkClick, whose result decides acceptance.
        accepted = ScriptedNameDialog(*answer, type, [&] { return form->Nbt_OkClick(); });
    } else {
        PlaceDialog(form, owner, 0, 0);
        accepted = form->exec() == QDialog::Accepted && form;
    }
    if (accepted && form) request = form->Request();
    // Deleting through a null QPointer does nothing.
    delete form.data();
    return accepted;
}

// Packs the arguments in the layout the scripted typing splits: four newline-joined lines, with
// protection in Value. For example, ("Work", "", "", true, "") gives Value 1 and text
// "Work\n\n\n".
TDlgAnswer CreaBaseScriptAnswer(const QString& notebook, const QString& chapter,
                                const QString& note, bool protect, const QString& file) {
    return {TAnswerKind::Text, protect ? 1 : 0,
            QStringList{notebook, chapter, note, file}.join(u'\n')};
}
