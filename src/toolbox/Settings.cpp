/*
 * Reads and writes INI entries by loading the whole file as lines through ReadTextLines, editing
 * the list and writing it back with WriteTextLines. FindSection finds the line range of a section
 * and FindKey the first matching entry within it; both compare names without regard to case. The
 * Ini* functions work on IniFileName(), which SetIniFileName can point at another file, and the
 * typed readers and writers turn integers and booleans into and out of text.
 */
#include "Settings.h"

#include "ProgramFolders.h"
#include "TextCodec.h"
#include "TextUtils.h"

#include <QFileInfo>

namespace {

// Empty means the default name beside the program.
QString g_iniFileName;

// "[Name]" gives Name; false for any other line.
bool SectionOf(const QString& line, QString& name) {
    const QString t = line.trimmed();
    if (!t.startsWith(u'[')) return false;
    const qsizetype end = t.indexOf(u']');
    if (end < 0) return false;
    // "[ Fonts ] x" gives "Fonts"; text after the first ']' is ignored.
    name = t.mid(1, end - 1).trimmed();
    return true;
}

// "Key=Value" gives both trimmed; comments and other lines give false.
bool EntryOf(const QString& line, QString& key, QString& value) {
    const QString t = line.trimmed();
    if (t.startsWith(u';')) return false;
    const qsizetype eq = t.indexOf(u'=');
    // A line without '=' or with nothing before it ("=x") is no entry.
    if (eq <= 0) return false;
    key = t.left(eq).trimmed();
    value = t.mid(eq + 1).trimmed();
    return true;
}

// Lines [first, end) of the section, first being the line after its header; -1 when the
// section is missing. The first section of the name counts, as on Windows.
void FindSection(const QStringList& lines, const QString& section, int& first, int& end) {
    first = -1;
    end = -1;
    QString name;
    for (int i = 0; i < lines.size(); ++i) {
        if (!SectionOf(lines[i], name)) continue;
        // The header after the found section ends it; later sections of the same name are never
        // searched.
        if (first >= 0) {
            end = i;
            return;
        }
        if (SameTextLu(name, section)) first = i + 1;
    }
    // The section runs to the end of the file.
    if (first >= 0) end = int(lines.size());
}

// Index of the first entry of Key in [first, end), with its value stored when Value is given; -1
// when there is none.
int FindKey(const QStringList& lines, int first, int end, const QString& key, QString* value) {
    QString k;
    QString v;
    for (int i = first; i < end; ++i) {
        if (EntryOf(lines[i], k, v) && SameTextLu(k, key)) {
            if (value) *value = v;
            return i;
        }
    }
    return -1;
}

bool HasLineBreak(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

// A ']' in the section would cut its name short; a key with '=' would split elsewhere when read
// back, one starting with '[' would read as a header and one with ';' as a comment.
bool ValidEntry(const QString& section, const QString& key, const QString& value) {
    const QString k = key.trimmed();
    return !IsBlank(section) && !section.contains(u']') && !HasLineBreak(section) && !k.isEmpty() &&
           !k.contains(u'=') && !k.startsWith(u'[') && !k.startsWith(u';') && !HasLineBreak(k) &&
           !HasLineBreak(value);
}

// Decimal, or hexadecimal written "$FF" or "0xFF".
bool ParseInt(const QString& text, int& out) {
    QString t = text.trimmed();
    bool ok = false;
    int v = 0;
    if (t.startsWith(u'$'))
        v = t.mid(1).toInt(&ok, 16);
    else if (t.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))
        v = t.mid(2).toInt(&ok, 16);
    else
        v = t.toInt(&ok, 10);
    // On failure Out keeps its value, which is how IniReadInt keeps its default.
    if (ok) out = v;
    return ok;
}

} // namespace

QString IniFileName() {
    // Computed on each call when unset, so a change of the program folder is followed.
    if (!g_iniFileName.isEmpty()) return g_iniFileName;
    return ProgramDir() + ProgramName() + QStringLiteral(".Ini");
}

void SetIniFileName(const QString& name) {
    g_iniFileName = IsBlank(name) ? QString() : name;
}

QString IniFileReadString(const QString& fileName, const QString& section, const QString& key,
                          const QString& defaultValue) {
    QStringList lines;
    if (!ReadTextLines(fileName, lines)) return defaultValue;
    int first;
    int end;
    FindSection(lines, section.trimmed(), first, end);
    if (first < 0) return defaultValue;
    QString value;
    if (FindKey(lines, first, end, key.trimmed(), &value) < 0) return defaultValue;
    return value;
}

bool IniFileWriteString(const QString& fileName, const QString& section, const QString& key,
                        const QString& value) {
    if (!ValidEntry(section, key, value)) return false;
    QStringList lines;
    // A missing file starts empty; an existing file that cannot be read is not written, so its
    // content is not replaced by this single entry.
    if (QFileInfo::exists(fileName) && !ReadTextLines(fileName, lines)) return false;
    const QString s = section.trimmed();
    const QString k = key.trimmed();
    const QString v = value.trimmed();
    int first;
    int end;
    FindSection(lines, s, first, end);
    if (first < 0) {
        lines.append(u'[' + s + u']');
        lines.append(k + u'=' + v);
    } else {
        QString old;
        const int at = FindKey(lines, first, end, k, &old);
        if (at >= 0) {
            // An unchanged value leaves the file untouched.
            if (old == v) return true;
            QString oldKey;
            // The stored key's own spelling is kept: "FontSize = 10" written as "fontsize" with 12
            // becomes "FontSize=12".
            EntryOf(lines[at], oldKey, old);
            lines[at] = oldKey + u'=' + v;
        } else {
            // After the section's last entry, so blank lines before the next section stay.
            int insert = end;
            // For "[A]", "x=1", "", "[B]", end is 3; the blank line at 2 moves insert back to 2,
            // so the new entry goes after "x=1" and the blank stays before "[B]".
            while (insert > first && lines[insert - 1].trimmed().isEmpty())
                --insert;
            lines.insert(insert, k + u'=' + v);
        }
    }
    return WriteTextLines(fileName, lines);
}

QString IniReadString(const QString& section, const QString& key, const QString& defaultValue) {
    return IniFileReadString(IniFileName(), section, key, defaultValue);
}

bool IniReadBool(const QString& section, const QString& key, bool defaultValue) {
    // "yes" or any other text that is no integer gives the default, mapped through 1 or 0.
    return IniReadInt(section, key, defaultValue ? 1 : 0) != 0;
}

int IniReadInt(const QString& section, const QString& key, int defaultValue) {
    int value = defaultValue;
    ParseInt(IniReadString(section, key, QString()), value);
    return value;
}

bool IniWriteString(const QString& section, const QString& key, const QString& value) {
    return IniFileWriteString(IniFileName(), section, key, value);
}

bool IniWriteBool(const QString& section, const QString& key, bool value) {
    return IniWriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniWriteInt(const QString& section, const QString& key, int value) {
    return IniWriteString(section, key, QString::number(value));
}
