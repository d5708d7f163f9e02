#include "DirectoryDlg_Frm.h"

#include "BackupUi_Texts.h"
#include "DialogResponder.h"
#include "DialogTypes.h"
#include "Dialogs.h"
#include "FolderHistory.h"
#include "FolderRoots.h"
#include "HistoDirs_Frm.h"
#include "MessageForm_Frm.h"
#include "NewDir_Frm.h"
#include "OkDialogRun.h"
#include "PathUtils.h"
#include "ProgramFolders.h"
#include "ShellTreeLu.h"
#include "TextUtils.h"
#include "WindowUtils.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace T = BackupUiTexts;

namespace {
// The tree reports a change of selection once it has rested this long.
constexpr int ChangeDelay = 350;

QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

// The kernel's own file systems: nothing a user keeps files in.
const QStringList SystemFolders = {QStringLiteral("/proc"), QStringLiteral("/sys"),
                                   QStringLiteral("/dev")};

// The folder where the chooser starts next, kept for the program's run.
QString& LastFolder() {
    static QString folder;
    return folder;
}

QString HistoryFile(const QString& key) {
    return DatasDir() + key + QStringLiteral(".Txt");
}
} // namespace

TFrm_DirectoryDlg::TFrm_DirectoryDlg(QWidget* owner, const QString& caption,
                                     const QString& historyKey)
    : QDialog(owner), key_(TrimLu(historyKey)) {
    setObjectName(QStringLiteral("TFrm_DirectoryDlg"));
    setWindowTitle(TrimLu(caption).isEmpty() ? Text(T::DirectoryCaption) : caption);
    auto* column = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout();
    Nbt_NewDir =
        NewSpeedButton(this, QStringLiteral("Nbt_NewDir"),
                       style()->standardIcon(QStyle::SP_FileDialogNewFolder), Text(T::NewDirHint));
    Nbt_Histo = NewSpeedButton(this, QStringLiteral("Nbt_Histo"),
                               style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                               Text(T::HistoHint));
    tools->addWidget(Nbt_NewDir);
    tools->addWidget(Nbt_Histo);
    tools->addStretch(1);
    column->addLayout(tools);
    Nbt_Histo->setEnabled(!key_.isEmpty() && QFileInfo::exists(HistoryFile(key_)));

    Dir_T = new TrzshelltreeLu(this);
    Dir_T->setObjectName(QStringLiteral("Dir_T"));
    Dir_T->SetF_EventChangeDelay(ChangeDelay);
    Dir_T->OnChange = [this](TrzshelltreeLu*, const QString&) { Dir_TChange(); };
    Dir_T->setMinimumSize(420, 360);
    Dir_T->hide();
    ShowFolderRoots();
    column->addWidget(Dir_T, 1);

    AddOkCancelRow(this, column, Nbt_Ok, Button2);
    Nbt_Ok->setEnabled(false);
    Nbt_NewDir->setEnabled(false);
    connect(Nbt_NewDir, &QToolButton::clicked, this, &TFrm_DirectoryDlg::Nbt_NewDirClick);
    connect(Nbt_Histo, &QToolButton::clicked, this, &TFrm_DirectoryDlg::Nbt_HistoClick);
    connect(Nbt_Ok, &QPushButton::clicked, this, &TFrm_DirectoryDlg::Nbt_OkClick);

    // The tree shows only when the dialog does: the dialog takes its full size now, to be
    // centred on it.
    resize(qMax(sizeHint().width(), Dir_T->minimumWidth() + 40),
           sizeHint().height() + Dir_T->minimumHeight());
}

void TFrm_DirectoryDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Before the first frame: the dialog never shows without its tree nor with the focus
    // on a button.
    if (!ready_) Ready();
}

QString TFrm_DirectoryDlg::StartFolder() {
    if (QFileInfo(LastFolder()).isDir()) return LastFolder();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void TFrm_DirectoryDlg::ShowFolderRoots() {
    const QString home = QDir::homePath();
    Dir_T->SetRoots({{Text(T::FolderHome), home, style()->standardIcon(QStyle::SP_DirHomeIcon)},
                     {Text(T::FolderDocuments),
                      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                      {}},
                     {QString(), QDir::rootPath(), style()->standardIcon(QStyle::SP_DriveHDIcon)}});
    TFolderTreeModel* model = Dir_T->FolderModel();
    model->SetExcluded(SystemFolders);
    // The volumes come in before "/" once every file system has answered.
    model->InsertRootsLater(
        1,
        [] {
            QList<TFolderRoot> roots;
            for (const TVolume& v : UserVolumes())
                roots.append({v.Caption, v.Path, {}});
            return roots;
        },
        style()->standardIcon(QStyle::SP_DriveHDIcon));
}

void TFrm_DirectoryDlg::Ready() {
    ready_ = true;
    Dir_T->show();
    Select(StartFolder());
    Dir_T->setFocus(Qt::OtherFocusReason);
}

bool TFrm_DirectoryDlg::Select(const QString& folder) {
    const bool reached = Dir_T->SelectPath(folder);
    Dir_TChange();
    return reached;
}

QString TFrm_DirectoryDlg::Selected() const {
    const QString path = Dir_T->SelectedPath();
    return path.isEmpty() ? QString() : IncludeBackslash(path);
}

void TFrm_DirectoryDlg::Dir_TChange() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Disabling the dialog takes the keyboard focus away: it goes back where it was, so that
    // the user's next arrow key still moves in the tree.
    QWidget* focused = focusWidget();
    setEnabled(false);
    const QString path = Dir_T->SelectedPath();
    const bool usable = !path.isEmpty() && CheckFolderAccess(path).Usable;
    Nbt_Ok->setEnabled(usable);
    Nbt_NewDir->setEnabled(usable && Nbt_NewDir->isVisible());
    setEnabled(true);
    if (focused && focused->isEnabled()) focused->setFocus(Qt::OtherFocusReason);
    QApplication::restoreOverrideCursor();
}

void TFrm_DirectoryDlg::Nbt_NewDirClick() {
    QString folder;
    if (AskNewFolder(this, Selected(), folder)) {
        if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
            MessageDlgLu(this, FormatParams(Text(T::CannotCreateDir), folder), dkWarning, mbOK,
                         mrOk);
        else
            Select(folder);
    }
    Dir_T->setFocus(Qt::OtherFocusReason);
}

void TFrm_DirectoryDlg::Nbt_HistoClick() {
    QString folder;
    if (ChooseRecentFolder(this, key_, folder)) Select(folder);
}

void TFrm_DirectoryDlg::Nbt_OkClick() {
    Dir_TChange();
    if (!Nbt_Ok->isEnabled()) return;
    if (!key_.isEmpty() && !AddFolderHistory(Selected(), key_))
        MessageDlgLu(this, FormatParams(Text(T::HistoryNotWritten), HistoryFile(key_)), dkWarning,
                     mbOK, mrOk);
    accept();
}

bool ChooseFolder(QWidget* owner, QString& folder, const QString& caption,
                  const QString& historyKey) {
    if (!folder.isEmpty()) LastFolder() = ExtractDir(IncludeBackslash(folder));
    TFrm_DirectoryDlg dialog(owner, caption, historyKey);
    bool accepted = false;
    {
        const QString start = TFrm_DirectoryDlg::StartFolder();
        TDialogResponder& responder = TDialogResponder::Instance();
        TShownDialog shown;
        shown.Kind = dialog.objectName();
        shown.Title = dialog.windowTitle();
        shown.Text = start;
        shown.Buttons = {dialog.Nbt_Ok->text(), dialog.Button2->text()};
        shown.DefaultResult = mrOk;
        if (const auto answer = responder.Intercept(shown)) {
            dialog.Ready();
            if (answer->Kind == TAnswerKind::Text && !dialog.Select(answer->Text))
                responder.Complain(QStringLiteral("no folder \"%1\"").arg(answer->Text));
            else if (AnswerConfirms(*answer, dialog.Nbt_Ok->text(), dialog.Button2->text()))
                dialog.Nbt_OkClick();
            accepted = dialog.result() == QDialog::Accepted;
            responder.SetResult(accepted ? mrOk : mrCancel, dialog.Selected());
        } else {
            PlaceDialog(&dialog, nullptr, 0, 0);
            accepted = dialog.exec() == QDialog::Accepted;
        }
    }
    if (accepted) {
        folder = dialog.Selected();
        LastFolder() = folder;
    }
    if (owner) BringToFrontByHandle(owner);
    return accepted;
}
