// Protection commands: a whole notebook or one note switched between plain and protected
// form. When a password is defined it is read from the first line of standard input, so it
// never shows in the process list. Passwords are read as UTF-8; other bytes are refused.
#include "ChapterTable.h"
#include "CliRegistry.h"
#include "MdpCode.h"
#include "NotebookProtection.h"
#include "OrderFile.h"
#include "Settings.h"
#include "StoreLayout.h"

#include <QByteArrayView>
#include <QFileInfo>
#include <csignal>
#include <cstdio>
#include <optional>

namespace {
const QString NotUtf8 =
    QStringLiteral("mot de passe refusé : l'entrée standard n'est pas du texte UTF-8 valide");
const QString WrongPassword = QStringLiteral("mot de passe incorrect");

// One line of standard input without its line end; nothing when its bytes are not UTF-8.
// Decoded with replacement characters, they would make a password other than the one typed.
std::optional<QString> readPasswordLine() {
    QByteArray line;
    for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar())
        line.append(char(c));
    if (line.endsWith('\r')) line.chop(1);
    if (!QByteArrayView(line).isValidUtf8()) return std::nullopt;
    return QString::fromUtf8(line);
}

// Loads the password; when one is defined it must be given on standard input. Returns the
// reason for a refusal, empty when the command may go on.
QString authorisationError(TMdpCode& code) {
    code.Load();
    if (!code.IsDefined()) return {};
    const std::optional<QString> typed = readPasswordLine();
    if (!typed) return NotUtf8;
    return code.Check(*typed) ? QString() : WrongPassword;
}

int report(const TProtectResult& r, const QString& done) {
    QTextStream& out = CliOut();
    out << "notes converties : " << r.Converted << '\n';
    if (r.Skipped > 0) out << "notes absentes, laissées telles quelles : " << r.Skipped << '\n';
    for (const QString& f : r.Failures)
        out << "non converti : " << f << '\n';
    if (!r.Ok) return CliFail(r.Error);
    if (!done.isEmpty()) out << done.trimmed() << '\n';
    return 0;
}

// PLUMO_CLI_KILL_AFTER=N kills the command outright before its note N + 1, as a crash or a
// user's kill would: the tests check that such a stop hides no note and that a new run ends
// the switch.
TProtectProgress killHook() {
    bool set = false;
    const int after = qEnvironmentVariableIntValue("PLUMO_CLI_KILL_AFTER", &set);
    if (!set) return {};
    return [after](int index, int) {
        if (index > after) std::raise(SIGKILL);
        return true;
    };
}

int runNotebook(const QStringList& args, bool on) {
    if (args.size() != 1) return CliFail(QStringLiteral("un nom de bloc-notes est attendu"));
    const TNotebookRef notebook = TNotebookRef::Named(args.first());
    if (!notebook.IsValid() || !QFileInfo(notebook.Dir).isDir())
        return CliFail(QStringLiteral("bloc-notes introuvable : ") + args.first());
    TMdpCode code;
    if (const QString refused = authorisationError(code); !refused.isEmpty())
        return CliFail(refused);
    const TNotebookProtectResult r =
        SwitchNotebookProtection(notebook, on, code.IsDefined(), killHook());
    if (r.Refused) return CliFail(r.Error);
    if (r.BaseCleared) CliOut() << "le bloc-notes ne sera plus ouvert au démarrage\n";
    if (r.DefaultCleared) CliOut() << "le bloc-notes n'est plus le bloc-notes par défaut\n";
    return report(r, NotebookSwitchTexts(notebook.Name, on).FinalMessage);
}

int runNote(const QStringList& args, bool on) {
    if (args.size() != 3)
        return CliFail(QStringLiteral("bloc-notes, chapitre et note sont attendus"));
    const TNotebookRef notebook = TNotebookRef::Named(args[0]);
    if (!notebook.IsValid() || !QFileInfo(notebook.Dir).isDir())
        return CliFail(QStringLiteral("bloc-notes introuvable : ") + args[0]);
    // Every line is kept as it is, missing notes included: only the note's line changes.
    TLuMemTable table = ChapterTableOfLines(ReadOrderLinesOrHeader(notebook.OrderFile()));
    const int row = table.RowOfRecid(LocateNote(table, args[1], args[2]));
    if (row < 0) return CliFail(QStringLiteral("note introuvable : ") + args[1] + u'/' + args[2]);
    TMdpCode code;
    if (const QString refused = authorisationError(code); !refused.isEmpty())
        return CliFail(refused);
    return report(SwitchNoteProtection(table, row, notebook, on), QString());
}

// The password itself: the current one first when one is defined, then the new one; an
// empty new line removes the password.
int runPassword(const QStringList& args) {
    if (!args.isEmpty()) return CliFail(QStringLiteral("aucun argument n'est attendu"));
    TMdpCode code;
    if (const QString refused = authorisationError(code); !refused.isEmpty())
        return CliFail(refused);
    const std::optional<QString> next = readPasswordLine();
    if (!next) return CliFail(NotUtf8);
    if (!code.Set(*next))
        return CliFail(QStringLiteral("paramètres non écrits : ") + IniFileName());
    CliOut() << (next->isEmpty() ? "mot de passe retiré\n" : "mot de passe défini\n");
    return 0;
}

const QString NotebookUsage = QStringLiteral("NOTEBOOK");
const QString NoteUsage = QStringLiteral("NOTEBOOK CHAPTER NOTE");
const QString PasswordHint = QStringLiteral(" (mot de passe éventuel lu sur l'entrée standard)");

const CliRegistrar protect({QStringLiteral("protect"), NotebookUsage,
                            QStringLiteral("protège un bloc-notes et toutes ses notes") +
                                PasswordHint,
                            [](const QStringList& a) { return runNotebook(a, true); }});
const CliRegistrar unprotect({QStringLiteral("unprotect"), NotebookUsage,
                              QStringLiteral("retire la protection d'un bloc-notes") + PasswordHint,
                              [](const QStringList& a) { return runNotebook(a, false); }});
const CliRegistrar protectNote({QStringLiteral("protect-note"), NoteUsage,
                                QStringLiteral("protège une note (.rtf -> .cry)") + PasswordHint,
                                [](const QStringList& a) { return runNote(a, true); }});
const CliRegistrar password({QStringLiteral("password"), QString(),
                             QStringLiteral("définit le mot de passe du programme : l'actuel "
                                            "s'il y en a un, puis le nouveau (vide : le retire), "
                                            "lus sur l'entrée standard"),
                             runPassword});
const CliRegistrar unprotectNote({QStringLiteral("unprotect-note"), NoteUsage,
                                  QStringLiteral("retire la protection d'une note (.cry -> .rtf)") +
                                      PasswordHint,
                                  [](const QStringList& a) { return runNote(a, false); }});
} // namespace
