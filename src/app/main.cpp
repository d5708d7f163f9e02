// Program entry: the program folder, the single-instance rule, the splash window, the main
// window and the message loop. A start that fails ends the process quietly.
#include "MainOptions.h"
#include "Main_Frm.h"
#include "ProgramFolders.h"
#include "SingleInstance.h"
#include "Splash_Frm.h"
#include "TerminationWatch.h"
#include "ToolboxVars.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

namespace {
// Qt's own dialogs (colour, file, print) in French like the rest of the program.
void InstallFrenchTranslation(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
}
} // namespace

int main(int argc, char** argv) {
    // Asked from a terminal or a package script: answered without a window or a display.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("Plumo %s\n", PLUMO_VERSION);
            return 0;
        }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plumo"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A logout, a shutdown or Ctrl+C ends the program as a close would; a signal that comes
    // during the start is handled once the window runs.
    TTerminationWatch termination;

    // A backup archive given on the command line (the desktop's "open with") is offered for
    // restore, by the running instance when there is one.
    QString archive;
    for (const QString& arg : QCoreApplication::arguments().mid(1))
        if (arg.endsWith(QStringLiteral(".hzp"), Qt::CaseInsensitive)) {
            archive = arg;
            break;
        }

    // One instance per user unless the flag file allows several; each listens, so that
    // plumo-cli hears every window.
    TInstanceServer server;
    if (!MultiInstanceAllowed()) {
        if (archive.isEmpty() ? ActivateRunningInstance() : HandArchiveToRunningInstance(archive)) {
            QApplication::restoreOverrideCursor();
            return 0;
        }
        server.Listen();
    } else if (!server.Listen()) {
        server.ListenBeside();
    }

    int result = 0;
    try {
        InstallFrenchTranslation(app);
        auto* splash = new TFrm_Splash();
        splash->ShowNow();
        auto window = std::make_unique<TFrm_Main>();
        // From here the window keeps the hourglass until its first note is shown.
        QApplication::restoreOverrideCursor();
        window->SetInstanceServer(&server);
        window->show();
        if (!archive.isEmpty())
            QObject::connect(
                window.get(), &TFrm_Main::StartupFinished, window.get(),
                [&window, archive] { window->OfferRestoreOf(archive); }, Qt::QueuedConnection);
        QObject::connect(&termination, &TTerminationWatch::TerminationRequested, window.get(),
                         [&window] {
                             window->EndSession();
                             QCoreApplication::exit(0);
                         });
        QObject::connect(&app, &QGuiApplication::commitDataRequest, window.get(), [&window] {
            window->SaveCurrentNote();
            window->SavePostit();
        });
        result = app.exec();
    } catch (const std::exception& e) {
        qCritical("Plumo: stopped by an unexpected exception: %s", e.what());
        return 1;
    } catch (...) {
        qCritical("Plumo: stopped by an unexpected exception");
        return 1;
    }
    return result;
}
