#pragma once
// The settings that name notebooks or store folders: the last and the default notebook
// (`Base`, `DefNote`, `DefBase`) and the backup folder (`BackupDir`).
#include <QString>

// What forgetting a notebook cleared in the settings.
struct TForgetResult {
    bool BaseCleared = false;    // `Base` named it and was cleared with `DefNote`
    bool DefaultCleared = false; // `DefBase` named it and was cleared
    bool Written = true;         // every settings write asked for succeeded
};

// Settings naming the notebook (without regard to case) stop naming it: `Base` with
// `DefNote` when clearLastOpened, `DefBase` always.
TForgetResult ForgetNotebookInSettings(const QString& name, bool clearLastOpened);

// The backup folder with a trailing '/': `BackupDir`, else Backups/ of the program folder.
QString BackupFolder();
// Stores the backup folder; false when it cannot be written.
bool SetBackupFolder(const QString& dir);
