// The dialog choosing the notebook and chapter a note moves to.
#include "DefBook_Frm.h"

#include "DialogResponder.h"
#include "DialogTypes.h"
#include "Dialogs.h"
#include "MemTable.h"
#include "MessageForm_Frm.h"
#include "NameRules.h"
#include "NotebookList.h"
#include "StoreNameDialog.h"
#include "StoreOperation.h"
#include "StoreUi_Texts.h"
#include "TextUtils.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace T = StoreUiTexts;

namespace {
QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}
} // namespace

TFrm_DefBook::TFrm_DefBook(QWidget* owner, const QString& openNotebook) : QDialog(owner) {
    setObjectName(QStringLiteral("Frm_DefBook"));
    setWindowTitle(Text(T::DefBookCaption));
    auto* column = new QVBoxLayout(this);
    Lab_Info = new QLabel(Text(T::DefBookInfo), this);
    Lab_Info->setWordWrap(true);
    column->addWidget(Lab_Info);

    Dbg_LG = new QTreeWidget(this);
    Dbg_LG->setObjectName(QStringLiteral("Dbg_LG"));
    Dbg_LG->setRootIsDecorated(false);
    Dbg_LG->setHeaderLabels({Text(T::DefBookNotebooks), Text(T::DefBookStatus)});
    Dbg_LG->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The table is filled once at construction; each row becomes a tree item showing its name and
    // protection-status columns.
    TLuMemTable list = MakeNotebookTable();
    LoadNotebookList(list, QString(), openNotebook);
    for (int row = 0; row < list.RecordCount(); ++row) {
        auto* item = new QTreeWidgetItem(
            Dbg_LG, {list.Value(row, LbKurBookField), list.Value(row, LbProtLibField)});
        // Protected notebooks get an underlined, coloured name in the first column.
        if (NotebookRowProtected(list, row)) {
            QFont font = item->font(0);
            font.setUnderline(true);
            item->setFont(0, font);
            item->setForeground(0, QColor(128, 64, 64)); // the colour 4210816 of the lists
        }
    }
    column->addWidget(Dbg_LG, 1);

    auto* chapterRow = new QHBoxLayout();
    auto* chapterLabel = new QLabel(Text(T::DefBookChapter), this);
    Chp_Chaps = new QComboBox(this);
    Chp_Chaps->setObjectName(QStringLiteral("Chp_Chaps"));
    // Editable with no insert policy and no completer: a typed new chapter name is not added to
    // the list, and the validator limits what can be typed.
    Chp_Chaps->setEditable(true);
    Chp_Chaps->setInsertPolicy(QComboBox::NoInsert);
    Chp_Chaps->setCompleter(nullptr);
    Chp_Chaps->lineEdit()->setValidator(NewStoreNameValidator(Chp_Chaps));
    chapterLabel->setBuddy(Chp_Chaps);
    chapterRow->addWidget(chapterLabel);
    chapterRow->addWidget(Chp_Chaps, 1);
    column->addLayout(chapterRow);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    Nbt_Ok = new QPushButton(Text(T::Ok), this);
    Nbt_Ok->setObjectName(QStringLiteral("Nbt_Ok"));
    Nbt_Cancel = new QPushButton(Text(T::Cancel), this);
    Nbt_Cancel->setObjectName(QStringLiteral("Nbt_Cancel"));
    // None of the buttons is auto-default, so Enter in the chapter box is left to the
    // returnPressed connection below.
    for (QPushButton* b : {Nbt_Ok, Nbt_Cancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    column->addLayout(buttons);
    connect(Nbt_Ok, &QPushButton::clicked, this, &TFrm_DefBook::Nbt_OkClick);
    connect(Nbt_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Chp_Chaps->lineEdit(), &QLineEdit::returnPressed, this, &TFrm_DefBook::Nbt_OkClick);
    connect(Dbg_LG, &QTreeWidget::currentItemChanged, this, &TFrm_DefBook::notebookChanged);
    // setCurrentItem already triggers notebookChanged. The explicit call covers an empty list,
    // where no signal fires and Ok must still end up disabled.
    if (Dbg_LG->topLevelItemCount() > 0) Dbg_LG->setCurrentItem(Dbg_LG->topLevelItem(0));
    notebookChanged();
    resize(420, 360);
}

QString TFrm_DefBook::Notebook() const {
    const QTreeWidgetItem* item = Dbg_LG->currentItem();
    return item ? item->text(0) : QString();
}

QString TFrm_DefBook::Chapter() const {
    // Cleaned on every read, so the visible edit text can differ until Nbt_OkClick writes it back.
    return CleanTypedName(Chp_Chaps->currentText());
}

bool TFrm_DefBook::SelectNotebook(const QString& name) {
    // The first case-insensitive match wins.
    for (int i = 0; i < Dbg_LG->topLevelItemCount(); ++i)
        if (SameTextLu(Dbg_LG->topLevelItem(i)->text(0), name)) {
            Dbg_LG->setCurrentItem(Dbg_LG->topLevelItem(i));
            return true;
        }
    return false;
}

void TFrm_DefBook::notebookChanged() {
    // Rebuilds the chapter choices for the newly focused notebook, discarding any typed chapter
    // name. Ok is enabled exactly when a notebook is focused.
    Chp_Chaps->clear();
    const QString notebook = Notebook();
    Nbt_Ok->setEnabled(!notebook.isEmpty());
    if (notebook.isEmpty()) return;
    Chp_Chaps->addItems(ChapterFolderNames(TNotebookRef::Named(notebook)));
    // The first folder is preselected. With no folders the edit text is empty, so Ok then needs a
    // typed name.
    Chp_Chaps->setCurrentIndex(Chp_Chaps->count() > 0 ? 0 : -1);
}

void TFrm_DefBook::Nbt_OkClick() {
    // Writes the cleaned name back, so the box shows what Chapter will return.
    Chp_Chaps->setEditText(Chapter());
    if (!Notebook().isEmpty() && !Chapter().isEmpty()) {
        accept();
        return;
    }
    // Without a notebook or chapter the dialog stays open and only a timed message is shown.
    ShowMessageTimed(this, Text(T::DefBookNoChapter), 3);
}

bool ShowNoteNotebookDialog(QWidget* owner, const QString& openNotebook, QString& notebook,
                            QString& chapter) {
    TFrm_DefBook form(owner, openNotebook);
    TDialogResponder& responder = TDialogResponder::Instance();
    TShownDialog shown;
    shown.Kind = QStringLiteral("TFrm_DefBook");
    shown.Title = form.windowTitle();
    shown.Text = form.Lab_Info->text();
    shown.Buttons = {form.Nbt_Ok->text(), form.Nbt_Cancel->text()};
    shown.DefaultResult = mrOk;
    bool accepted = false;
    if (const auto answer = responder.Intercept(shown)) {
        // Default, a click on the Ok caption, or a Result of mrOk all count as pressing Ok. A Text
        // answer presses Ok too, after filling the fields.
        const bool ok =
            answer->Kind == TAnswerKind::Default ||
            (answer->Kind == TAnswerKind::Click && answer->Text == form.Nbt_Ok->text()) ||
            (answer->Kind == TAnswerKind::Result && answer->Value == mrOk);
        if (answer->Kind == TAnswerKind::Text) {
            const QStringList parts = answer->Text.split(u'\n');
            // An unknown notebook is reported, but the current selection stays and the answer goes
            // on.
            if (!form.SelectNotebook(parts.value(0)))
                responder.Complain(QStringLiteral("no notebook \"%1\"").arg(parts.value(0)));
            form.Chp_Chaps->setEditText(parts.value(1));
        }
        if (ok || answer->Kind == TAnswerKind::Text) {
            form.Nbt_OkClick();
            // Acceptance is read back from the dialog's result, so an Ok refused for lack of a
            // chapter leaves the scripted dialog cancelled.
            accepted = form.result() == QDialog::Accepted;
        }
        // Reports the outcome together with the selected notebook and chapter as two lines,
        // whether accepted or not.
        responder.SetResult(accepted ? mrOk : mrCancel, form.Notebook() + u'\n' + form.Chapter());
    } else {
        PlaceDialog(&form, owner, 0, 0);
        accepted = form.exec() == QDialog::Accepted;
    }
    // The output parameters are written only on acceptance.
    if (accepted) {
        notebook = form.Notebook();
        chapter = form.Chapter();
    }
    return accepted;
}
