#pragma once
// A private home for one test: a temporary folder that stands for the program folder
// (PLUMO_HOME), the user's home and the XDG data and configuration folders, so that the
// trash, the desktop, settings and shortcuts all stay inside the test.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <map>

class TestHome {
public:
    TestHome();
    ~TestHome();
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

    bool isValid() const { return dir_.isValid(); }
    // Root of the temporary tree.
    QString root() const { return dir_.path(); }
    // The program folder (PLUMO_HOME), with a trailing separator.
    QString programDir() const;
    // A path below the program folder.
    QString path(const QString& relative) const;
    // Writes a file (creating folders), returns its full path.
    QString writeFile(const QString& relative, const QByteArray& content) const;
    // Reads a whole file; empty when missing.
    static QByteArray readFile(const QString& fullPath);
    // Path of the test data folder (tests/data).
    static QString dataPath(const QString& relative);

private:
    QTemporaryDir dir_;
    std::map<QByteArray, QByteArray> saved_;
    std::map<QByteArray, bool> hadValue_;
    void setEnv(const char* name, const QString& value);
};
