/*
 * Writes and deletes program shortcuts as freedesktop desktop entries. ChosenFolders picks the
 * all-users folder and then the user's folder, CreateShortcuts writes one entry in each through
 * WriteShortcut, and DeleteShortcuts removes those that exist; ShortcutIn turns a folder and name
 * into the file path used by both. Entry values pass through EntryValue, and the Exec value is
 * built from quoted arguments by ExecArgument and ExecValue. On Windows WriteShortcut returns
 * false for every folder.
 */
#include "Shortcuts.h"

#include "FileUtils.h"
#include "PathUtils.h"
#include "ProgramFolders.h"
#include "TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Escapes a value of a desktop entry (backslash, line breaks, tab).
QString EntryValue(const QString& text) {
    // "a\b" becomes "a\\b" and a line break becomes the two characters "\n", so each value stays
    // on one line.
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// One quoted argument of the Exec key: quoting first, then "%%" for a percent sign, then
// the escaping of every value.
QString ExecArgument(const QString& argument) {
    QString quoted = QStringLiteral("\"");
    for (QChar c : argument) {
        // Characters special inside double quotes get a backslash first.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
        quoted += c;
    }
    quoted += u'"';
    // Then EntryValue doubles every backslash: x$y gives "x\$y" after quoting and "x\\$y" in the
    // file; 50% gives "50%%".
    quoted.replace(u'%', QStringLiteral("%%"));
    return EntryValue(quoted);
}

// The program, started on the same program folder as this run when PLUMO_HOME chose one.
QString ExecValue(const QString& target) {
    const QString home = qEnvironmentVariable("PLUMO_HOME");
    // Without PLUMO_HOME the program alone is started.
    if (home.isEmpty()) return ExecArgument(target);
    // The folder is made absolute now, so the shortcut does not depend on the folder it is later
    // started from.
    return QStringLiteral("env ") +
           ExecArgument(QStringLiteral("PLUMO_HOME=") + QDir(home).absolutePath()) + u' ' +
           ExecArgument(target);
}

// The shortcut's icon: a picture named after the program beside it, else the program's icon
// in the hicolor theme of the prefix it is installed in.
QString IconOf(const QString& target) {
    const QFileInfo info(target);
    // For /opt/plumo/bin/Plumo: Plumo.png, Plumo.svg, Plumo.xpm in bin, then
    // /opt/plumo/share/icons/hicolor/scalable/apps/plumo.svg; empty when none exists, and no Icon
    // line is written.
    for (const char* ext : {".png", ".svg", ".xpm"}) {
        const QString icon =
            info.absolutePath() + u'/' + info.completeBaseName() + QString::fromLatin1(ext);
        if (QFileInfo::exists(icon)) return icon;
    }
    const QString themed = QDir::cleanPath(
        info.absolutePath() + QStringLiteral("/../share/icons/hicolor/scalable/apps/") +
        info.completeBaseName().toLower() + QStringLiteral(".svg"));
    return QFileInfo::exists(themed) ? themed : QString();
}

QString ShortcutIn(const QString& folder, const QString& name) {
    // An empty folder is one the platform cannot name; a '/' in the name would place the file
    // outside the folder. The folder already ends with '/', so the name is appended directly.
    if (folder.isEmpty() || name.isEmpty() || name.contains(u'/')) return QString();
#ifdef Q_OS_WIN
    return folder + name + QStringLiteral(".lnk");
#else
    return folder + name + QStringLiteral(".desktop");
#endif
}

bool WriteShortcut(const QString& folder, const QString& name, const QString& target,
                   const QString& description, bool startup) {
#ifdef Q_OS_WIN
    // Shell links are written through COM, which this build does not use yet.
    Q_UNUSED(folder);
    Q_UNUSED(name);
    Q_UNUSED(target);
    Q_UNUSED(description);
    Q_UNUSED(startup);
    return false;
#endif
    const QString file = ShortcutIn(folder, name);
    // Creates the folder when missing, such as an autostart folder never used before.
    if (file.isEmpty() || !QDir().mkpath(folder)) return false;
    const QString program = QFileInfo(target).absoluteFilePath();
    QStringList lines{QStringLiteral("[Desktop Entry]"),
                      QStringLiteral("Type=Application"),
                      QStringLiteral("Version=1.0"),
                      QStringLiteral("Name=") + EntryValue(name),
                      QStringLiteral("Comment=") + EntryValue(description),
                      QStringLiteral("Exec=") + ExecValue(program),
                      QStringLiteral("Path=") + EntryValue(QFileInfo(program).absolutePath()),
                      QStringLiteral("Terminal=false")};
    const QString icon = IconOf(program);
    if (!icon.isEmpty()) lines.append(QStringLiteral("Icon=") + EntryValue(icon));
    // Only start-up shortcuts get the autostart key.
    if (startup) lines.append(QStringLiteral("X-GNOME-Autostart-enabled=true"));
    // Desktop entries are UTF-8 by definition.
    if (!WriteFileAtomic(file, (lines.join(u'\n') + u'\n').toUtf8())) return false;
    // File managers only launch desktop entries that may be executed.
    QFile::setPermissions(file,
                          QFile::permissions(file) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return true;
}

QStringList ChosenFolders(TSpecialFolder user, TSpecialFolder common, bool currentUser,
                          bool allUsers) {
    QStringList folders;
    // The all-users folder comes first, so with both chosen the user's folder decides the result.
    if (allUsers) folders.append(SpecialFolder(common));
    if (currentUser) folders.append(SpecialFolder(user));
    return folders;
}

bool CreateShortcuts(const QStringList& folders, const QString& name, const QString& target,
                     const QString& description, bool startup) {
    bool result = false;
    // Each write overwrites the result: an earlier failure is hidden by a later success, and no
    // folders give false.
    for (const QString& folder : folders)
        result = WriteShortcut(folder, name, target, description, startup);
    return result;
}

bool DeleteShortcuts(const QStringList& folders, const QString& name) {
    bool result = false;
    for (const QString& folder : folders) {
        const QString file = ShortcutIn(folder, name);
        // Files that do not exist are skipped without changing the result, so false also when none
        // existed.
        if (!file.isEmpty() && QFileInfo::exists(file)) result = DeleteFileLu(file, false);
    }
    return result;
}

} // namespace

QString DesktopShortcutPath(const QString& name) {
    return ShortcutIn(SpecialFolder(TSpecialFolder::Desktop), name);
}

QString StartupShortcutPath(const QString& name) {
    return ShortcutIn(SpecialFolder(TSpecialFolder::Startup), name);
}

bool CreateDesktopShortcut(const QString& name, const QString& target, const QString& description,
                           bool currentUser, bool allUsers) {
    return CreateShortcuts(ChosenFolders(TSpecialFolder::Desktop, TSpecialFolder::CommonDesktop,
                                         currentUser, allUsers),
                           name, target, description, false);
}

bool CreateStartupShortcut(const QString& name, const QString& target, const QString& description,
                           bool currentUser, bool allUsers, bool minimised) {
    // Desktop entries have no window state: a minimised start looks like a normal one.
    Q_UNUSED(minimised);
    return CreateShortcuts(ChosenFolders(TSpecialFolder::Startup, TSpecialFolder::CommonStartup,
                                         currentUser, allUsers),
                           name, target, description, true);
}

bool DeleteDesktopShortcut(const QString& name, bool currentUser, bool allUsers) {
    return DeleteShortcuts(ChosenFolders(TSpecialFolder::Desktop, TSpecialFolder::CommonDesktop,
                                         currentUser, allUsers),
                           name);
}

bool DeleteStartupShortcut(const QString& name, bool currentUser, bool allUsers) {
    return DeleteShortcuts(ChosenFolders(TSpecialFolder::Startup, TSpecialFolder::CommonStartup,
                                         currentUser, allUsers),
                           name);
}
