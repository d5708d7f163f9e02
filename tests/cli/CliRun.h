#pragma once
// plumo-cli run as a child process on a test home.
#include "TestHome.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct CliRun {
    int Code = -1;        // the exit code; -1 when the process did not end normally
    bool Crashed = false; // ended by a signal
    QString Out;
    QString Err;
};

CliRun RunCli(const TestHome& home, const QStringList& args, const QByteArray& input = {},
              const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());
