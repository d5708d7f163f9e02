// Note-file commands: the text of a note, its HTML as the editor sees it, and a
// read-then-write round trip through the RTF layer.
#include "CliRegistry.h"
#include "Rtf.h"
#include "TextCodec.h"

#include <QFile>
#include <QTextDocument>

namespace {

bool readNote(const QString& path, QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    bytes = f.readAll();
    return f.error() == QFileDevice::NoError;
}

int cannotRead(const QString& path) {
    return CliFail(QStringLiteral("impossible de lire « %1 »").arg(path));
}

void warnDamaged(const QString& path) {
    CliErr() << "plumo-cli: « " << path << " » est endommagé : seul ce qui a pu être lu est repris"
             << Qt::endl;
}

int RunRtf2Txt(const QStringList& args) {
    if (args.size() != 1) return CliFail(QStringLiteral("un fichier est attendu"));
    QByteArray bytes;
    if (!readNote(args[0], bytes)) return cannotRead(args[0]);
    CliOut() << RtfToPlainText(bytes);
    return 0;
}

int RunRtf2Html(const QStringList& args) {
    if (args.size() != 1) return CliFail(QStringLiteral("un fichier est attendu"));
    QByteArray bytes;
    if (!readNote(args[0], bytes)) return cannotRead(args[0]);
    QTextDocument doc;
    if (!RtfRead(bytes, doc)) warnDamaged(args[0]);
    CliOut() << doc.toHtml();
    return 0;
}

int RunRoundTrip(const QStringList& args) {
    if (args.size() != 2)
        return CliFail(QStringLiteral("un fichier source et un fichier cible sont attendus"));
    QByteArray bytes;
    if (!readNote(args[0], bytes)) return cannotRead(args[0]);
    QTextDocument doc;
    if (!RtfRead(bytes, doc)) warnDamaged(args[0]);
    if (!WriteFileAtomic(args[1], RtfWrite(doc)))
        return CliFail(QStringLiteral("impossible d'écrire « %1 »").arg(args[1]));
    return 0;
}

const CliRegistrar rtf2txt({QStringLiteral("rtf2txt"), QStringLiteral("FICHIER"),
                            QStringLiteral("affiche le texte d'une note (.rtf ou texte)"),
                            RunRtf2Txt});
const CliRegistrar rtf2html({QStringLiteral("rtf2html"), QStringLiteral("FICHIER"),
                             QStringLiteral("affiche une note en HTML, telle que l'éditeur la lit"),
                             RunRtf2Html});
const CliRegistrar rtfRoundTrip({QStringLiteral("rtf-roundtrip"), QStringLiteral("SOURCE CIBLE"),
                                 QStringLiteral("lit une note puis l'écrit en RTF"), RunRoundTrip});

} // namespace
