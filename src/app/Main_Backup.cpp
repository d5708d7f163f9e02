// The menu "Sauvegarde && Restauration": backing up the open notebook or the whole base,
// restoring from the backup folder's list or from a file picked on disk, and what the window
// shows after a restore.
#include "BackupList.h"
#include "BackupNames.h"
#include "BackupUi_Texts.h"
#include "BackupWriter.h"
#include "Backup_Frm.h"
#include "Backup_Texts.h"
#include "Dialogs.h"
#include "Main_Frm.h"
#include "MessageForm_Frm.h"
#include "NotebookList.h"
#include "OpenHzp_Frm.h"
#include "PanelLu.h"
#include "Pause.h"
#include "Progress.h"
#include "Restore.h"
#include "Restore_Frm.h"
#include "StoreLayout.h"
#include "TextUtils.h"
#include "WindowUtils.h"
#include "dxDBGridLu.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <optional>

namespace T = BackupUiTexts;

namespace {
// A backup or restore done faster than this keeps its progress window one more second, so
// that the user sees what happened.
constexpr qint64 ShortWork = 5000;
constexpr int ShowProgressLonger = 1000;
// The pause before the restore's closing message, once the note is on screen.
constexpr int BeforeReport = 150;

QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

// The main window takes no command while a backup or restore runs.
class TBusyWindow {
public:
    explicit TBusyWindow(TFrm_Main* main) : main_(main) {
        main_->Tag = 0;
        main_->Busy = true;
        main_->Pan_BG->setEnabled(false);
    }
    ~TBusyWindow() {
        main_->Busy = false;
        main_->Tag = 1;
        main_->Pan_BG->setEnabled(true);
    }
    TBusyWindow(const TBusyWindow&) = delete;
    TBusyWindow& operator=(const TBusyWindow&) = delete;

private:
    TFrm_Main* main_;
};

// The progress window's answer to each step: false once the user confirmed the interruption.
TZipProgress GaugeCallback(QWidget* owner, TMessageForm*& gauge, bool& interrupted) {
    return [owner, &gauge, &interrupted](int percent) {
        QCoreApplication::processEvents();
        if (!interrupted && !GaugeProgress(owner, gauge, percent)) interrupted = true;
        return !interrupted;
    };
}
} // namespace

void TFrm_Main::createBackupCommands() {
    Dxb_Zip = newAction(QStringLiteral("Dxb_Zip"), Text(T::Zip), &TFrm_Main::Dxb_ZipClick);
    Dxb_SaveBase =
        newAction(QStringLiteral("Dxb_SaveBase"), Text(T::SaveBase), &TFrm_Main::Dxb_SaveBaseClick);
    Dxb_RestoBase = newAction(QStringLiteral("Dxb_RestoBase"), Text(T::RestoBase),
                              &TFrm_Main::Dxb_RestoBaseClick);
    Dxb_RestoProprioBk = newAction(QStringLiteral("Dxb_RestoProprioBk"), Text(T::RestoProprioBk),
                                   &TFrm_Main::Dxb_RestoProprioBkClick);
    // Backups first, then restores, then the repair already in the menu.
    QAction* repair = Dxb_Sauvegardes->actions().value(0);
    Dxb_Sauvegardes->insertActions(repair, {Dxb_Zip, Dxb_SaveBase});
    Dxb_Sauvegardes->insertSeparator(repair);
    Dxb_Sauvegardes->insertActions(repair, {Dxb_RestoBase, Dxb_RestoProprioBk});
    Dxb_Sauvegardes->insertSeparator(repair);
}

void TFrm_Main::RefreshBackupCommands() {
    const bool open = !CurrentNotebook.isEmpty() && CurrentNotebook != MdpOpenMarker;
    const bool focused = TreeHasRows() && !Dbg_Bk->FocusedNode().IsNull();
    Dxb_Zip->setEnabled(open && focused);
    Dxb_SaveBase->setEnabled(open && focused);
}

void TFrm_Main::Dxb_ZipClick() {
    if (Tag == 0 || !TreeHasRows()) return;
    BackupTo(CurrentNotebook);
}

void TFrm_Main::Dxb_SaveBaseClick() {
    if (Tag == 0 || !TreeHasRows()) return;
    BackupTo(QStringLiteral("base"));
}

void TFrm_Main::BackupTo(const QString& kind) {
    SaveCurrentNote();
    if (!BackupFolderReady()) {
        MessageDlgLu(this, Text(BackupTexts::BackupDirMissing), dkWarning, mbOK, mrOk);
        return;
    }
    if (BackupFolderInsideBase(BackupFolder())) {
        MessageDlgLu(this, Text(BackupTexts::BackupDirInsideBase), dkWarning, mbOK, mrOk);
        return;
    }
    QString path;
    if (!AskBackupName(this, kind, path)) return;
    const TBackupKind what =
        SameTextLu(kind, QStringLiteral("base")) ? TBackupKind::Base() : TBackupKind::Of(kind);

    TBackupResult r;
    {
        TBusyWindow busy(this);
        TMessageForm* gauge = ShowGauge(this, BackupProgressTitle(what), true);
        bool interrupted = false;
        QElapsedTimer clock;
        clock.start();
        r = WriteBackup(what, path, GaugeCallback(this, gauge, interrupted));
        if (r.Ok() && clock.elapsed() < ShortWork) PauseLu(ShowProgressLonger);
        CloseGauge(this, gauge);
    }
    if (!r.Error.isEmpty()) qWarning("Plumo: backup %s: %s", qPrintable(path), qPrintable(r.Error));
    if (r.Ok())
        MessageDlgLu(this, r.Message, dkInformation, mbOK, mrOk);
    else if (!r.Message.isEmpty())
        MessageDlgLu(this, r.Message, dkWarning, mbOK, mrOk);
}

void TFrm_Main::Dxb_RestoBaseClick() {
    if (Tag == 0) return;
    SaveCurrentNote();
    const QStringList archives = ListBackupFiles();
    if (!archives.isEmpty()) {
        QString path;
        int type = 0;
        if (ChooseBackup(this, archives, path, type)) RestoreArchiveFile(path, type);
        return;
    }
    if (ConfirmDlg(this, Text(BackupTexts::NoBackupFound))) Dxb_RestoProprioBkClick();
}

void TFrm_Main::Dxb_RestoProprioBkClick() {
    if (Tag == 0) return;
    SaveCurrentNote();
    QString path;
    if (!PickBackupFile(this, PickedBackupFolder(), path) || !QFileInfo(path).isFile()) return;
    CheckSettingsWritten(this, SetPickedBackupFolder(QFileInfo(path).absolutePath()));
    RestoreArchiveFile(path, int(TRestoreType::AlwaysReplace));
}

void TFrm_Main::RestoreArchiveFile(const QString& path, int type) {
    // Where the tree stood, to come back to the same note when its notebook stays open.
    const QString before = CurrentNotebook;
    const TNoteKey position = TreeHasRows() ? FocusedNoteKey() : TNoteKey();
    const int rowOffset = TreeHasRows() ? Dbg_Bk->FocusedRowOffset() : 0;

    TRestoreRequest request;
    request.Archive = path;
    request.Type = TRestoreType(type);
    request.CurrentNotebook = CurrentNotebook;
    TMessageForm* gauge = nullptr;
    bool interrupted = false;
    QElapsedTimer clock;
    std::optional<TBusyWindow> busy;
    request.Starting = [&](const QString& title, const QString& notebook) {
        busy.emplace(this);
        // The shown note was written back; nothing of it stays on screen during the work.
        Dbg_BkEndDrag();
        Pan_Text->hide();
        ClearEditor();
        if (auto* label = qobject_cast<QLabel*>(Mnu_Pg->widgetForAction(Dxb_Page))) label->clear();
        // The list shows which notebook is being restored (the window is busy: no switch).
        if (!notebook.isEmpty()) Dbg_LB->Locate(LbKurBook, notebook, false, false);
        CurrentNoteFile.clear();
        CurrentChapter.clear();
        ChapterHasCry = false;
        NotebookHasCry = false;
        gauge = ShowGauge(this, title, true);
        clock.start();
    };
    request.Progress = GaugeCallback(this, gauge, interrupted);
    const TRestoreResult r = RestoreArchive(request);
    if (r.Status == TRestoreStatus::NotABackup) return;
    if (r.Status == TRestoreStatus::Done && clock.isValid() && clock.elapsed() < ShortWork)
        PauseLu(ShowProgressLonger);
    if (gauge) CloseGauge(this, gauge);
    if (!r.Error.isEmpty())
        qWarning("Plumo: restore %s: %s", qPrintable(path), qPrintable(r.Error));
    if (r.ResetScope) MdpScope.Restored();
    Tag = 1;

    if (!r.OpenNotebook.isEmpty()) {
        ReloadNotebookList(r.OpenNotebook);
        if (r.OpenNotebook == before && !position.IsEmpty())
            OpenNotebook(true, position.Book, rowOffset, position.Ext, position.Page);
        else
            OpenNotebook(false);
        Pan_BG->setEnabled(true);
        if (!TreeHasRows() || Dbg_Bk->FocusedNode().IsNull()) AskFirstChapter();
    } else {
        ReloadNotebookList(QString());
        CloseNotebookView();
    }
    busy.reset();
    Tag = 1;
    LoadSelectedNote();
    RefreshCommands();
    PauseLu(BeforeReport);
    if (!r.Message.isEmpty())
        MessageDlgLu(this, r.Message, r.Status == TRestoreStatus::Done ? dkInformation : dkWarning,
                     mbOK, mrOk);
}
