// Commands that change a notebook do not run on the one open in the program's window: the
// window holds that notebook's table and its shown note, so the user switches the window to
// another notebook (or quits it) first. Read-only commands always run.
#include "CliRegistry.h"
#include "SingleInstance.h"
#include "StoreOperation.h"
#include "TextUtils.h"

#include <QFileInfo>

namespace {
// Commands whose first argument names the notebook they change.
const QStringList NotebookCommands = {
    QStringLiteral("protect"),        QStringLiteral("unprotect"), QStringLiteral("protect-note"),
    QStringLiteral("unprotect-note"), QStringLiteral("repair"),    QStringLiteral("archive")};
// A restore may replace any notebook, the open one included.
const QString AnyNotebookCommand = QStringLiteral("restore");

const QString OpenInWindow =
    QStringLiteral("le bloc-notes « §0 » est ouvert dans la fenêtre de Plumo : choisissez-y un "
                   "autre bloc-notes ou quittez Plumo, puis relancez la commande");

bool sameFolder(const QString& a, const QString& b) {
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}
} // namespace

int RefuseWhileOpenInWindow(const QString& command, const QStringList& args) {
    const bool any = command == AnyNotebookCommand;
    if (!any && (!NotebookCommands.contains(command) || args.isEmpty())) return 0;
    // Every running window is asked: several may run when the option allows it.
    const QString changed = any ? QString() : TNotebookRef::Named(args.first()).Dir;
    for (const QString& open : RunningInstanceNotebooks())
        if (any || sameFolder(changed, open))
            return CliFail(
                FormatParams(OpenInWindow, QVariant(QFileInfo(QFileInfo(open).path()).fileName())));
    return 0;
}
