// Toolbox commands: read and write one key of the settings file, list the files of a folder.
#include "CliRegistry.h"
#include "FileUtils.h"
#include "Settings.h"

namespace {

// A copy of the arguments is made because removing --default changes the list. The fallback is
// empty unless --default is given. The value is printed and the exit code is 0 even when the key
// is absent.
int IniGet(const QStringList& args) {
    QStringList rest = args;
    QString fallback;
    CliTakeOption(rest, QStringLiteral("--default"), fallback);
    if (rest.size() != 2) return CliFail(QStringLiteral("ini-get SECTION CLE [--default VALEUR]"));
    CliOut() << IniReadString(rest[0], rest[1], fallback) << Qt::endl;
    return 0;
}

int IniSet(const QStringList& args) {
    // The failure message names the settings file from IniFileName, so the user sees which file
    // could not be written.
    if (args.size() != 3) return CliFail(QStringLiteral("ini-set SECTION CLE VALEUR"));
    if (!IniWriteString(args[0], args[1], args[2]))
        return CliFail(QStringLiteral("écriture impossible dans ") + IniFileName());
    return 0;
}

int ListFilesCmd(const QStringList& args) {
    QStringList rest = args;
    QString mask;
    // The mode defaults to "0" when --mode is not given.
    QString mode = QStringLiteral("0");
    CliTakeOption(rest, QStringLiteral("--mask"), mask);
    CliTakeOption(rest, QStringLiteral("--mode"), mode);
    const bool recurse = CliTakeFlag(rest, QStringLiteral("--recurse"));
    // The mode must be a single character from "0abde". For example, "--mode ab" fails the size
    // check, and an empty value is also refused by that check even though contains would accept
    // it.
    if (rest.size() != 1 || mode.size() != 1 || !QStringLiteral("0abde").contains(mode))
        return CliFail(QStringLiteral("list-files DOSSIER [--mask MASQUES] [--mode 0|a|b|d|e] "
                                      "[--recurse]"));
    // The mode character is passed as its Latin-1 code, converted to TListMode.
    const QStringList found = ListFilesAs(TListMode(mode[0].toLatin1()), rest[0], mask, recurse);
    for (const QString& entry : found)
        CliOut() << entry << '\n';
    // Entries end with '\n' rather than Qt::endl, so the stream is flushed once after the loop.
    CliOut().flush();
    // The exit code is 1 when the listing is empty, so scripts can test for "nothing found".
    return found.isEmpty() ? 1 : 0;
}

const CliRegistrar iniGet({QStringLiteral("ini-get"),
                           QStringLiteral("SECTION CLE [--default VALEUR]"),
                           QStringLiteral("Lit une clé du fichier de paramètres"), IniGet});
const CliRegistrar iniSet({QStringLiteral("ini-set"), QStringLiteral("SECTION CLE VALEUR"),
                           QStringLiteral("Écrit une clé du fichier de paramètres"), IniSet});
const CliRegistrar listFiles(
    {QStringLiteral("list-files"),
     QStringLiteral("DOSSIER [--mask MASQUES] [--mode 0|a|b|d|e] [--recurse]"),
     QStringLiteral("Liste les entrées d'un dossier (code 1 quand il n'y a rien)"), ListFilesCmd});

} // namespace
