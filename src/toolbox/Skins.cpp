/*
 * Finds, checks and chooses skin files, style sheets with the extension .skn. SkinSheetParses
 * removes comments and walks the text as a sequence of "selectors { body }" rules, BodyParses
 * splits each body into declarations and DeclarationParses checks the shape of each one. ReadSkin
 * combines the existence check, the read and the parse into one TSkinError, and SkinErrorMessage
 * turns it into text. The chosen skin is kept as a path under Application/SkinFile in the settings
 * file, with Aqua.skn in the skins folder when none is stored.
 */
#include "Skins.h"

#include "Settings.h"
#include "TextCodec.h"
#include "TextUtils.h"
#include "Toolbox_Texts.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
const QString Section = QStringLiteral("Application");
const QString Key = QStringLiteral("SkinFile");

// Removes /* ... */ comments; false when one is left open.
bool StripComments(const QString& text, QString& out) {
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == u'/' && i + 1 < text.size() && text[i + 1] == u'*') {
            const qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
            if (end < 0) return false;
            out += u' ';
            i = end + 2;
        } else {
            out += text[i++];
        }
    }
    return true;
}

// "name: value" with a property name of letters, digits and dashes and a value.
bool DeclarationParses(const QString& declaration) {
    // "color: red" matches; "color:" has no value and "1x: y" starts with a digit, so both fail.
    static const QRegularExpression shape(
        QStringLiteral(R"(^\s*[A-Za-z-][A-Za-z0-9-]*\s*:\s*\S[^{}]*$)"));
    return shape.match(declaration).hasMatch();
}

// Splits a block's body at the semicolons outside quotes and parentheses.
bool BodyParses(const QString& body) {
    QString current;
    QChar quote;
    int depth = 0;
    auto flush = [&current]() {
        const bool ok = current.trimmed().isEmpty() || DeclarationParses(current);
        current.clear();
        return ok;
    };
    for (const QChar c : body) {
        // Inside quotes only the same quote mark counts; brackets and semicolons are text.
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            // A ')' without its '(' fails at once.
            if (--depth < 0) return false;
        } else if (c == u';' && depth == 0) {
            if (!flush()) return false;
            // The semicolon is not carried into the next declaration.
            continue;
        }
        current += c;
    }
    // The last declaration, which needs no closing semicolon, is checked here.
    return quote.isNull() && depth == 0 && flush();
}
} // namespace

QStringList ListSkins(const QString& dir) {
    QDir folder(dir);
    if (!folder.exists()) return {};
    const QFileInfoList files =
        folder.entryInfoList({QStringLiteral("*.skn")}, QDir::Files | QDir::Readable | QDir::Hidden,
                             QDir::Name | QDir::IgnoreCase);
    QStringList paths;
    for (const QFileInfo& f : files)
        paths << f.absoluteFilePath();
    return paths;
}

bool SkinSheetParses(const QString& sheet) {
    QString text;
    if (!StripComments(sheet, text)) return false;
    int rules = 0;
    qsizetype i = 0;
    while (true) {
        const qsizetype open = text.indexOf(u'{', i);
        const QString selectors = text.mid(i, open < 0 ? -1 : open - i);
        // Text after the last rule must be blank, and at least one rule is needed, so an empty
        // sheet fails.
        if (open < 0) return selectors.trimmed().isEmpty() && rules > 0;
        // "a; b {" fails, as does a '}' before any '{'.
        if (selectors.trimmed().isEmpty() || selectors.contains(u'}') || selectors.contains(u';'))
            return false;
        const qsizetype close = text.indexOf(u'}', open + 1);
        if (close < 0) return false;
        const QString body = text.mid(open + 1, close - open - 1);
        // A '{' inside a body fails the sheet: rules do not nest.
        if (body.contains(u'{') || !BodyParses(body)) return false;
        ++rules;
        i = close + 1;
    }
}

TSkinError ReadSkin(const QString& path, QString& sheet) {
    // A folder of that name counts as missing.
    if (!QFileInfo(path).isFile()) return TSkinError::Missing;
    QString text;
    if (!ReadTextFile(path, text)) return TSkinError::Unreadable;
    if (!SkinSheetParses(text)) return TSkinError::Invalid;
    sheet = text;
    return TSkinError::None;
}

QString SkinErrorMessage(const QString& path, TSkinError error) {
    // Missing and Unreadable have their own texts; any other value takes the Invalid text.
    const char16_t* text = error == TSkinError::Missing      ? ToolboxTexts::SkinMissing
                           : error == TSkinError::Unreadable ? ToolboxTexts::SkinUnreadable
                                                             : ToolboxTexts::SkinInvalid;
    return FormatParams(QString::fromUtf16(text), QDir::toNativeSeparators(path));
}

QString DefaultSkinFile(const QString& skinsDir) {
    return QDir(skinsDir).filePath(QStringLiteral("Aqua.skn"));
}

QString StoredSkinFile(const QString& skinsDir, bool* stored) {
    const QString value = IniReadString(Section, Key, QString()).trimmed();
    // Stored tells whether the settings held a path at all.
    if (stored) *stored = !value.isEmpty();
    if (value.isEmpty()) return DefaultSkinFile(skinsDir);
    // A program folder that moved (or a path written on another system): the skin of the
    // same name in the skins folder.
    if (!QFileInfo::exists(value)) {
        // "C:\Skins\Aqua.skn" or "/old/AppSkins/Aqua.skn" gives "Aqua.skn"; a path ending in a
        // separator gives an empty name.
        const QString name = value.section(QRegularExpression(QStringLiteral(R"([/\\])")), -1);
        const QString here = QDir(skinsDir).filePath(name);
        if (!name.isEmpty() && QFileInfo(here).isFile()) return here;
    }
    // A stored path that exists nowhere is still returned, and ReadSkin then reports it as
    // Missing.
    return value;
}

bool StoreSkinFile(const QString& path) {
    // The path is stored as given; false when the settings file cannot be written.
    return IniWriteString(Section, Key, path);
}
