// The notebook chosen at start-up, the settings it leaves, and the close settings.
#include "AppBase.h"
#include "MainSettings.h"
#include "Settings.h"
#include "StoreLayout.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
// Section of the ini store that holds every setting these tests write and check.
const QString App = QStringLiteral("Application");

// Returns one key of the Application section as text, so each case can check what the start-up
// choice or the close left in Base, DefBase and DefNote.
QString Setting(const QString& key) {
    return IniReadString(App, key);
}

class StartupChoiceTest : public ::testing::Test {
protected:
    TestHome home;
    void SetUp() override {
        // If the temporary home could not be made, the fixture stops here so that no notebook is
        // written elsewhere.
        ASSERT_TRUE(home.isValid());
        QDir().mkpath(home.path(QStringLiteral("Bases")));
        MakeNotebook(home, QStringLiteral("Alpha"), {{"Chap", "One", "a"}, {"Chap", "Two", "b"}});
        MakeNotebook(home, QStringLiteral("Beta"), {{"Chap", "One", "c"}});
        MakeNotebook(home, QStringLiteral("Secret"), {{"Chap", "Hidden", "s", ".cry"}}, true);
    }
};
} // namespace

// Bases is wiped and made again, so the start finds no notebook at all; only the manual package is
// then put in place.
TEST_F(StartupChoiceTest, FirstStartInstallsAndOpensTheManualOnce) {
    QDir(home.path(QStringLiteral("Bases"))).removeRecursively();
    QDir().mkpath(home.path(QStringLiteral("Bases")));
    ASSERT_TRUE(InstallManualPackage(home));

    // With no password, the first start is expected to unpack the manual into Bases/User Manual,
    // choose it, and set FirstInstall to 1 and Help to 7.
    const TStartupChoice first = ChooseStartNotebook(false);
    EXPECT_EQ(first.Base, QStringLiteral("User Manual"));
    EXPECT_TRUE(first.ManualInstalled);
    EXPECT_TRUE(QFileInfo::exists(home.path(QStringLiteral("Bases/User Manual/Bks.txt"))));
    EXPECT_EQ(IniReadInt(App, QStringLiteral("FirstInstall"), 0), 1);
    EXPECT_EQ(IniReadInt(App, QStringLiteral("Help"), 0), 7);

    // The user removed the manual: an empty base at the next start stays empty.
    QDir(home.path(QStringLiteral("Bases/User Manual"))).removeRecursively();
    // Once the manual is deleted, the next start neither installs it again nor picks another
    // notebook: Base stays empty and ManualInstalled is false, so the installation happens only
    // once.
    const TStartupChoice second = ChooseStartNotebook(false);
    EXPECT_TRUE(second.Base.isEmpty());
    EXPECT_FALSE(second.ManualInstalled);
}

// Each case writes Base, DefBase and DefNote, makes the choice with or without a password, and
// then checks the notebook chosen and all three keys; an empty expected key means the choice
// cleared it.
TEST_F(StartupChoiceTest, ChoiceAndClearedKeys) {
    struct Case {
        const char* what;
        bool password;
        QString base, defBase, defNote;
        QString chosen, baseKey, defBaseKey, defNoteKey;
    };
    // When nothing valid is left, Alpha is chosen as the first notebook that has an order file. A
    // protected notebook is dropped as default, skipped as the last notebook when a password is
    // set, and otherwise reopened without its .cry note. Paths that climb out with .. are refused.
    const QList<Case> cases = {
        {"last notebook reopened with its note", false, "Beta", "", "Chap\\One.rtf", "Beta", "Beta",
         "", "Chap\\One.rtf"},
        {"either separator", false, "Alpha", "", "Chap/Two.rtf", "Alpha", "Alpha", "",
         "Chap/Two.rtf"},
        {"default notebook wins", false, "Beta", "Alpha", "Chap\\One.rtf", "Alpha", "Beta", "Alpha",
         "Chap\\One.rtf"},
        {"protected default notebook forgotten", false, "Beta", "Secret", "", "Beta", "Beta", "",
         ""},
        {"protected last notebook skipped with a password", true, "Secret", "", "Chap\\Hidden.cry",
         "Alpha", "", "", ""},
        {"protected last notebook reopened without password, not its protected note", false,
         "Secret", "", "Chap\\Hidden.cry", "Secret", "Secret", "", ""},
        {"missing notebook forgotten", false, "Gone", "Gone", "Chap\\One.rtf", "Alpha", "", "", ""},
        {"missing note forgotten", false, "Alpha", "", "Chap\\Three.rtf", "Alpha", "Alpha", "", ""},
        {"note outside the notebook refused", false, "Alpha", "", "..\\Beta\\Chap\\One.rtf",
         "Alpha", "Alpha", "", ""},
        {"notebook name leading outside refused", false, "../Alpha", "", "", "Alpha", "", "", ""},
    };
    // The cases share one home, so each pass rewrites the keys it reads before it calls
    // ChooseStartNotebook.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(IniWriteString(App, QStringLiteral("SkinMask"), QString()));
        // A password is defined only for the password case, and the same flag is passed to the
        // choice.
        if (c.password) DefinePassword(QStringLiteral("Clé"));
        SetStartSettings(c.base, c.defBase, c.defNote);
        const TStartupChoice choice = ChooseStartNotebook(c.password);
        EXPECT_EQ(choice.Base, c.chosen);
        EXPECT_EQ(Setting(QStringLiteral("Base")), c.baseKey);
        EXPECT_EQ(Setting(QStringLiteral("DefBase")), c.defBaseKey);
        EXPECT_EQ(Setting(QStringLiteral("DefNote")), c.defNoteKey);
    }
}

// After the removals, Bases holds Aaa (built without an order file), Secret and Zulu. Without a
// password, the first notebook with an order file in sort order is Secret; with a password, Secret
// is skipped and Zulu follows.
TEST_F(StartupChoiceTest, FirstNotebookFoundNeedsAnOrderFile) {
    // "Aaa" sorts first but has no order file; with a password "Secret" is skipped too.
    MakeNotebook(home, QStringLiteral("Aaa"), {{"Chap", "One", "x"}}, false, false);
    QDir(home.path(QStringLiteral("Bases/Alpha"))).removeRecursively();
    QDir(home.path(QStringLiteral("Bases/Beta"))).removeRecursively();
    MakeNotebook(home, QStringLiteral("Zulu"), {{"Chap", "One", "z"}});
    // With no last notebook set, the choice falls back to scanning Bases.
    SetStartSettings(QString());
    EXPECT_EQ(ChooseStartNotebook(false).Base, QStringLiteral("Secret"));
    EXPECT_EQ(ChooseStartNotebook(true).Base, QStringLiteral("Zulu"));
}

// Each case closes on a notebook with a focused note. Base is expected to take the notebook's name
// and DefNote the note in backslash form. DefNote stays empty for a protected note or an empty
// tree. A protected notebook closed while a password is set leaves both keys as they were.
TEST_F(StartupChoiceTest, CloseSettings) {
    const TNoteKey plain{QStringLiteral("Chap"), QStringLiteral("One"), QStringLiteral(".rtf")};
    // The extension is in upper case, and a note with it is still not remembered, so the
    // protected-note check ignores case.
    const TNoteKey cry{QStringLiteral("Chap"), QStringLiteral("Hidden"), QStringLiteral(".CRY")};
    struct Case {
        const char* what;
        QString notebook;
        bool notebookProtected, password;
        TNoteKey focused;
        QString base, defNote;
    };
    const QList<Case> cases = {
        {"plain note", "Alpha", false, false, plain, "Alpha", "Chap\\One.rtf"},
        {"protected note shown", "Alpha", false, true, cry, "Alpha", ""},
        {"empty tree", "Beta", false, false, {}, "Beta", ""},
        {"protected notebook without password", "Secret", true, false, cry, "Secret", ""},
        {"protected notebook with a password keeps the keys", "Secret", true, true, plain, "Before",
         "Before\\Note.rtf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The keys are reset to known values at every pass, so the last case can tell that they
        // were left untouched.
        SetStartSettings(QStringLiteral("Before"), QString(), QStringLiteral("Before\\Note.rtf"));
        EXPECT_TRUE(WriteCloseSettings(c.notebook, c.notebookProtected, c.password, c.focused));
        EXPECT_EQ(Setting(QStringLiteral("Base")), c.base);
        EXPECT_EQ(Setting(QStringLiteral("DefNote")), c.defNote);
    }
}

// ParseDefNote accepts exactly one chapter, a separator (either slash), a non-empty name and an
// extension, which starts at the last dot: "v1.2.cry" gives the name v1.2. It rejects an empty
// string, a missing chapter, two levels, .., an empty name and a missing extension. DefNoteValue
// writes the key back with a backslash.
TEST(DefNoteTest, ParsesOnlyANoteInsideAChapter) {
    EXPECT_EQ(ParseDefNote(QStringLiteral("Chap\\Note 1.rtf")),
              (TNoteKey{QStringLiteral("Chap"), QStringLiteral("Note 1"), QStringLiteral(".rtf")}));
    EXPECT_EQ(ParseDefNote(QStringLiteral("Chap/v1.2.cry")),
              (TNoteKey{QStringLiteral("Chap"), QStringLiteral("v1.2"), QStringLiteral(".cry")}));
    for (const char* bad : {"", "Note.rtf", "A\\B\\C.rtf", "..\\x.rtf", "Chap\\.rtf", "Chap\\Note"})
        EXPECT_TRUE(ParseDefNote(QString::fromUtf8(bad)).IsEmpty()) << bad;
    EXPECT_EQ(DefNoteValue(ParseDefNote(QStringLiteral("Chap/N.rtf"))),
              QStringLiteral("Chap\\N.rtf"));
}
