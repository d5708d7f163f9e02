#include "UserManual.h"

#include "ProgramFolders.h"
#include "Settings.h"
#include "StoreLayout.h"
#include "Store_Texts.h"
#include "ZipArchive.h"

#include <QFileInfo>

namespace {
const QString KeyHelp = QStringLiteral("Help");
const QString KeyFirstInstall = QStringLiteral("FirstInstall");
} // namespace

QString ManualPackagePath() {
    return ResourcePath(QStringLiteral("Manual/Manual.zip"));
}

bool ManualPackageExists() {
    return QFileInfo(ManualPackagePath()).isFile();
}

QString ManualNotebookDir() {
    return NotebookFolder(QString::fromUtf16(StoreTexts::UserManual));
}

bool InstallManual() {
    if (!ManualPackageExists()) return false;
    // The manual is the program's own notebook: the previous one is not kept.
    return ReplaceFolderWithArchive(ManualPackagePath(), ManualNotebookDir(), {},
                                    TPreviousFolder::Delete)
        .Ok();
}

bool ReinstallManual() {
    if (!ManualPackageExists()) return false;
    return ReplaceFolderWithArchive(ManualPackagePath(), ManualNotebookDir(), {},
                                    TPreviousFolder::ToTrash)
        .Ok();
}

TManualStartup ManualAtStartup(bool reopening, bool firstFound) {
    TManualStartup r;
    if (reopening) {
        if (IniReadInt(AppKeys::Application, KeyHelp, 0) < ShippedManualVersion &&
            QFileInfo(ManualNotebookDir()).isDir())
            r.Installed = InstallManual();
    } else if (!firstFound && IniReadInt(AppKeys::Application, KeyFirstInstall, 0) == 0) {
        r.Installed = InstallManual();
        r.OpenManual = QFileInfo::exists(OrderFilePath(ManualNotebookDir()));
    }
    r.SettingsWritten = IniWriteInt(AppKeys::Application, KeyHelp, ShippedManualVersion);
    r.SettingsWritten = IniWriteInt(AppKeys::Application, KeyFirstInstall, 1) && r.SettingsWritten;
    return r;
}
