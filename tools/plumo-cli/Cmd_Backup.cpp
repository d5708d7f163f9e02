// Backup commands: back a notebook or the base up, restore an archive, archive a notebook,
// and the restore list of the backup folder. Long work shows a text progress bar when
// standard error is a terminal.
#include "Archiving.h"
#include "BackupList.h"
#include "BackupNames.h"
#include "BackupWriter.h"
#include "Backup_Texts.h"
#include "CliRegistry.h"
#include "Restore.h"
#include "Settings.h"
#include "StoreLayout.h"
#include "Store_Texts.h"
#include "TextUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <cstdio>
#include <memory>
#ifdef Q_OS_WIN
#include <io.h>
#define PLUMO_ISATTY(f) _isatty(_fileno(f))
#else
#include <unistd.h>
#define PLUMO_ISATTY(f) isatty(fileno(f))
#endif

namespace {
constexpr int BarWidth = 40;

// "[########------]  45 %" redrawn in place on a terminal; nothing otherwise.
class TextProgressBar {
public:
    explicit TextProgressBar(const QString& title) : shown_(PLUMO_ISATTY(stderr)) {
        if (shown_) CliErr() << title << '\n';
    }
    ~TextProgressBar() {
        if (shown_ && drawn_) CliErr() << '\n' << Qt::flush;
    }
    TextProgressBar(const TextProgressBar&) = delete;
    TextProgressBar& operator=(const TextProgressBar&) = delete;

    TZipProgress Callback() {
        return [this](int percent) {
            if (shown_) {
                const int filled = percent * BarWidth / 100;
                CliErr() << "\r[" << QString(filled, u'#') << QString(BarWidth - filled, u'-')
                         << "] " << QString::number(percent).rightJustified(3) << " %" << Qt::flush;
                drawn_ = true;
            }
            return true;
        };
    }

private:
    bool shown_;
    bool drawn_ = false;
};

QString currentNotebook() {
    return TrimLu(IniReadString(QStringLiteral("Application"), QStringLiteral("Base")));
}

int RunBackup(const QStringList& arguments) {
    QStringList args = arguments;
    QString to;
    const bool hasTo = CliTakeOption(args, QStringLiteral("--to"), to);
    const bool base = CliTakeFlag(args, QStringLiteral("--base"));
    if (base == (args.size() == 1) || args.size() > 1)
        return CliFail(QStringLiteral("un nom de bloc-notes ou --base est attendu"));
    const TBackupKind kind = base ? TBackupKind::Base() : TBackupKind::Of(args.first());
    if (!base && (!IsSafeStoreName(kind.Notebook) || !QFileInfo(kind.RootDir()).isDir()))
        return CliFail(
            QStringLiteral("bloc-notes introuvable dans %1 : %2").arg(BasesDir(), kind.Notebook));
    const QString folder = hasTo ? QDir(to).absolutePath() : BackupFolder();
    if (!QFileInfo(folder).isDir())
        return CliFail(QString::fromUtf16(BackupTexts::BackupDirMissing) + u'\n' + folder);

    const QString path = ProposeBackupName(folder, kind);
    TBackupResult r;
    {
        TextProgressBar bar(BackupProgressTitle(kind));
        r = WriteBackup(kind, path, bar.Callback());
    }
    if (!r.Ok()) return CliFail(r.Message + QStringLiteral("\n") + r.Error);
    CliOut() << QDir::toNativeSeparators(r.Path) << '\n';
    return 0;
}

int RunRestore(const QStringList& arguments) {
    QStringList args = arguments;
    QString typeText = QStringLiteral("0");
    CliTakeOption(args, QStringLiteral("--type"), typeText);
    bool ok = false;
    const int type = typeText.toInt(&ok);
    if (!ok || type < 0 || type >= RestoreTypeCount)
        return CliFail(QStringLiteral("--type attend un nombre de 0 à 4"));
    if (args.size() != 1) return CliFail(QStringLiteral("un fichier de sauvegarde est attendu"));
    const QString file = QDir(args.first()).absolutePath();
    const TPickedBackup check = CheckPickedBackup(file);
    if (check != TPickedBackup::Ok) return CliFail(PickedBackupMessage(check, file));

    TRestoreRequest request;
    request.Archive = file;
    request.Type = TRestoreType(type);
    request.CurrentNotebook = currentNotebook();
    std::unique_ptr<TextProgressBar> bar;
    request.Starting = [&](const QString& title, const QString&) {
        bar = std::make_unique<TextProgressBar>(title);
    };
    request.Progress = [&](int percent) { return bar ? bar->Callback()(percent) : true; };
    const TRestoreResult r = RestoreArchive(request);
    bar.reset();

    QTextStream& out = CliOut();
    out << TrimLu(r.Message) << '\n';
    out << "type : " << RestoreTypeCaption(request.Type) << '\n';
    out << "contenu : " << (r.WholeBase ? QString::fromUtf16(StoreTexts::WholeBase) : r.Notebook)
        << '\n';
    if (!r.OpenNotebook.isEmpty()) out << "bloc-notes affiché : " << r.OpenNotebook << '\n';
    for (const QString& name : r.RemovedFolders)
        out << "bloc-notes archivé retiré : " << name << '\n';
    if (!r.MovedArchive.isEmpty())
        out << "archive devenue sauvegarde : " << QDir::toNativeSeparators(r.MovedArchive) << '\n';
    for (const QString& entry : r.Rejected)
        out << "entrée refusée : " << entry << '\n';
    if (!r.Error.isEmpty()) CliErr() << r.Error << '\n';
    return r.Status == TRestoreStatus::Done ? 0 : 1;
}

int RunArchive(const QStringList& args) {
    if (args.size() != 1) return CliFail(QStringLiteral("un nom de bloc-notes est attendu"));
    const QString name = args.first();
    if (!IsSafeStoreName(name) || !QFileInfo(NotebookFolder(name)).isDir())
        return CliFail(QStringLiteral("bloc-notes introuvable dans %1 : %2").arg(BasesDir(), name));
    const TNotebookResult r = RemoveNotebookAndBackups(name, true, currentNotebook());
    // A failed archive leaves the notebook, its backups and settings as they were.
    if (!r.Ok) return CliFail(r.Error);
    CliOut() << QDir::toNativeSeparators(NotebookArchivePath(name)) << '\n';
    return 0;
}

int RunBackups(const QStringList& args) {
    if (!args.isEmpty()) return CliFail(QStringLiteral("aucun argument attendu"));
    if (!BackupFolderReady())
        return CliFail(QStringLiteral("dossier de sauvegarde introuvable : ") + BackupFolder());
    const QLocale french(QLocale::French, QLocale::France);
    const QList<TBackupRow> rows = BuildBackupList(ListBackupFiles());
    QTextStream& out = CliOut();
    for (const TBackupRow& row : rows)
        out << row.Nom << '\t' << row.Tip << '\t'
            << french.toString(row.Date, QStringLiteral("dddd  dd MMMM yyyy  hh:mm:ss")) << '\n';
    out << rows.size() << " Fichiers\n";
    return 0;
}

const CliRegistrar backupCommand({
    QStringLiteral("backup"),
    QStringLiteral("BLOC-NOTES|--base [--to DOSSIER]"),
    QStringLiteral("sauvegarde le bloc-notes ou toute la base dans un nouveau fichier .hzp du "
                   "dossier de sauvegarde (ou de DOSSIER) et affiche son chemin"),
    RunBackup,
});
const CliRegistrar restoreCommand({
    QStringLiteral("restore"),
    QStringLiteral("FICHIER [--type N]"),
    QStringLiteral("restaure une sauvegarde .hzp ; N : 0 toujours remplacer, 1 jamais, 2 si plus "
                   "récent, 3 si plus ancien, 4 remettre exactement la sauvegarde"),
    RunRestore,
});
const CliRegistrar archiveCommand({
    QStringLiteral("archive"),
    QStringLiteral("BLOC-NOTES"),
    QStringLiteral("archive le bloc-notes dans Archivage/ puis met ses sauvegardes et son dossier "
                   "à la corbeille"),
    RunArchive,
});
const CliRegistrar backupsCommand({
    QStringLiteral("backups"),
    QString(),
    QStringLiteral(
        "sauvegardes du dossier de sauvegarde, les plus récentes d'abord, comme la liste "
        "de restauration"),
    RunBackups,
});
} // namespace
