/*
 * Finds the target of a field instruction. The text after HYPERLINK is split into switches and
 * arguments, which are bare or quoted. The first plain argument becomes the address, and the
 * argument after \l becomes the anchor.
 */
#include "RtfFields.h"

QString RtfHyperlinkTarget(QStringView inst) {
    inst = inst.trimmed();
    if (!inst.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive)) return QString();
    inst = inst.mid(9);
    QString url, anchor;
    bool wantAnchor = false, skipArgument = false;
    qsizetype i = 0;
    const qsizetype n = inst.size();
    while (i < n) {
        const QChar c = inst[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == u'\\' && i + 1 < n && inst[i + 1].isLetter()) {
            const QChar sw = inst[i + 1].toLower();
            // A switch applies only to the argument right after it: \l marks the anchor, and \o,
            // \t and \m mark arguments that are discarded.
            wantAnchor = sw == u'l';
            skipArgument = sw == u'o' || sw == u't' || sw == u'm';
            i += 2;
            continue;
        }
        QString arg;
        if (c == u'"') {
            ++i;
            while (i < n && inst[i] != u'"') {
                if (inst[i] == u'\\' && i + 1 < n) ++i;
                arg += inst[i++];
            }
            ++i;
        } else {
            while (i < n && !inst[i].isSpace())
                arg += inst[i++];
        }
        if (wantAnchor)
            anchor = arg;
        else if (!skipArgument && url.isEmpty())
            url = arg;
        wantAnchor = skipArgument = false;
    }
    // Example: HYPERLINK "a.htm" \l "top" gives a.htm#top.
    if (!anchor.isEmpty()) url += u'#' + anchor;
    return url;
}
