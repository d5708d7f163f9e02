/*
 * Builds a temporary tree for one test and points PLUMO_HOME, HOME and the XDG data and
 * configuration variables into it. setEnv records each variable's earlier state so that the
 * destructor can restore it. The path helpers resolve names below the program folder, and the file
 * helpers write and read whole files.
 */
#include "TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TestHome::TestHome() {
    // Without a temporary folder nothing is set and the real environment stays in force; callers
    // check isValid.
    if (!dir_.isValid()) return;
    QDir root(dir_.path());
    for (const char* sub : {"program", "home", "home/.local/share", "home/.config", "home/Desktop"})
        root.mkpath(QString::fromLatin1(sub));
    setEnv("PLUMO_HOME", root.filePath(QStringLiteral("program")));
    setEnv("HOME", root.filePath(QStringLiteral("home")));
    setEnv("XDG_DATA_HOME", root.filePath(QStringLiteral("home/.local/share")));
    setEnv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("home/.config")));
}

TestHome::~TestHome() {
    // A variable that was unset before is removed rather than set to empty text.
    for (const auto& [name, value] : saved_) {
        if (hadValue_[name])
            qputenv(name.constData(), value);
        else
            qunsetenv(name.constData());
    }
}

void TestHome::setEnv(const char* name, const QString& value) {
    const QByteArray key(name);
    // Only the first call for a name records the original, so setting a variable twice still
    // restores its value from before the test.
    if (!saved_.count(key)) {
        hadValue_[key] = qEnvironmentVariableIsSet(name);
        saved_[key] = qgetenv(name);
    }
    qputenv(name, QFile::encodeName(value));
}

QString TestHome::programDir() const {
    // The trailing separator lets path append a relative name directly: "Bks.txt" becomes
    // ".../program/Bks.txt".
    return QDir(dir_.path()).filePath(QStringLiteral("program")) + QLatin1Char('/');
}

QString TestHome::path(const QString& relative) const {
    return programDir() + relative;
}

QString TestHome::writeFile(const QString& relative, const QByteArray& content) const {
    const QString full = path(relative);
    // An open failure is silent: the full path is returned even when nothing was written.
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly)) f.write(content);
    return full;
}

QByteArray TestHome::readFile(const QString& fullPath) {
    QFile f(fullPath);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QString TestHome::dataPath(const QString& relative) {
    // When PLUMO_TEST_DATA is unset, the result is "/" followed by relative.
    return QString::fromLocal8Bit(qgetenv("PLUMO_TEST_DATA")) + QLatin1Char('/') + relative;
}
