/*
 * Test helpers that lay out notebooks inside a TestHome and read back what the program wrote.
 * MakeNotebook writes each note as one-paragraph RTF, encoded with CryEncode for a .cry extension,
 * followed by an order file that lists the notes in the order given. NoteFileText and OrderLines
 * read through the program's own readers, so tests compare against what the program itself would
 * load.
 */
#include "AppBase.h"

#include "CryCodec.h"
#include "FastMdpHashes.h"
#include "MdpCode.h"
#include "NoteFile.h"
#include "OrderFile.h"
#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <gtest/gtest.h>

QByteArray NoteRtf(const QString& text) {
    QByteArray rtf("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ");
    for (const QChar c : text) {
        if (c.unicode() < 128)
            rtf += char(c.unicode());
        else
            rtf += "\\u" + QByteArray::number(c.unicode()) + '?';
    }
    return rtf + "\\par}";
}

QString NotePath(const TestHome& home, const QString& notebook, const TNoteSpec& note) {
    return home.path(
        QStringLiteral("Bases/%1/%2/%3%4").arg(notebook, note.Chapter, note.Page, note.Ext));
}

QString MakeNotebook(const TestHome& home, const QString& name, const QList<TNoteSpec>& notes,
                     bool isProtected, bool writeOrder) {
    const QString dir = home.path(QStringLiteral("Bases/%1/").arg(name));
    QDir().mkpath(dir);
    QStringList lines{OrderHeader};
    for (const TNoteSpec& note : notes) {
        const QByteArray rtf = NoteRtf(note.Text);
        // The extension is compared without case, so ".CRY" is written encoded too.
        const bool cry = note.Ext.compare(QStringLiteral(".cry"), Qt::CaseInsensitive) == 0;
        home.writeFile(
            QStringLiteral("Bases/%1/%2/%3%4").arg(name, note.Chapter, note.Page, note.Ext),
            cry ? CryEncode(rtf) : rtf);
        lines << OrderLine(note.Chapter, note.Page, note.Ext);
    }
    // An empty Bkp.Txt is written as the notebook's protection marker.
    if (isProtected) home.writeFile(QStringLiteral("Bases/%1/Bkp.Txt").arg(name), QByteArray());
    if (writeOrder) {
        // The header comes first, then one line per note, in the order of the list.
        EXPECT_TRUE(WriteOrderLines(dir + QStringLiteral("Bks.txt"), lines));
    }
    return dir;
}

QString NoteFileText(const QString& path) {
    QTextDocument doc;
    if (!ReadNoteFile(doc, path)) return QString();
    return doc.toPlainText();
}

QStringList OrderLines(const TestHome& home, const QString& notebook) {
    QStringList lines;
    ReadOrderLines(home.path(QStringLiteral("Bases/%1/Bks.txt").arg(notebook)), lines);
    // The first line is the order file's header, so it is dropped; a missing or empty file gives
    // an empty list.
    if (!lines.isEmpty()) lines.removeFirst();
    return lines;
}

bool InstallManualPackage(const TestHome& home) {
    const QString target = home.path(QStringLiteral("Manual/Manual.zip"));
    QDir().mkpath(home.path(QStringLiteral("Manual")));
    // QFile::copy does not overwrite, so this fails if the manual package is already in place.
    return QFile::copy(QStringLiteral(PLUMO_MANUAL_ZIP), target);
}

void SetStartSettings(const QString& base, const QString& defBase, const QString& defNote) {
    const QString app = QStringLiteral("Application");
    EXPECT_TRUE(IniWriteString(app, QStringLiteral("Base"), base));
    EXPECT_TRUE(IniWriteString(app, QStringLiteral("DefBase"), defBase));
    EXPECT_TRUE(IniWriteString(app, QStringLiteral("DefNote"), defNote));
}

void DefinePassword(const QString& password) {
    // The program checks a hash with the count it holds, so a quick one serves every test.
    TFastMdpHashes fast;
    TMdpCode code;
    code.Set(password);
}
