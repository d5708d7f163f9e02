/*
 * Runs the notebook manager: a grid of the base's notebooks, with buttons to open (or, when a
 * title is given, pick a destination), create, rename, protect and delete. Memd_LG is the
 * in-memory table behind the grid; each command reloads or edits it and then tells the
 * TNotebookHost. Before rename, delete or a protection switch touches the open notebook, the host
 * must release it. defBase_ mirrors the default-notebook setting and is cleared whenever an
 * operation reports it cleared it. ShowNotebookManager runs the dialog modally, or feeds it
 * scripted answers through runScripted when the dialog responder is active.
 */
#include "GesBook_Frm.h"

#include "Archiving.h"
#include "CreaBase_Frm.h"
#include "DialogResponder.h"
#include "Dialogs.h"
#include "MdpDecisionDlg.h"
#include "MdpGuard.h"
#include "MessageForm_Frm.h"
#include "NameRules.h"
#include "NewBk_Frm.h"
#include "NotebookGrid.h"
#include "NotebookHost.h"
#include "NotebookList.h"
#include "NotebookProtection.h"
#include "Pause.h"
#include "Progress.h"
#include "Settings.h"
#include "StoreLayout.h"
#include "StoreUi_Texts.h"
#include "Store_Texts.h"
#include "TextUtils.h"
#include "WindowUtils.h"
#include "dxDBGridLu.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace T = StoreUiTexts;

namespace {
QString text(const char16_t* t) {
    return QString::fromUtf16(t);
}
} // namespace

// A non-empty title makes the dialog a picker: the title is shown at 10 pt, Ok reads MoveTo, and
// rename, protection and delete are hidden.
TFrm_GesBook::TFrm_GesBook(QWidget* owner, TNotebookHost& host, const QString& title)
    : QDialog(owner), Memd_LG(MakeNotebookTable()), host_(host) {
    setObjectName(QStringLiteral("Frm_GesBook"));
    setWindowTitle(text(T::GesBookCaption));
    SetHintLu(this, windowTitle());
    resize(520, 420);
    // Read once here from the settings, then kept in step by the double-click, rename, delete and
    // protection commands.
    defBase_ = TrimLu(IniReadString(AppKeys::Application, AppKeys::DefBase));

    auto* column = new QVBoxLayout(this);
    Lab_Title = new QLabel(title.isEmpty() ? text(T::GesBookTitle) : title, this);
    Lab_Title->setObjectName(QStringLiteral("Lab_Title"));
    Lab_Title->setWordWrap(true);
    if (!title.isEmpty()) {
        QFont font = Lab_Title->font();
        font.setPointSize(10);
        Lab_Title->setFont(font);
    }
    column->addWidget(Lab_Title);
    auto* row = new QHBoxLayout;
    Dbg_LG = new TdxDBGridLu(this);
    Dbg_LG->setObjectName(QStringLiteral("Dbg_LG"));
    SetupNotebookGrid(Dbg_LG, &Memd_LG, text(T::ColumnNotebook), text(T::ColumnStatus));
    // The default notebook reads "Par défaut" in the status column.
    const auto drawProtected = Dbg_LG->OnCustomDrawCell;
    Dbg_LG->OnCustomDrawCell = [this, drawProtected](TdxDBGridLu* g, TLuNode node, int col,
                                                     TLuCellStyle& style) {
        drawProtected(g, node, col, style);
        if (g->IsColumnOfField(col, LbProtLib) && !defBase_.isEmpty() &&
            SameTextLu(g->GetNodeValue(node, LbKurBook).toString(), defBase_))
            style.Text = QString::fromUtf16(StoreTexts::DefaultNotebook);
    };
    row->addWidget(Dbg_LG, 1);

    Pan_Btn = new QWidget(this);
    Pan_Btn->setObjectName(QStringLiteral("Pan_Btn"));
    auto* buttons = new QVBoxLayout(Pan_Btn);
    const auto button = [&](const char* name, const char16_t* caption) {
        auto* b = new QPushButton(text(caption), Pan_Btn);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    Nbt_Ok = button("Nbt_Ok", title.isEmpty() ? T::Open : T::MoveTo);
    Nbt_Ok->setDefault(true);
    Nbt_New = button("Nbt_New", T::New);
    Nbt_Rename = button("Nbt_Rename", T::Rename);
    Nbt_Prot = button("Nbt_Prot", T::Protection);
    Nbt_Del = button("Nbt_Del", T::Delete);
    buttons->addStretch();
    Nbt_Quit = button("Nbt_Quit", T::Quit);
    row->addWidget(Pan_Btn);
    column->addLayout(row);
    const bool picker = !title.isEmpty();
    Nbt_Del->setVisible(!picker);
    Nbt_Prot->setVisible(!picker);
    Nbt_Rename->setVisible(!picker);

    connect(Nbt_Ok, &QPushButton::clicked, this, &TFrm_GesBook::Nbt_OkClick);
    connect(Nbt_New, &QPushButton::clicked, this, &TFrm_GesBook::Nbt_NewClick);
    connect(Nbt_Rename, &QPushButton::clicked, this, &TFrm_GesBook::Nbt_RenameClick);
    connect(Nbt_Prot, &QPushButton::clicked, this, &TFrm_GesBook::Nbt_ProtClick);
    connect(Nbt_Del, &QPushButton::clicked, this, &TFrm_GesBook::Nbt_DelClick);
    connect(Nbt_Quit, &QPushButton::clicked, this, &TFrm_GesBook::reject);
    connect(Dbg_LG, &TdxDBGridLu::ChangeNodeEx, this, &TFrm_GesBook::UpdateButtons);
    connect(Dbg_LG, &QAbstractItemView::doubleClicked, this, &TFrm_GesBook::Dbg_LGDblClick);
    // The open notebook gets the initial focus.
    loadList(host_.OpenNotebookName());
}

void TFrm_GesBook::loadList(const QString& focus) {
    // Reloads the whole table, focusing Focus, then repaints so the custom status text is redrawn
    // and refreshes the buttons.
    LoadNotebookGrid(Dbg_LG, Memd_LG, focus);
    Dbg_LG->viewport()->update();
    UpdateButtons();
}

QString TFrm_GesBook::FocusedName() const {
    // With an empty grid there is no current row; an empty name means nothing is focused to every
    // command.
    if (Dbg_LG->IsGridEmpty()) return QString();
    const int row = Dbg_LG->CurrentTableRow();
    return row >= 0 ? Memd_LG.Value(row, LbKurBookField) : QString();
}

bool TFrm_GesBook::Locate(const QString& name) {
    // Finds the row by name in the table, then moves the grid to it by RecId. The buttons are
    // refreshed once the name is in the table, whether or not the grid found it.
    const int row = FindNotebookRow(Memd_LG, name);
    if (row < 0) return false;
    const bool found = Dbg_LG->Locate(QStringLiteral("RecId"), Memd_LG.Recid(row));
    UpdateButtons();
    return found;
}

bool TFrm_GesBook::focusedProtected() const {
    if (Dbg_LG->IsGridEmpty()) return false;
    const int row = Dbg_LG->CurrentTableRow();
    return row >= 0 && NotebookRowProtected(Memd_LG, row);
}

bool TFrm_GesBook::isOpen(const QString& name) const {
    // Compares with the host's open notebook; an empty name is never open.
    return !name.isEmpty() && name == host_.OpenNotebookName();
}

void TFrm_GesBook::UpdateButtons() {
    const QString name = FocusedName();
    const bool focused = !name.isEmpty();
    // Ok is off for the notebook already open, and the user manual cannot be renamed or protected.
    // Hidden buttons stay disabled, so the key shortcuts and scripted clicks cannot reach them.
    Nbt_Ok->setEnabled(focused && !SameTextLu(name, host_.OpenNotebookName()));
    const bool renamable = focused && !IsUserManual(name);
    Nbt_Rename->setEnabled(Nbt_Rename->isVisibleTo(this) && renamable);
    Nbt_Prot->setEnabled(Nbt_Prot->isVisibleTo(this) && renamable);
    Nbt_Del->setEnabled(Nbt_Del->isVisibleTo(this) && focused);
    Nbt_New->setEnabled(true);
}

bool TFrm_GesBook::authorised(int action, const QString& name, bool switchOn) {
    // The context always marks the notebook as protected and asks confirmation with Yes as
    // default.
    return host_.Authorise(
        TMdpAction(action),
        {.Name = name, .SwitchOn = switchOn, .NotebookProtected = true, .IsOpen = isOpen(name)},
        {.Owner = this, .ConfirmDefault = mrYes});
}

void TFrm_GesBook::showFailure(const QString& error) {
    MessageDlgLu(this, FormatParams(text(T::Impossible), QVariant(error)), dkError, mbOK, mrOk);
}

void TFrm_GesBook::Dbg_LGDblClick() {
    const QString name = FocusedName();
    // Only an unprotected notebook can become the default. wanted is the expected new value: with
    // defBase_ "Work", double-clicking "work" gives wanted empty. Any other result from
    // ToggleDefaultNotebook means the setting was not written, and a warning is shown.
    if (name.isEmpty() || focusedProtected()) return;
    const QString wanted = SameTextLu(defBase_, name) ? QString() : name;
    defBase_ = ToggleDefaultNotebook(name);
    if (defBase_ != wanted) WarnSettingsNotWritten(this);
    Dbg_LG->viewport()->update();
}

void TFrm_GesBook::Nbt_NewClick() {
    TNewNotebook request;
    // Creating a protected notebook must be authorised by the host; a refusal unchecks the box in
    // the creation dialog.
    const auto askProtection = [this] {
        return host_.Authorise(TMdpAction::CreateProtectedNotebook, {}, {.Owner = this});
    };
    if (!ShowNewNotebookDialog(this, request, askProtection)) return;
    TStoreResult r;
    {
        // The dialog is disabled while creation runs, which also blocks reject. The list then
        // refocuses the new notebook on success, or the previously focused one on failure.
        THourglass hourglass;
        setEnabled(false);
        r = CreateNotebook(request);
        loadList(r.Ok ? request.Name : FocusedName());
        host_.NotebookListChanged(host_.OpenNotebookName());
        setEnabled(true);
    }
    if (!r.Ok) showFailure(r.Error);
    UpdateButtons();
}

void TFrm_GesBook::Nbt_RenameClick() {
    const QString name = FocusedName();
    if (name.isEmpty()) return;
    if (IsUserManual(name)) {
        ShowMessageTimed(this, text(T::ManualNoRename), 3);
        return;
    }
    // A notebook whose folder is missing is silently left alone.
    if (!QFileInfo(NotebookFolder(name)).isDir()) return;
    if (focusedProtected() && !authorised(int(TMdpAction::RenameProtectedNotebook), name, false))
        return;
    QString newName = name;
    if (!ShowRenameDialog(this, newName, RenameNotebookKind, QString())) return;
    const bool open = isOpen(name);
    // The open notebook must be released first; if the host refuses, nothing is renamed.
    if (open && !host_.ReleaseOpenNotebook()) return;
    TNotebookResult r;
    {
        THourglass hourglass;
        setEnabled(false);
        // The list and host are refreshed whatever the outcome, with focus on r.Name. The host is
        // told about the renamed open notebook only on success.
        r = RenameNotebook(name, newName, open);
        if (r.DefaultCleared) defBase_.clear();
        if (open && r.Ok) host_.OpenNotebookRenamed(r);
        loadList(r.Name);
        host_.NotebookListChanged(r.Ok ? r.Name : QString());
        setEnabled(true);
    }
    if (!r.Error.isEmpty()) showFailure(r.Error);
}

void TFrm_GesBook::Nbt_DelClick() {
    const QString name = FocusedName();
    if (name.isEmpty() || !QFileInfo(NotebookFolder(name)).isDir()) return;
    if (focusedProtected() && !authorised(int(TMdpAction::DeleteProtectedNotebook), name, false))
        return;
    // Choice 1 removes the notebook and 2 archives it; any other result, including cancel, does
    // nothing.
    const int choice = ChoiceDlg(this, FormatParams(text(T::AskDelete), QVariant(name)),
                                 dkConfirmation, text(T::DeleteChoices), 0, 0, 0, 80);
    if (choice != 1 && choice != 2) return;
    const bool archive = choice == 2;
    const bool open = isOpen(name);
    if (open && !host_.ReleaseOpenNotebook()) return;

    const QDateTime start = QDateTime::currentDateTime();
    TNotebookResult r;
    {
        THourglass hourglass;
        Pan_Btn->setEnabled(false);
        setEnabled(false);
        TMessageForm* work = ShowWorkMessage(this, text(archive ? T::WorkArchive : T::WorkDelete));
        // Whatever happens, the work message closes and the dialog comes back.
        const auto closing = qScopeGuard([&] {
            KeepShown(start, 5);
            CloseWorkMessage(this, work);
            setEnabled(true);
            Pan_Btn->setEnabled(true);
        });
        // On success the focused row is deleted from the table without a reload. The grid moves to
        // the suggested next notebook unless that is the open one, and the host is told. On
        // failure only the host's list is refreshed.
        r = RemoveNotebookAndBackups(name, archive, host_.OpenNotebookName());
        if (r.DefaultCleared) defBase_.clear();
        if (r.Ok) {
            Dbg_LG->DeleteFocusedRecord();
            if (!r.NextNotebook.isEmpty() && r.NextNotebook != host_.OpenNotebookName())
                Locate(r.NextNotebook);
            host_.NotebookRemoved(r.NextNotebook);
        } else {
            host_.NotebookListChanged(QString());
        }
    }
    UpdateButtons();
    if (!r.Ok) showFailure(r.Error);
}

void TFrm_GesBook::Nbt_ProtClick() {
    const QString name = FocusedName();
    if (name.isEmpty()) return;
    if (IsUserManual(name)) {
        MessageDlgLu(this, text(T::ManualNoProtect), dkWarning, mbOK, mrOk);
        return;
    }
    // The switch direction comes from the focused row: protect an unprotected notebook, unprotect
    // a protected one.
    const bool on = !focusedProtected();
    if (!authorised(int(TMdpAction::SwitchNotebookInManager), name, on)) return;
    const bool open = isOpen(name);
    if (open && !host_.ReleaseOpenNotebook()) return;

    const TNotebookSwitchTexts texts = NotebookSwitchTexts(name, on);
    const QDateTime start = QDateTime::currentDateTime();
    TNotebookProtectResult r;
    {
        THourglass hourglass;
        setEnabled(false);
        TMessageForm* gauge = ShowGauge(this, texts.ProgressTitle, true);
        const auto closing = qScopeGuard([&] {
            KeepShown(start, 3);
            CloseGauge(this, gauge);
            setEnabled(true);
        });
        // The host is told before conversion starts. The progress callback pumps events and
        // returns GaugeProgress's answer to the conversion; file 3 of 12, for example, shows 25%.
        host_.NotebookProtectionSwitched(on, open);
        r = SwitchNotebookProtection(TNotebookRef::Named(name), on, host_.PasswordDefined(),
                                     [&](int i, int n) {
                                         QCoreApplication::processEvents();
                                         return GaugeProgress(this, gauge, i * 100 / n);
                                     });
        if (r.DefaultCleared) defBase_.clear();
        loadList(name);
        host_.NotebookListChanged(QString());
        // A released open notebook is reopened once conversion ends, whatever its outcome.
        if (open) host_.ReopenNotebook();
    }
    UpdateButtons();
    // A total failure (refused, or nothing converted and no file listed) shows only the error.
    // Otherwise the final message adds the unconverted files or the error, shown as information on
    // success and as a warning if not.
    if (r.Refused || (!r.Ok && r.Converted == 0 && r.Failures.isEmpty())) {
        showFailure(r.Error);
        return;
    }
    QString message = texts.FinalMessage;
    if (!r.Failures.isEmpty()) {
        QStringList files;
        for (const QString& f : r.Failures)
            files << QDir::toNativeSeparators(f);
        message += FormatParams(text(T::NotConverted),
                                QVariantList{int(r.Failures.size()), files.join(u'\n')});
    } else if (!r.Error.isEmpty()) {
        message += QStringLiteral("\n\n") + r.Error;
    }
    MessageDlgLu(this, message, r.Ok ? dkInformation : dkWarning, mbOK, mrOk);
}

void TFrm_GesBook::Nbt_OkClick() {
    // Only an enabled Ok closes, so the default button does nothing while the open notebook is
    // focused.
    if (Nbt_Ok->isEnabled()) accept();
}

void TFrm_GesBook::reject() {
    // No closing while a command works.
    if (isEnabled()) QDialog::reject();
}

void TFrm_GesBook::keyPressEvent(QKeyEvent* event) {
    // Insert, Delete and F2 without modifiers press New, Delete and Rename only when enabled and
    // visible; the key is consumed either way.
    if (event->modifiers() == Qt::NoModifier) {
        QPushButton* b = nullptr;
        switch (event->key()) {
        case Qt::Key_Insert:
            b = Nbt_New;
            break;
        case Qt::Key_Delete:
            b = Nbt_Del;
            break;
        case Qt::Key_F2:
            b = Nbt_Rename;
            break;
        default:
            break;
        }
        if (b) {
            if (b->isEnabled() && b->isVisibleTo(this)) b->click();
            event->accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

namespace {
// Runs the scripted answers until one closes the dialog; true when it closed with OK.
bool runScripted(TFrm_GesBook& form, TShownDialog shown) {
    TDialogResponder& responder = TDialogResponder::Instance();
    // Each pass intercepts with the focused name as text. Text answers and clicks on command
    // buttons act, then loop again. Ok, or Default/Result mrOk, ends accepted; Quit, Escape, Close
    // and unknown or disabled buttons end cancelled.
    for (;;) {
        shown.Text = form.FocusedName();
        const TDlgAnswer answer = *responder.Intercept(shown);
        switch (answer.Kind) {
        case TAnswerKind::Text:
            if (!form.Locate(answer.Text))
                responder.Complain(QStringLiteral("no notebook ") + answer.Text);
            responder.SetResult(mrNone, form.FocusedName());
            continue;
        case TAnswerKind::Click: {
            QPushButton* button = nullptr;
            // Only visible buttons match; if captions repeat, the last one wins.
            for (QPushButton* b : {form.Nbt_Ok, form.Nbt_New, form.Nbt_Rename, form.Nbt_Prot,
                                   form.Nbt_Del, form.Nbt_Quit})
                if (b->isVisibleTo(&form) && b->text() == answer.Text) button = b;
            // Quit breaks out of the switch to the cancel result below.
            if (button == form.Nbt_Quit) break;
            if (!button || !button->isEnabled()) {
                responder.Complain(QStringLiteral("no enabled button ") + answer.Text);
                break;
            }
            if (button == form.Nbt_Ok) {
                responder.SetResult(mrOk, form.FocusedName());
                return true;
            }
            responder.SetResult(mrNone, form.FocusedName());
            button->click();
            continue;
        }
        case TAnswerKind::Default:
        case TAnswerKind::Result:
            // Default and Result mrOk accept only while Ok is enabled, that is, when a notebook
            // other than the open one is focused.
            if (form.Nbt_Ok->isEnabled() &&
                (answer.Kind == TAnswerKind::Default || answer.Value == mrOk)) {
                responder.SetResult(mrOk, form.FocusedName());
                return true;
            }
            break;
        case TAnswerKind::Escape:
        case TAnswerKind::Close:
            break;
        }
        responder.SetResult(mrCancel);
        return false;
    }
}
} // namespace

bool ShowNotebookManager(QWidget* owner, TNotebookHost& host, QString& name, const QString& title) {
    QPointer<TFrm_GesBook> form;
    {
        THourglass hourglass;
        // The hourglass shows while the dialog and its notebook list are built.
        form = new TFrm_GesBook(owner, host, title);
    }
    TShownDialog shown;
    shown.Kind = QStringLiteral("TFrm_GesBook");
    shown.Title = form->windowTitle();
    // Only visible buttons are offered, so a picker lists just Ok, New and Quit.
    for (QPushButton* b : {form->Nbt_Ok, form->Nbt_New, form->Nbt_Rename, form->Nbt_Prot,
                           form->Nbt_Del, form->Nbt_Quit})
        if (b->isVisibleTo(form)) shown.Buttons << b->text();
    shown.DefaultResult = mrOk;
    bool accepted = false;
    if (TDialogResponder::Instance().Active()) {
        // runScripted calls Intercept itself on each pass, so only Active() is tested here.
        accepted = runScripted(*form, shown);
    } else {
        PlaceDialog(form, owner, 0, 0);
        accepted = form->exec() == QDialog::Accepted && form;
    }
    // The focused name is read before the form is deleted.
    if (accepted && form) name = form->FocusedName();
    delete form.data();
    // The owner is brought to the front once the dialog is gone.
    BringToFrontByHandle(owner);
    return accepted;
}
