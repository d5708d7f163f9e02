// Store commands: the tree of a notebook, the notebook list, the repair of a notebook and
// the protected-note codec on files.
#include "ChapterTable.h"
#include "CliRegistry.h"
#include "CryCodec.h"
#include "NotebookList.h"
#include "StoreLayout.h"
#include "StoreOperation.h"
#include "SyncOrderFile.h"

#include <QFileInfo>
#include <algorithm>

namespace {
// Exactly one argument is accepted, and it is resolved as a notebook name. The call fails when the
// reference is invalid or its folder is missing. The notebook reference is filled in even when the
// call fails.
bool findNotebook(const QStringList& args, TNotebookRef& notebook) {
    if (args.size() != 1) return false;
    notebook = TNotebookRef::Named(args.first());
    return notebook.IsValid() && QFileInfo(notebook.Dir).isDir();
}

// With a single argument, that name was not found under BasesDir. With any other number of
// arguments, the count itself is wrong.
int notebookMissing(const QStringList& args) {
    return CliFail(
        args.size() == 1
            ? QStringLiteral("bloc-notes introuvable dans %1 : %2").arg(BasesDir(), args.first())
            : QStringLiteral("un nom de bloc-notes est attendu"));
}

int RunTree(const QStringList& args) {
    TNotebookRef notebook;
    if (!findNotebook(args, notebook)) return notebookMissing(args);
    // Shown as the program would show it, without writing anything.
    TLuMemTable table = MakeChapterTable();
    LoadChapterTable(table, notebook.Dir, notebook.OrderFile(), false);
    // Notes are grouped by chapter, and the order within each group follows the notebook's
    // Descending setting.
    const TNoteTree tree(table, notebook.Descending());
    QTextStream& out = CliOut();
    for (const TNoteTree::Group& group : tree.Groups()) {
        out << group.Chapter << '\n';
        for (int row : group.Rows) {
            out << "    " << table.Value(row, BkPageField);
            // The extension is compared with CryExt without regard to case, so a note with the
            // extension in capitals is still marked as protected.
            if (table.Value(row, BkExtField).compare(CryExt, Qt::CaseInsensitive) == 0)
                out << "  [protégée]";
            out << '\n';
        }
    }
    out << tree.ChapterCount() << " Chapitre(s)\n";
    return 0;
}

int RunNotebooks(const QStringList& args) {
    if (!args.isEmpty()) return CliFail(QStringLiteral("aucun argument attendu"));
    TLuMemTable table = MakeNotebookTable();
    LoadNotebookList(table);
    // Row indexes are sorted instead of the table itself, so the table stays as it was loaded.
    // CompareStoreNames decides the order of notebook names.
    QList<int> rows;
    for (int row = 0; row < table.RecordCount(); ++row)
        rows.append(row);
    std::sort(rows.begin(), rows.end(), [&](int a, int b) {
        return CompareStoreNames(table.Value(a, LbKurBookField), table.Value(b, LbKurBookField)) <
               0;
    });
    QTextStream& out = CliOut();
    for (int row : rows) {
        out << table.Value(row, LbKurBookField);
        // A protected notebook gets a second, tab-separated column holding its LbProtLibField
        // value. All other notebooks print their name alone.
        if (NotebookRowProtected(table, row)) out << '\t' << table.Value(row, LbProtLibField);
        out << '\n';
    }
    return 0;
}

int RunRepair(const QStringList& args) {
    TNotebookRef notebook;
    if (!findNotebook(args, notebook)) return notebookMissing(args);
    // All the counters are printed before checking whether the order file was written, so a failed
    // write still reports what was attempted.
    const TSyncResult r = SyncOrderFile(notebook);
    QTextStream& out = CliOut();
    out << "doublons supprimés : " << r.TwinsRemoved << '\n'
        << "lignes sans fichier retirées : " << r.Dropped << '\n'
        << "notes protégées (.rtf -> .cry) : " << r.Converted << '\n'
        << "notes replacées dans leur chapitre : " << r.Relocated << '\n'
        << "notes ajoutées : " << r.Appended << '\n';
    for (const QString& f : r.Failures)
        out << "non traité : " << f << '\n';
    // A failed write is reported through CliFail. Otherwise the exit code is 1 when any file was
    // left unhandled and 0 when every file was handled.
    if (!r.Written)
        return CliFail(QStringLiteral("fichier d'ordre non écrit : ") + notebook.OrderFile());
    return r.Failures.isEmpty() ? 0 : 1;
}

// The codec receives the input path and then the output path, and it reports success as a bool.
// Any argument count other than two is refused.
int runCodec(const QStringList& args, bool (*codec)(const QString&, const QString&)) {
    if (args.size() != 2) return CliFail(QStringLiteral("ENTRÉE et SORTIE sont attendues"));
    if (!codec(args[0], args[1]))
        return CliFail(QStringLiteral("conversion impossible : %1 -> %2").arg(args[0], args[1]));
    return 0;
}

const CliRegistrar treeCommand({
    QStringLiteral("tree"),
    QStringLiteral("BLOC-NOTES"),
    QStringLiteral("chapitres et notes du bloc-notes dans l'ordre d'affichage (notes protégées "
                   "marquées), sans rien modifier"),
    RunTree,
});
const CliRegistrar notebooksCommand({
    QStringLiteral("notebooks"),
    QString(),
    QStringLiteral("liste des bloc-notes de la base, « Protégé » pour les bloc-notes protégés"),
    RunNotebooks,
});
const CliRegistrar repairCommand({
    QStringLiteral("repair"),
    QStringLiteral("BLOC-NOTES"),
    QStringLiteral("remet le fichier d'ordre du bloc-notes en accord avec ses fichiers de notes"),
    RunRepair,
});
const CliRegistrar cryEncodeCommand({
    QStringLiteral("cry-encode"),
    QStringLiteral("ENTRÉE SORTIE"),
    QStringLiteral("écrit la forme protégée (.cry) d'un fichier de note"),
    [](const QStringList& args) { return runCodec(args, CryEncodeFile); },
});
const CliRegistrar cryDecodeCommand({
    QStringLiteral("cry-decode"),
    QStringLiteral("ENTRÉE SORTIE"),
    QStringLiteral("relit une note protégée (.cry) en texte enrichi"),
    [](const QStringList& args) {
        // The lambda has no capture, so it converts to the plain function pointer that runCodec
        // expects.
        return runCodec(
            args, [](const QString& in, const QString& out) { return CryDecodeFile(in, out); });
    },
});
} // namespace
