/*
 * Resolves the program's folders. ProgramDir is the base: PLUMO_HOME, else the executable's folder
 * when writable and not an installed prefix, else the user's application data folder. The Datas,
 * Help, Print, temporary and rescue folders all hang off it. ResourcePath looks for read-only
 * files there first, then beside the executable or in share/plumo. SpecialFolder maps
 * TSpecialFolder onto QStandardPaths or environment variables per platform, and ProtectedFolders
 * gathers these with system folders for CheckFolderAccess. InitProgramFolders creates the folders
 * at start; CleanupProgramFolders empties the temporary folder but spares rescued notes.
 */
#include "ProgramFolders.h"

#include "FileUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

namespace {

QString WithSlash(const QString& path) {
    // An empty path stays empty, so callers can test isEmpty on the result. cleanPath strips the
    // trailing '/', so one is added back.
    if (path.isEmpty()) return path;
    QString p = QDir::cleanPath(QDir::fromNativeSeparators(path));
    if (!p.endsWith(u'/')) p += u'/';
    return p;
}

QString ExeDir() {
    if (!QCoreApplication::instance()) return QString();
    return QCoreApplication::applicationDirPath();
}

QString Writable(QStandardPaths::StandardLocation location) {
    return WithSlash(QStandardPaths::writableLocation(location));
}

// The all-users folder of a location: the last one the platform lists, when it is not the
// user's own.
[[maybe_unused]] QString Common(QStandardPaths::StandardLocation location,
                                const QString& sub = QString()) {
    const QStringList all = QStandardPaths::standardLocations(location);
    // With fewer than two locations there is only the user's own, so there is no common folder.
    if (all.size() < 2) return QString();
    return WithSlash(all.last() + sub);
}

[[maybe_unused]] QString EnvFolder(const char* name, const QString& sub = QString()) {
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QString() : WithSlash(value + sub);
}

// A program installed into a prefix (bin/ beside share/plumo/) keeps its data in the
// user's folder even when bin/ could be written, as when root runs it.
bool IsInstalled(const QString& exeDir) {
    // For example, "/opt/x/bin" counts when "/opt/x/share/plumo" exists.
    return QFileInfo(exeDir).fileName() == QLatin1String("bin") &&
           QFileInfo(exeDir + QStringLiteral("/../share/plumo")).isDir();
}

} // namespace

QString ProgramDir() {
    const QString home = qEnvironmentVariable("PLUMO_HOME");
    // A relative PLUMO_HOME is taken against the current folder.
    if (!home.isEmpty()) return WithSlash(QDir(home).absolutePath());
    const QString exeDir = ExeDir();
    if (!exeDir.isEmpty() && QFileInfo(exeDir).isWritable() && !IsInstalled(exeDir))
        return WithSlash(exeDir);
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Without an application data location this falls back on the executable's folder, even a
    // read-only one; an empty one gives an empty result.
    return WithSlash(appData.isEmpty() ? exeDir : appData);
}

QString ProgramName() {
    QString name = QCoreApplication::applicationName();
    if (name.isEmpty()) name = QFileInfo(ExePath()).fileName();
    // "Plumo.EXE" gives "Plumo".
    if (name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive)) name.chop(4);
    return name;
}

QString ExePath() {
    if (!QCoreApplication::instance()) return QString();
    return QCoreApplication::applicationFilePath();
}

QString ResourcePath(const QString& relative) {
    const QString inProgram = ProgramDir() + relative;
    const QString exeDir = ExeDir();
    // A copy in the program folder wins. Without an executable folder there is nothing else to
    // try. This path is returned even when nothing exists there.
    if (QFileInfo::exists(inProgram) || exeDir.isEmpty()) return inProgram;
    for (const QString& base : {exeDir + u'/', exeDir + QStringLiteral("/../share/plumo/")}) {
        const QString candidate = QDir::cleanPath(base + relative);
        if (QFileInfo::exists(candidate))
            return relative.endsWith(u'/') ? WithSlash(candidate) : candidate;
    }
    return inProgram;
}

QString DatasDir() {
    return ProgramDir() + QStringLiteral("Datas/");
}
QString HelpDir() {
    return ProgramDir() + QStringLiteral("Help/");
}
QString PrintDir() {
    return ProgramDir() + QStringLiteral("Print/");
}
QString TempDir() {
    // With ProgramDir "/p/" and name "Plumo" this is "/p/Plumo_TMP/".
    return ProgramDir() + ProgramName() + QStringLiteral("_TMP/");
}

QString WinTempDir() {
    const QString temp = QDir::tempPath();
    // Empty when the system temporary folder is missing.
    return QFileInfo(temp).isDir() ? WithSlash(temp) : QString();
}

QString ComputerName() {
    return QSysInfo::machineHostName();
}

QString SpecialFolder(TSpecialFolder which) {
    using SP = QStandardPaths;
    switch (which) {
    case TSpecialFolder::Desktop:
        return Writable(SP::DesktopLocation);
    case TSpecialFolder::Programs:
    case TSpecialFolder::StartMenu:
        return Writable(SP::ApplicationsLocation);
    case TSpecialFolder::Documents:
        return Writable(SP::DocumentsLocation);
    case TSpecialFolder::Pictures:
        return Writable(SP::PicturesLocation);
    case TSpecialFolder::Music:
        return Writable(SP::MusicLocation);
    case TSpecialFolder::Video:
        return Writable(SP::MoviesLocation);
#ifdef Q_OS_WIN
    case TSpecialFolder::Startup:
        return WithSlash(SP::writableLocation(SP::ApplicationsLocation) +
                         QStringLiteral("/Startup"));
    case TSpecialFolder::CommonDesktop:
        return EnvFolder("PUBLIC", QStringLiteral("/Desktop"));
    case TSpecialFolder::CommonPrograms:
    case TSpecialFolder::CommonStartMenu:
        return EnvFolder("ProgramData", QStringLiteral("/Microsoft/Windows/Start Menu/Programs"));
    case TSpecialFolder::CommonStartup:
        return EnvFolder("ProgramData",
                         QStringLiteral("/Microsoft/Windows/Start Menu/Programs/Startup"));
    case TSpecialFolder::QuickLaunch:
        return EnvFolder("APPDATA", QStringLiteral("/Microsoft/Internet Explorer/Quick Launch"));
    case TSpecialFolder::Favorites:
        return EnvFolder("USERPROFILE", QStringLiteral("/Favorites"));
    case TSpecialFolder::LocalAppData:
        return EnvFolder("LOCALAPPDATA");
    case TSpecialFolder::ProgramFiles:
        return EnvFolder("ProgramFiles");
#else
    case TSpecialFolder::Startup:
        return WithSlash(SP::writableLocation(SP::GenericConfigLocation) +
                         QStringLiteral("/autostart"));
    case TSpecialFolder::CommonPrograms:
    case TSpecialFolder::CommonStartMenu:
        return Common(SP::ApplicationsLocation);
    case TSpecialFolder::CommonStartup:
        return Common(SP::GenericConfigLocation, QStringLiteral("/autostart"));
    case TSpecialFolder::LocalAppData:
        return Writable(SP::GenericDataLocation);
    case TSpecialFolder::RecycleBin:
        return WithSlash(SP::writableLocation(SP::GenericDataLocation) + QStringLiteral("/Trash"));
#endif
    default:
        // Also the kinds that have no folder on this platform.
        return QString();
    }
}

QStringList ProtectedFolders() {
    QStringList all{ProgramDir(), DatasDir(), HelpDir(), PrintDir()};
    // Every kind from Desktop to RecycleBin is taken by its number. The kinds this platform lacks
    // give empty strings, which are dropped below.
    for (int i = int(TSpecialFolder::Desktop); i <= int(TSpecialFolder::RecycleBin); ++i)
        all.append(SpecialFolder(TSpecialFolder(i)));
    all.append(WinTempDir());
    all.append(TempDir());
#ifdef Q_OS_WIN
    all.append(EnvFolder("SystemRoot"));
    all.append(EnvFolder("SystemRoot", QStringLiteral("/System32")));
#else
    // The system's own folders and the user's home stand where Windows has its folders.
    for (const char* dir : {"/usr/", "/usr/bin/", "/etc/", "/bin/", "/lib/", "/var/"})
        all.append(QString::fromLatin1(dir));
    all.append(WithSlash(QDir::homePath()));
#endif
    QStringList out;
    for (const QString& dir : all)
        if (!dir.isEmpty() && !out.contains(dir)) out.append(dir);
    return out;
}

bool InitProgramFolders() {
    // Both folders are attempted even when the first fails.
    const bool temp = QDir().mkpath(TempDir());
    const bool datas = QDir().mkpath(DatasDir());
    return temp && datas;
}

bool CleanupProgramFolders() {
    const QString temp = TempDir();
    if (!QFileInfo(temp).isDir()) return true;
    const QString rescue = RescueDir();
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    // Without rescued notes the whole temporary folder goes at once.
    if (!QFileInfo(rescue).isDir() || QDir(rescue).isEmpty(all)) return DeleteDirLu(temp, false);
    // Rescued notes wait for the user; everything else goes.
    bool ok = true;
    for (const QFileInfo& entry : QDir(temp).entryInfoList(all)) {
        const QString path = entry.absoluteFilePath();
        // A symbolic link to a folder is removed as a file rather than followed.
        if (entry.isDir() && !entry.isSymLink()) {
            // Both sides are cleaned because RescueDir ends with '/' and absoluteFilePath does
            // not.
            if (QDir::cleanPath(path) != QDir::cleanPath(rescue))
                ok = DeleteDirLu(WithSlash(path), false) && ok;
        } else {
            ok = DeleteFileLu(path, false) && ok;
        }
    }
    return ok;
}

QString RescueDir() {
    // This lies inside TempDir, which is why the cleanup must step around it.
    return TempDir() + QStringLiteral("Notes non enregistrées/");
}
