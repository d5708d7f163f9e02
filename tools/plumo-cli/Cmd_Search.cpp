// plumo-cli search: the notes of a notebook (or of one chapter) that contain an expression.
#include "CliRegistry.h"
#include "NoteSearch.h"
#include "Search_Texts.h"
#include "StoreLayout.h"

#include <QFileInfo>

namespace {
// A folder given by its path, or the name of a notebook of the program's base.
QString NotebookFromArg(const QString& arg) {
    // An existing directory wins over a notebook name, so an argument that is both a folder
    // relative to the working directory and a notebook name resolves to the folder.
    if (QFileInfo(arg).isDir()) return QFileInfo(arg).absoluteFilePath();
    return NotebookFolder(arg);
}

// The arguments are taken by value because CliTakeFlag and CliTakeOption remove what they consume.
// Flags and --chapter may therefore appear anywhere, and after they are removed exactly two
// positional arguments must remain. Every usage or lookup error exits with code 2.
int RunSearch(QStringList args) {
    TSearchOptions options;
    options.CaseSensitive = CliTakeFlag(args, QStringLiteral("--case"));
    options.WholeWords = CliTakeFlag(args, QStringLiteral("--words"));
    QString chapter;
    CliTakeOption(args, QStringLiteral("--chapter"), chapter);
    if (args.size() != 2)
        return CliFail(QStringLiteral("utilisation : search BLOC-NOTES EXPRESSION [--chapter C] "
                                      "[--case] [--words]"),
                       2);
    const QString notebook = NotebookFromArg(args[0]);
    if (!QFileInfo(notebook).isDir())
        return CliFail(QStringLiteral("bloc-notes introuvable « %1 »").arg(args[0]), 2);
    options.Expression = args[1];
    const TTextMatcher matcher(options);
    if (!matcher.IsValid()) return CliFail(QString::fromUtf16(SearchTexts::EmptyExpression), 2);
    // An empty result from SearchFolder is treated the same as a folder that does not exist, and
    // both are reported as an unknown chapter.
    const QString folder = SearchFolder(notebook, chapter);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return CliFail(QStringLiteral("chapitre introuvable « %1 »").arg(chapter), 2);

    TSearchProgress progress;
    // Each hit is printed as soon as it is found, so output appears while SearchNotes is still
    // running.
    progress.OnFound = [](const TSearchHit& hit) { CliOut() << FoundLine(hit) << '\n'; };
    const TSearchResult result = SearchNotes(folder, matcher, progress);
    // The exit code is 1 when nothing matched and 0 when at least one note matched.
    if (result.Hits.isEmpty()) {
        CliErr() << QString::fromUtf16(SearchTexts::NothingFound) << Qt::endl;
        return 1;
    }
    return 0;
}

const CliRegistrar searchCommand({
    QStringLiteral("search"),
    QStringLiteral("BLOC-NOTES EXPRESSION [--chapter C] [--case] [--words]"),
    QStringLiteral("notes du bloc-notes (dossier ou nom dans Bases/) ou d'un chapitre qui "
                   "contiennent l'expression ; --case : tenir compte de la casse, --words : "
                   "mots entiers"),
    RunSearch,
});
} // namespace
