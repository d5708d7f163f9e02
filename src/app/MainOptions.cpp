#include "MainOptions.h"

#include "App_Texts.h"
#include "FileUtils.h"
#include "ProgramFolders.h"
#include "Shortcuts.h"
#include "TextCodec.h"
#include "Toolbox_Texts.h"

#include <QFileInfo>

namespace {
const QString ShortcutName = QStringLiteral("Plumo");

bool Exists(const QString& path) {
    return !path.isEmpty() && QFileInfo::exists(path);
}
} // namespace

QString MultiInstanceFlagPath() {
    return ProgramDir() + QString::fromUtf16(AppTexts::MultiInstanceFlag);
}

bool MultiInstanceAllowed() {
    return QFileInfo::exists(MultiInstanceFlagPath());
}

bool SetMultiInstanceAllowed(bool allowed) {
    const QString path = MultiInstanceFlagPath();
    if (!allowed) return !QFileInfo::exists(path) || DeleteFileLu(path, false);
    return QFileInfo::exists(path) || WriteFileAtomic(path, QByteArray());
}

bool StartupShortcutExists() {
    return Exists(StartupShortcutPath(ShortcutName));
}

bool DesktopShortcutExists() {
    return Exists(DesktopShortcutPath(ShortcutName));
}

bool SetStartupShortcut(bool on) {
    if (!on) return DeleteStartupShortcut(ShortcutName);
    return CreateStartupShortcut(ShortcutName, ExePath(),
                                 QString::fromUtf16(ToolboxTexts::ShortcutDescription));
}

bool SetDesktopShortcut(bool on) {
    if (!on) return DeleteDesktopShortcut(ShortcutName);
    return CreateDesktopShortcut(ShortcutName, ExePath(),
                                 QString::fromUtf16(ToolboxTexts::ShortcutDescription));
}
