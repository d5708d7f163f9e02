/*
 * Exercises reading and writing note files in a temporary home. A .cry name in any letter case, or
 * a protected notebook, makes the writer store the RTF in its CryEncode form, while other names
 * store it plain. The reader accepts either form under either name and leaves a loaded document
 * unmodified with no undo history. On failure the previous text is kept and a reason is given.
 * Read-only notes are refused and keep their bytes.
 */
#include "NoteFile.h"

#include "CryCodec.h"
#include "Rtf.h"
#include "TestHome.h"

#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Raw bytes of the RTF fixture, read from the shared test data folder rather than the temporary
// home.
QByteArray fixture() {
    return TestHome::readFile(TestHome::dataPath(QStringLiteral("editor/Puces.rtf")));
}

// The fixture as the editor holds it.
void loadFixture(QTextDocument& doc) {
    // ASSERT_TRUE can only return from this void helper, so a failed read does not by itself stop
    // the calling test.
    ASSERT_TRUE(RtfRead(fixture(), doc));
}

class NoteFile : public ::testing::Test {
protected:
    TestHome home;
    QString path(const QString& name) const { return home.path(QStringLiteral("Notes/") + name); }
    // Creates the Notes folder in the temporary home before each test, so every path() has an
    // existing parent directory.
    void SetUp() override { QDir().mkpath(home.path(QStringLiteral("Notes"))); }
};

} // namespace

TEST_F(NoteFile, TheExtensionChoosesTheFormWithoutRegardToCase) {
    QTextDocument doc;
    loadFixture(doc);
    // The expected clear bytes are what RtfWrite gives for the loaded fixture, so comparisons do
    // not depend on how the fixture file itself is written.
    const QByteArray clear = RtfWrite(doc);
    // Stored64 says whether the bytes on disk must be the CryEncode form; the last case shows a
    // protected notebook encodes even under a .rtf name.
    struct Case {
        const char* Name;
        bool NotebookProtected;
        bool Stored64;
    } cases[] = {
        {"Note.rtf", false, false}, {"Note.RTF", false, false}, {"Note.cry", false, true},
        {"Note.CRY", false, true},  {"Note.Cry", false, true},  {"Note.rtf", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + (c.NotebookProtected ? " in a protected notebook" : ""));
        const QString file = path(QString::fromLatin1(c.Name));
        // Note.rtf appears twice in the table, so whatever an earlier case wrote under the same
        // name is removed first.
        QFile::remove(file);
        // IsProtectedNote looks at the name only: for Note.rtf in a protected notebook it is false
        // even though the stored bytes are encoded.
        EXPECT_EQ(IsProtectedNote(file), QByteArray(c.Name).toLower().endsWith(".cry"));
        ASSERT_TRUE(WriteNoteFile(doc, file, c.NotebookProtected));
        const QByteArray stored = TestHome::readFile(file);
        EXPECT_EQ(stored, c.Stored64 ? CryEncode(clear) : clear);

        QTextDocument back;
        // Preset text shows that ReadNoteFile replaces the content instead of adding to it.
        back.setPlainText(QStringLiteral("ancienne note"));
        ASSERT_TRUE(ReadNoteFile(back, file));
        EXPECT_EQ(back.toPlainText(), doc.toPlainText());
        EXPECT_EQ(RtfWrite(back), clear); // formatting survives, bytes stable
        EXPECT_FALSE(back.isModified());
        EXPECT_FALSE(back.isUndoAvailable());
    }
}

TEST_F(NoteFile, ContentThatIsNoNoteReadsAsItCan) {
    struct Case {
        const char* Name;
        QByteArray Bytes;
        QString Text;
    } cases[] = {
        {"Vide.rtf", "", ""},
        {"Vide.cry", "", ""},
        {"Texte.rtf", "Liste des courses\r\nlait", "Liste des courses\nlait"},
        {"Accents.rtf", "caf\xe9 cr\xe8me", QStringLiteral("café crème")},
        // Clear RTF under a protected name, Base64 RTF under a plain one.
        {"Clair.cry", "{\\rtf1\\ansi texte clair\\par}", "texte clair\n"},
        {"Code.rtf", CryEncode("{\\rtf1\\ansi texte cod\\'e9\\par}"),
         QStringLiteral("texte codé\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString file =
            home.writeFile(QStringLiteral("Notes/") + QLatin1String(c.Name), c.Bytes);
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("ancienne note"));
        ASSERT_TRUE(ReadNoteFile(doc, file));
        // Both sides are trimmed because an RTF paragraph ends with a line break, as the expected
        // texts ending in \n show.
        EXPECT_EQ(doc.toPlainText().trimmed(), c.Text.trimmed());
    }
}

TEST_F(NoteFile, ProtectedReaderDecodesWhateverTheNameAndSkipsLineBreaks) {
    QTextDocument doc;
    loadFixture(doc);
    QByteArray wrapped = CryEncode(RtfWrite(doc));
    // Inserts CRLF after every 76 characters: starting at 76 and stepping by 78 skips the two
    // bytes just inserted, so every line of encoded text is 76 long.
    for (qsizetype i = 76; i < wrapped.size(); i += 78)
        wrapped.insert(i, "\r\n");
    // The .txt name shows ProtectedReader decodes without looking at the extension.
    const QString file = home.writeFile(QStringLiteral("Notes/Note.txt"), wrapped);
    QTextDocument back;
    ASSERT_TRUE(ProtectedReader(back, file));
    EXPECT_EQ(RtfWrite(back), RtfWrite(doc));
}

TEST_F(NoteFile, AMissingFileLeavesTheDocumentAsItWas) {
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("ancienne note"));
    EXPECT_FALSE(ReadNoteFile(doc, path(QStringLiteral("Absente.rtf"))));
    EXPECT_FALSE(ProtectedReader(doc, path(QStringLiteral("Absente.cry"))));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("ancienne note"));
}

TEST_F(NoteFile, AReadOnlyNoteIsNotReplacedUntilItIsWritableAgain) {
    QTextDocument doc;
    loadFixture(doc);
    for (const char* name : {"Lecture.rtf", "Lecture.CRY"}) {
        SCOPED_TRACE(name);
        const QString file =
            home.writeFile(QStringLiteral("Notes/") + QLatin1String(name), "{\\rtf1 ancien\\par}");
        // Read permission for owner and group only: both writers must fail and the old bytes must
        // stay.
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        EXPECT_TRUE(IsReadOnlyFile(file));
        EXPECT_FALSE(WriteNoteFile(doc, file, false));
        EXPECT_FALSE(WriteRtfNote(doc, file));
        EXPECT_EQ(TestHome::readFile(file), QByteArray("{\\rtf1 ancien\\par}"));

        // With owner write permission back, the same write goes through and reads back as the
        // fixture.
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_TRUE(WriteNoteFile(doc, file, false));
        QTextDocument back;
        ASSERT_TRUE(ReadNoteFile(back, file));
        EXPECT_EQ(back.toPlainText(), doc.toPlainText());
    }
    // Only the notes remain in the folder: no temporary file is left behind.
    EXPECT_EQ(QDir(home.path(QStringLiteral("Notes"))).entryList(QDir::Files).size(), 2);
}

// A note written encoded is read back, then exported with WriteRtfNote to another folder: the
// export is plain RTF containing the fixture's text, and the encoded source stays the same byte
// for byte.
TEST_F(NoteFile, ExportOfAProtectedNoteIsReadableRtf) {
    QTextDocument doc;
    loadFixture(doc);
    const QString cry = path(QStringLiteral("Secret.cry"));
    ASSERT_TRUE(ProtectedWriter(doc, cry));
    const QByteArray stored = TestHome::readFile(cry);

    QTextDocument shown;
    ASSERT_TRUE(ReadNoteFile(shown, cry));
    const QString exported = home.path(QStringLiteral("Export/Secret.rtf"));
    QDir().mkpath(home.path(QStringLiteral("Export")));
    ASSERT_TRUE(WriteRtfNote(shown, exported));

    const QByteArray bytes = TestHome::readFile(exported);
    EXPECT_TRUE(LooksLikeRtf(bytes));
    EXPECT_TRUE(RtfToPlainText(bytes).contains(QStringLiteral("rouge à l'été")));
    EXPECT_EQ(TestHome::readFile(cry), stored);
}

TEST_F(NoteFile, AFileThatCannotBeReadSaysWhyAndLeavesTheDocument) {
    const QString loop = path(QStringLiteral("Boucle.rtf"));
    ASSERT_TRUE(QFile::link(loop, loop)); // opening it fails, whoever runs the program
    const QString dead = path(QStringLiteral("Lien.rtf"));
    // A link to a file that is never created, so it dangles.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("Partie.rtf")), dead));
    // A regular file used below as if it were a folder, so a path under it reads as not existing.
    const QString inFile = home.writeFile(QStringLiteral("Notes/Simple.txt"), "x");
    const struct {
        QString File, Reason;
    } cases[] = {
        {path(QStringLiteral("Absente.rtf")), QStringLiteral("ce fichier n'existe pas (ou plus).")},
        {inFile + QStringLiteral("/Dessous.rtf"),
         QStringLiteral("ce fichier n'existe pas (ou plus).")},
        {home.path(QStringLiteral("Notes")), QStringLiteral("c'est un dossier, pas un fichier.")},
        {loop, QStringLiteral("ce lien ne mène à aucun fichier.")},
        {dead, QStringLiteral("ce lien ne mène à aucun fichier.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File.toStdString());
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("ancienne note"));
        QString error;
        EXPECT_FALSE(ReadNoteFile(doc, c.File, &error));
        EXPECT_EQ(error, c.Reason);
        EXPECT_EQ(doc.toPlainText(), QStringLiteral("ancienne note"));
    }
}
