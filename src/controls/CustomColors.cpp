/*
 * Reads and writes the custom colour file line by line through ReadTextLines and WriteTextLines.
 * slotName gives each line its key and hexOf its value. AddCustomColorFirst reorders the raw
 * values without parsing them. The two converters map between the stored byte order (red in the
 * low byte) and QColor.
 */
#include "CustomColors.h"

#include "ProgramFolders.h"
#include "TextCodec.h"

#include <QFileInfo>

namespace {
QString slotName(int slot) {
    // Slot 0 gives "ColorA", slot 15 gives "ColorP".
    return QStringLiteral("Color") + QChar(u'A' + slot);
}

QString hexOf(quint32 color) {
    // Only the exact value 0xFFFFFFFF counts as empty. Otherwise the top byte is dropped and the
    // rest padded to six upper-case digits: 0xAB gives "0000AB".
    if (color == EmptyCustomColor) return QStringLiteral("FFFFFFFF");
    return QString::number(color & 0xFFFFFF, 16).toUpper().rightJustified(6, u'0');
}
} // namespace

QString CustomColorsFile() {
    return ProgramDir() + QStringLiteral("CustomColors.Txt");
}

bool ReadCustomColors(const QString& path, QList<quint32>& colors) {
    colors = QList<quint32>(CustomColorCount, EmptyCustomColor);
    QStringList lines;
    if (!QFileInfo::exists(path) || !ReadTextLines(path, lines)) return false;
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) continue;
        const QString name = line.left(eq).trimmed();
        // Exactly six characters, so "Color" followed by a single letter, in any case: "colorc"
        // gives slot 2.
        if (name.size() != 6 || !name.startsWith(QStringLiteral("Color"), Qt::CaseInsensitive))
            continue;
        const int slot = name.at(5).toUpper().unicode() - u'A';
        if (slot < 0 || slot >= CustomColorCount) continue;
        bool ok = false;
        // At most eight hex characters are read. A value that does not parse leaves the slot
        // empty.
        const quint32 value = line.mid(eq + 1).trimmed().left(8).toUInt(&ok, 16);
        if (ok) colors[slot] = value;
    }
    return true;
}

bool WriteCustomColors(const QString& path, const QList<quint32>& colors) {
    QStringList lines;
    for (int slot = 0; slot < CustomColorCount; ++slot)
        lines << slotName(slot) + u'=' + hexOf(colors.value(slot, EmptyCustomColor));
    return WriteTextLines(path, lines);
}

bool AddCustomColorFirst(const QString& path, quint32 color) {
    // Entries are kept as the text after "=", as the file holds them.
    QStringList entries;
    QStringList lines;
    if (QFileInfo::exists(path) && ReadTextLines(path, lines))
        for (const QString& line : lines) {
            const qsizetype eq = line.indexOf(u'=');
            // A line without "=" is kept whole, cut to eight characters. Entries stay text, so
            // only an identical upper-case spelling is removed below.
            entries << (eq < 0 ? line : line.mid(eq + 1)).left(8);
        }
    // Masking the top byte means even 0xFFFFFFFF is written as "FFFFFF" here.
    const QString value = hexOf(color & 0xFFFFFF);
    entries.removeAll(value);
    entries.prepend(value);
    QStringList out;
    for (int slot = 0; slot < CustomColorCount; ++slot)
        out << slotName(slot) + u'=' +
                   (slot < entries.size() ? entries[slot] : QStringLiteral("FFFFFFFF"));
    return WriteTextLines(path, out);
}

QColor ColorOfStored(quint32 value) {
    // The low byte is red: the stored value 0x0000FF gives pure red.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

quint32 StoredOfColor(const QColor& color) {
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}
