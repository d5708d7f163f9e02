// The main window driven headless: start-up choices, the close, the notebook list, the tree,
// the editor's write-back and the commands it offers.
#include "App_Texts.h"
#include "CtrlMdp_Frm.h"
#include "Dialogs.h"
#include "Help_Frm.h"
#include "LuThreadTimer.h"
#include "MainFixture.h"
#include "MainStatusBar.h"
#include "NoteEditor.h"
#include "NoteRescue.h"
#include "OrderFile.h"
#include "PanelLu.h"
#include "ProgramFolders.h"
#include "Settings.h"
#include "SizePanelLu.h"
#include "StoreLayout.h"
#include "Tmpfs.h"
#include "dxDBGridLu.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSet>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {
// The settings section that every Setting and IniRead call in these tests reads.
const QString App = QStringLiteral("Application");
const QString Pass = QStringLiteral("Clé");

// Reads a string key from the Application section, for example "Base" or "DefNote".
QString Setting(const QString& key) {
    return IniReadString(App, key);
}

class MainWindowTest : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        // Alpha has the note A/Clef with a .cry extension, which the tests treat as protected, and
        // the chapter Été, which has an accented name.
        MakeNotebook(home, QStringLiteral("Alpha"),
                     {{"A", "Un", "texte un"},
                      {"A", "Deux", "texte deux"},
                      {"A", "Clef", "secret alpha", ".cry"},
                      {"Été", "Trois", "texte trois"}});
        MakeNotebook(home, QStringLiteral("Beta"), {{"B", "Quatre", "texte quatre"}});
        // The trailing true makes Secret the notebook that the tests expect to ask for the
        // password before it opens.
        MakeNotebook(home, QStringLiteral("Secret"), {{"S", "Caché", "très secret", ".cry"}}, true);
    }

    QString note(const QString& notebook, const QString& chapter, const QString& page,
                 const QString& ext = QStringLiteral(".rtf")) {
        // The path of a note file in the temporary home, with .rtf as the default extension.
        return NotePath(home, notebook, {chapter, page, QString(), ext});
    }
    QString pageShown() const {
        // The page name is read from the widget placed on the page toolbar for Dxb_Page; if there
        // is no such label, the result is an empty string.
        const auto* label = qobject_cast<QLabel*>(main->Mnu_Pg->widgetForAction(main->Dxb_Page));
        return label ? label->text() : QString();
    }
    bool ctrlKey(Qt::Key key) {
        // Always returns true; the click goes to the editor, where the shortcuts being tested
        // apply.
        QTest::keyClick(main->Chp_Rtf, key, Qt::ControlModifier);
        return true;
    }
};
} // namespace

TEST_F(MainWindowTest, FirstStartOpensTheManual) {
    // Without Bases there is no notebook to reopen, so the start has to fall back on the installed
    // manual package.
    QDir(home.path(QStringLiteral("Bases"))).removeRecursively();
    ASSERT_TRUE(InstallManualPackage(home));
    start();
    EXPECT_EQ(main->CurrentNotebook, QStringLiteral("User Manual"));
    EXPECT_TRUE(main->Pan_Text->isVisible());
    EXPECT_FALSE(editorText().trimmed().isEmpty());
    // The first start records FirstInstall as 1, so later starts do not open the manual again.
    EXPECT_EQ(IniReadInt(App, QStringLiteral("FirstInstall"), 0), 1);
}

TEST_F(MainWindowTest, StartChoices) {
    struct Case {
        const char* what;
        bool password;
        QString base, defBase, defNote;
        QString notebook, page;
    };
    // base is the last notebook, defBase the default notebook and defNote the last note; a missing
    // note falls back to the first note "Un", and a protected last notebook falls back to Alpha.
    const QList<Case> cases = {
        {"last note reopened", false, "Alpha", "", "Été\\Trois.rtf", "Alpha", "Trois"},
        {"default notebook wins", false, "Alpha", "Beta", "", "Beta", "Quatre"},
        {"missing note: first note", false, "Alpha", "", "A\\Disparue.rtf", "Alpha", "Un"},
        {"protected last notebook skipped", true, "Secret", "", "S\\Caché.cry", "Alpha", "Un"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SkinMask is emptied on every round so that each start runs under the same settings.
        EXPECT_TRUE(IniWriteString(App, QStringLiteral("SkinMask"), QString()));
        // The password is defined only for the protected case; it stays defined for any case
        // listed after it.
        if (c.password) DefinePassword(Pass);
        SetStartSettings(c.base, c.defBase, c.defNote);
        start();
        EXPECT_EQ(main->CurrentNotebook, c.notebook);
        EXPECT_EQ(pageShown(), c.page);
        // No start choice may ask for the password: a protected notebook is skipped, not opened.
        EXPECT_FALSE(dialogsShown().contains(QStringLiteral("TFrm_CtrlMdp")));
        closeMain();
    }
}

TEST_F(MainWindowTest, CloseWritesTheSettingsAndTheOrderFile) {
    SetStartSettings(QStringLiteral("Beta"));
    start();
    selectNotebook(QStringLiteral("Alpha"));
    selectNote(QStringLiteral("Été"), QStringLiteral("Trois"));
    // The order file rewritten by another program since it was read: not written over from
    // the table, but reconciled with the note files (its order kept, the others appended).
    const QStringList lines = OrderLines(home, QStringLiteral("Alpha"));
    // Keeps only the header and the last line, as if another program had rewritten the file after
    // it was read.
    ASSERT_TRUE(WriteOrderLines(home.path(QStringLiteral("Bases/Alpha/Bks.txt")),
                                {QStringLiteral("Book;Page;Ext"), lines.last()}));
    closeMain();
    EXPECT_EQ(Setting(QStringLiteral("Base")), QStringLiteral("Alpha"));
    EXPECT_EQ(Setting(QStringLiteral("DefNote")), QStringLiteral("Été\\Trois.rtf"));
    const QStringList after = OrderLines(home, QStringLiteral("Alpha"));
    // The kept line stays first and the set of lines is unchanged, so the dropped lines come back
    // appended and none is lost or doubled.
    EXPECT_EQ(after.value(0), lines.last());
    EXPECT_EQ(QSet<QString>(after.begin(), after.end()), QSet<QString>(lines.begin(), lines.end()));

    // A protected note shown is not reopened at the next start.
    start();
    selectNote(QStringLiteral("A"), QStringLiteral("Clef"));
    EXPECT_EQ(pageShown(), QStringLiteral("Clef"));
    closeMain();
    // The protected note shown at the close leaves DefNote empty.
    EXPECT_EQ(Setting(QStringLiteral("DefNote")), QString());

    // With a password, an open protected notebook leaves the keys as they were.
    DefinePassword(Pass);
    start();
    // The answer is queued before the notebook is chosen because the password dialog opens during
    // the selection.
    dialogs->Queue(MdpScriptAnswer(Pass));
    selectNotebook(QStringLiteral("Secret"));
    ASSERT_EQ(main->CurrentNotebook, QStringLiteral("Secret"));
    closeMain();
    // Base stays "Alpha", the value written by the close before, so an open protected notebook
    // does not overwrite the keys.
    EXPECT_EQ(Setting(QStringLiteral("Base")), QStringLiteral("Alpha"));
}

TEST_F(MainWindowTest, SelectingTheSameNoteAgainKeepsTheTyping) {
    SetStartSettings(QStringLiteral("Alpha"));
    start();
    type(QStringLiteral("XYZ"));
    // A click on the row shown writes the note without reading it again: the undo history
    // of the typing is still there.
    main->Dbg_BkClick();
    EXPECT_TRUE(editorText().endsWith(QStringLiteral("XYZ")));
    EXPECT_TRUE(main->Chp_Rtf->document()->isUndoAvailable());
    EXPECT_TRUE(NoteFileText(note("Alpha", "A", "Un")).contains(QStringLiteral("XYZ")));
}

TEST_F(MainWindowTest, LeavingANoteWritesItBeforeTheNextIsRead) {
    SetStartSettings(QStringLiteral("Alpha"));
    start();
    type(QStringLiteral("é1"));
    selectNote(QStringLiteral("A"), QStringLiteral("Deux"));
    // "é1" is appended to "texte un", so the file must read "texte uné1" before "Deux" is loaded.
    EXPECT_EQ(NoteFileText(note("Alpha", "A", "Un")).trimmed(), QStringLiteral("texte uné1"));
    EXPECT_EQ(editorText().trimmed(), QStringLiteral("texte deux"));
    EXPECT_FALSE(main->EditorModified());

    // The other triggers: a chapter row, deactivation, switching notebook, Ctrl+E.
    type(QStringLiteral("2"));
    // A chapter row with no page writes the note that was shown and shows the intro label instead
    // of the text.
    selectNote(QStringLiteral("Été"));
    EXPECT_TRUE(NoteFileText(note("Alpha", "A", "Deux")).contains(QStringLiteral("deux2")));
    EXPECT_TRUE(main->Lab_Intro->isVisible());

    selectNote(QStringLiteral("Été"), QStringLiteral("Trois"));
    type(QStringLiteral("3"));
    // Deactivation is simulated by calling the handler directly.
    main->App_MainDeactivate();
    EXPECT_TRUE(NoteFileText(note("Alpha", "Été", "Trois")).contains(QStringLiteral("trois3")));

    type(QStringLiteral("4"));
    ctrlKey(Qt::Key_E);
    EXPECT_TRUE(NoteFileText(note("Alpha", "Été", "Trois")).contains(QStringLiteral("trois34")));

    type(QStringLiteral("5"));
    selectNotebook(QStringLiteral("Beta"));
    EXPECT_TRUE(NoteFileText(note("Alpha", "Été", "Trois")).contains(QStringLiteral("trois345")));
    EXPECT_EQ(main->CurrentNotebook, QStringLiteral("Beta"));
}

TEST_F(MainWindowTest, ReadOnlyNoteKeepsItsChangesUntilItCanBeWritten) {
    SetStartSettings(QStringLiteral("Alpha"));
    start();
    const QString file = note("Alpha", "A", "Un");
    const auto writable = QFile::permissions(file);
    // With only read permissions the write fails; the timer tick that follows keeps Nbt_CtrlSave
    // enabled while changes are still unwritten.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    type(QStringLiteral("XYZ"));
    ctrlKey(Qt::Key_E);
    main->Tmr_URTimer();
    EXPECT_TRUE(main->Nbt_CtrlSave->isEnabled());
    EXPECT_EQ(NoteFileText(file).trimmed(), QStringLiteral("texte un"));

    // Leaving the note would lose the typing: the note stays, the user is told.
    dialogsShown();
    selectNote(QStringLiteral("A"), QStringLiteral("Deux"));
    // Leaving a note that could not be written shows one DLGMESS; the editor keeps "Un" with its
    // typing, and so does the tree's focused row.
    EXPECT_EQ(dialogsShown(), QStringList{QStringLiteral("DLGMESS")});
    EXPECT_EQ(pageShown(), QStringLiteral("Un"));
    EXPECT_TRUE(editorText().endsWith(QStringLiteral("XYZ")));
    EXPECT_EQ(main->Dbg_Bk->GetNodeValue(main->Dbg_Bk->FocusedNode(), BkPage).toString(),
              QStringLiteral("Un"));

    QFile::setPermissions(file, writable);
    // Once the file is writable again, Ctrl+E and a timer tick write the note and disable the
    // button.
    ctrlKey(Qt::Key_E);
    main->Tmr_URTimer();
    EXPECT_FALSE(main->Nbt_CtrlSave->isEnabled());
    EXPECT_EQ(NoteFileText(file).trimmed(), QStringLiteral("texte unXYZ"));
}

TEST_F(MainWindowTest, EndingTheSessionWritesWhatACloseWritesAndAsksNothing) {
    SetStartSettings(QStringLiteral("Alpha"));
    start();
    type(QStringLiteral("XYZ"));
    dialogsShown();
    // Ending the session writes the note and the settings that a close would, but shows no dialog.
    main->EndSession();
    EXPECT_EQ(dialogsShown(), QStringList());
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(NoteFileText(note("Alpha", "A", "Un")).contains(QStringLiteral("XYZ")));
    EXPECT_EQ(Setting(QStringLiteral("Base")), QStringLiteral("Alpha"));
    EXPECT_EQ(Setting(QStringLiteral("DefNote")), QStringLiteral("A\\Un.rtf"));
    // The window is reset directly because EndSession has already hidden it; main becomes null, so
    // TearDown skips closeMain.
    main.reset();

    // A note that cannot be written: a close would ask whether to quit; the end of a session
    // has no one to answer and must not hang.
    start();
    const QString file = note("Alpha", "A", "Un");
    const auto writable = QFile::permissions(file);
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    type(QStringLiteral("ABC"));
    dialogsShown();
    // The note cannot be written, yet the end of the session still asks nothing and the window
    // still ends up hidden.
    main->EndSession();
    EXPECT_EQ(dialogsShown(), QStringList());
    EXPECT_FALSE(main->isVisible());
    QFile::setPermissions(file, writable);
    main.reset();
}

TEST_F(MainWindowTest, ProtectedNoteAsksEachTimeWhenAlwaysAsking) {
    DefinePassword(Pass);
    SetStartSettings(QStringLiteral("Alpha"));
    start();
    dialogsShown();
    for (int round = 0; round < 2; ++round) {
        // MdpAlwaysAsk keeps nothing, so each of the two rounds must answer its own password
        // dialog, which makes two dialogs in all.
        dialogs->Queue(MdpScriptAnswer(Pass, MdpAlwaysAsk));
        selectNote(QStringLiteral("A"), QStringLiteral("Clef"));
        EXPECT_EQ(editorText().trimmed(), QStringLiteral("secret alpha"));
        selectNote(QStringLiteral("A"), QStringLiteral("Un"));
    }
    EXPECT_EQ(dialogsShown(), QStringList(2, QStringLiteral("TFrm_CtrlMdp")));

    // Refused: nothing shown; clicking the same row asks again.
    dialogs->QueueEscape();
    selectNote(QStringLiteral("A"), QStringLiteral("Clef"));
    EXPECT_FALSE(main->Pan_Text->isVisible());
    EXPECT_TRUE(main->CurrentNoteFile.isEmpty());
    dialogs->Queue(MdpScriptAnswer(Pass, MdpThisChapter));
    // A click on the same row asks again; with the refused dialog, that makes two dialogs since
    // the last read.
    main->Dbg_BkClick();
    EXPECT_EQ(editorText().trimmed(), QStringLiteral("secret alpha"));
    EXPECT_EQ(dialogsShown().size(), 2);
    // "This chapter": the same chapter no longer asks.
    selectNote(QStringLiteral("A"), QStringLiteral("Un"));
    selectNote(QStringLiteral("A"), QStringLiteral("Clef"));
    // After the MdpThisChapter answer, notes of chapter A open without asking.
    EXPECT_TRUE(dialogsShown().isEmpty());
}

TEST_F(MainWindowTest, UpperCaseCryIsReadAndWrittenProtected) {
    // An upper-case .CRY extension must still be treated as protected.
    MakeNotebook(home, QStringLiteral("Gamma"), {{"G", "Maj", "en clair", ".CRY"}});
    SetStartSettings(QStringLiteral("Gamma"));
    start();
    ASSERT_EQ(editorText().trimmed(), QStringLiteral("en clair"));
    type(QStringLiteral("!"));
    ctrlKey(Qt::Key_E);
    QFile file(note("Gamma", "G", "Maj", ".CRY"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The bytes on disk do not begin with an RTF header, yet NoteFileText reads back the plain
    // text, so the note was written protected.
    EXPECT_FALSE(bytes.startsWith("{\\rtf"));
    EXPECT_EQ(NoteFileText(file.fileName()).trimmed(), QStringLiteral("en clair!"));
}

TEST_F(MainWindowTest, ExportOfAProtectedNoteIsReadableRtf) {
    SetStartSettings(QStringLiteral("Alpha"), QString(), QStringLiteral("A\\Un.rtf"));
    start();
    selectNote(QStringLiteral("A"), QStringLiteral("Clef"));
    const QString target = home.root() + QStringLiteral("/export/Clef.rtf");
    QDir().mkpath(home.root() + QStringLiteral("/export"));
    // The queued text answers the save-file dialog with the target path.
    dialogs->QueueText(target);
    main->Dxb_SaveClick();
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The exported file is plain RTF containing the text, even though the note it came from is
    // protected.
    EXPECT_TRUE(bytes.startsWith("{\\rtf"));
    EXPECT_TRUE(bytes.contains("secret alpha"));
    // The export folder is remembered in SaveNote.
    EXPECT_EQ(QDir(Setting(QStringLiteral("SaveNote"))).absolutePath(),
              QDir(home.root() + QStringLiteral("/export")).absolutePath());
}

TEST_F(MainWindowTest, CommandsFollowTheFocusedRow) {
    DefinePassword(Pass);
    QDir().mkpath(home.path(QStringLiteral("Bases/Vide")));
    // Vide's order file holds only the header line, so the notebook opens with no note.
    ASSERT_TRUE(WriteOrderLines(home.path(QStringLiteral("Bases/Vide/Bks.txt")),
                                {QStringLiteral("Book;Page;Ext")}));
    SetStartSettings(QStringLiteral("Alpha"));
    start();
    struct State {
        // Which panels and labels are visible, plus whether Nbt_Expand is enabled; expect also
        // checks that Dxb_Prot's visibility matches prot.
        bool text, save, page, intro, vide, prot, expand;
    };
    const auto state = [this] {
        return State{main->Pan_Text->isVisible(),  main->Dxb_Save->isVisible(),
                     main->Dxb_Page->isVisible(),  main->Lab_Intro->isVisible(),
                     main->Lab_Vide->isVisible(),  main->Lab_BaseProt->isVisible(),
                     main->Nbt_Expand->isEnabled()};
    };
    const auto expect = [&](const char* what, State want) {
        SCOPED_TRACE(what);
        const State got = state();
        EXPECT_EQ(got.text, want.text);
        EXPECT_EQ(got.save, want.save);
        EXPECT_EQ(got.page, want.page);
        EXPECT_EQ(got.intro, want.intro);
        EXPECT_EQ(got.vide, want.vide);
        EXPECT_EQ(got.prot, want.prot);
        EXPECT_EQ(got.expand, want.expand);
        EXPECT_EQ(main->Dxb_Prot->isVisible(), want.prot);
    };
    expect("note row", {true, true, true, false, false, false, true});
    selectNote(QStringLiteral("A"));
    expect("chapter row", {false, false, false, true, false, false, true});

    dialogsShown();
    // The No answers the question asking whether to create a first note in the empty notebook,
    // which is the only dialog shown.
    dialogs->QueueResult(mrNo);
    selectNotebook(QStringLiteral("Vide"));
    EXPECT_EQ(dialogs->Shown().size(), 1);
    EXPECT_EQ(dialogs->Shown().value(0).Text,
              QStringLiteral("Le bloc-notes \" Vide \" est vide...\nSouhaitez-vous créer une "
                             "première note ?"));
    expect("empty notebook", {false, false, false, false, true, false, false});

    // Escape refuses the password: no notebook is open, and only the protected-notebook label is
    // shown.
    dialogs->QueueEscape();
    selectNotebook(QStringLiteral("Secret"));
    EXPECT_TRUE(main->CurrentNotebook.isEmpty());
    expect("protected notebook refused", {false, false, false, false, false, true, false});

    // "Saisir le mot de passe..." opens it.
    dialogs->Queue(MdpScriptAnswer(Pass, MdpThisNotebook));
    // Opening through Dxb_Prot with MdpThisNotebook stores that scope in MdpScope.
    main->Dxb_Prot->trigger();
    EXPECT_EQ(main->CurrentNotebook, QStringLiteral("Secret"));
    EXPECT_EQ(main->MdpScope.Value(), int(MdpThisNotebook));
    EXPECT_EQ(editorText().trimmed(), QStringLiteral("très secret"));
    expect("protected notebook open", {true, true, true, false, false, false, true});
}

TEST_F(MainWindowTest, DescendingChaptersKeepTheOrderOfTheirNotes) {
    MakeNotebook(home, QStringLiteral("Ordre"),
                 {{"Bé", "z", "1"}, {"A", "m", "2"}, {"Bé", "a", "3"}, {"C", "k", "4"}});
    // The presence of csDown.txt makes the chapters descend: C, Bé, A.
    home.writeFile(QStringLiteral("Bases/Ordre/csDown.txt"), QByteArray());
    SetStartSettings(QStringLiteral("Ordre"));
    start();
    const TLuGridModel* model = main->Dbg_Bk->GridModel();
    const auto groups = [model] {
        QStringList keys;
        for (int g = 0; g < model->GroupCount(); ++g)
            keys << model->GroupKey(g);
        return keys;
    };
    EXPECT_EQ(groups(), (QStringList{"C", "Bé", "A"}));
    // "k" is shown because it is the first note of C, the first chapter in descending order.
    EXPECT_EQ(pageShown(), QStringLiteral("k"));
    const int be = groups().indexOf(QStringLiteral("Bé"));
    // Within Bé the notes keep their file order, z before a, and are not sorted.
    EXPECT_EQ(main->Dbg_Bk->GetNodeValue(TLuNode{be, 0}, BkPage).toString(), QStringLiteral("z"));
    EXPECT_EQ(main->Dbg_Bk->GetNodeValue(TLuNode{be, 1}, BkPage).toString(), QStringLiteral("a"));

    main->Nbt_Ordre->click();
    EXPECT_EQ(groups(), (QStringList{"A", "Bé", "C"}));
    // Each click reverses the order, and the flag file is removed or created to match.
    EXPECT_FALSE(QFileInfo::exists(home.path(QStringLiteral("Bases/Ordre/csDown.txt"))));
    main->Nbt_Ordre->click();
    EXPECT_EQ(groups(), (QStringList{"C", "Bé", "A"}));
    EXPECT_TRUE(QFileInfo::exists(home.path(QStringLiteral("Bases/Ordre/csDown.txt"))));
}

TEST_F(MainWindowTest, NotebookWithoutOrderFileIsRebuiltAndAsks) {
    MakeNotebook(home, QStringLiteral("Perdu"), {{"P", "Seule", "x"}}, false, false);
    SetStartSettings(QStringLiteral("Alpha"));
    start();
    // The No answers the DLGMESS that opening Perdu shows; the order file is rebuilt from the note
    // files anyway.
    dialogs->QueueResult(mrNo);
    selectNotebook(QStringLiteral("Perdu"));
    EXPECT_EQ(dialogs->Shown().value(0).Kind, QStringLiteral("DLGMESS"));
    EXPECT_EQ(OrderLines(home, QStringLiteral("Perdu")), QStringList{"P;Seule;.rtf"});
    EXPECT_EQ(pageShown(), QStringLiteral("Seule"));
    closeMain();
    // The close leaves the rebuilt order file as it is.
    EXPECT_EQ(OrderLines(home, QStringLiteral("Perdu")), QStringList{"P;Seule;.rtf"});
}

TEST_F(MainWindowTest, WindowKeys) {
    SetStartSettings(QStringLiteral("Alpha"));
    start();
    // F7 / F8 on the tree.
    EXPECT_TRUE(main->FormKeyDown(Qt::Key_F8, Qt::NoModifier));
    EXPECT_FALSE(main->Dbg_Bk->FocusedIsDataRow());
    EXPECT_TRUE(main->FormKeyDown(Qt::Key_F7, Qt::NoModifier));
    // Ctrl+T: top-most, said for a second.
    dialogsShown();
    QTest::keyClick(main->Dbg_Bk, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(main->Dxb_TopMost->isChecked());
    EXPECT_TRUE(main->windowFlags() & Qt::WindowStaysOnTopHint);
    // Ctrl+T sets the stay-on-top flag and announces it with a DLGKEYTEMPO dialog.
    EXPECT_EQ(dialogs->Shown().value(0).Kind, QStringLiteral("DLGKEYTEMPO"));
    EXPECT_EQ(dialogs->Shown().value(0).Text,
              QStringLiteral("\nPlumo EST TOUJOURS au 1er plan de l'écran..."));
    // F11 folds the chapter panel.
    QTest::keyClick(main->Dbg_Bk, Qt::Key_F11);
    EXPECT_TRUE(main->Pan_Bk->F_Collapsed());
    // Escape while busy does nothing; otherwise it asks, and Yes quits.
    dialogsShown();
    // Busy is set directly so that Escape meets the busy state; no dialog may appear.
    main->Busy = true;
    QTest::keyClick(main->Dbg_Bk, Qt::Key_Escape);
    EXPECT_TRUE(dialogsShown().isEmpty());
    main->Busy = false;
    dialogs->QueueResult(mrYes);
    // The queued Yes confirms the quit, so the window ends up hidden.
    QTest::keyClick(main->Dbg_Bk, Qt::Key_Escape);
    EXPECT_EQ(dialogs->Shown().value(0).Text,
              QStringLiteral("\nConfirmez que vous souhaitez quitter Plumo ?"));
    EXPECT_FALSE(main->isVisible());

    // An empty tree lets F7 and F8 through.
    main.reset();
    SetStartSettings(QStringLiteral("Vide"));
    // Vide has a chapter folder but no note, so the tree is empty.
    QDir().mkpath(home.path(QStringLiteral("Bases/Vide/Chap")));
    start();
    // On an empty tree FormKeyDown returns false, leaving F7 and F8 unhandled.
    EXPECT_FALSE(main->FormKeyDown(Qt::Key_F7, Qt::NoModifier));
    EXPECT_FALSE(main->FormKeyDown(Qt::Key_F8, Qt::NoModifier));
}

TEST_F(MainWindowTest, OptionsFollowTheFilesOnDisk) {
    SetStartSettings(QStringLiteral("Alpha"));
    start();
    struct Option {
        QAction* action;
        QString file;
    };
    const QList<Option> options = {
        {main->Dxb_Multi, home.path(QStringLiteral("PlumoMulti.txt"))},
        {main->Dxb_Desktop, home.root() + QStringLiteral("/home/Desktop/Plumo.desktop")},
        {main->Dxb_StartW, home.root() + QStringLiteral("/home/.config/autostart/Plumo.desktop")},
    };
    for (const Option& o : options) {
        SCOPED_TRACE(o.action->objectName().toStdString());
        // Each option's check mark follows whether its file exists: triggering it creates the
        // file.
        o.action->trigger();
        EXPECT_TRUE(o.action->isChecked());
        EXPECT_TRUE(QFileInfo::exists(o.file));
        // Removed outside the program: the menu says so when it opens.
        QFile::remove(o.file);
        // Opening the menu re-reads the disk, so a file removed outside the program clears the
        // check mark.
        main->Dxb_ParamPopup();
        EXPECT_FALSE(o.action->isChecked());
        // Two triggers: the first turns the option on again and the second turns it off, which
        // must remove the file.
        o.action->trigger();
        o.action->trigger();
        EXPECT_FALSE(QFileInfo::exists(o.file));
    }

    main->Dxb_Bulles->trigger();
    EXPECT_FALSE(IniReadBool(App, QStringLiteral("ShowHint"), true));

    const QString flag = home.path(QStringLiteral("Bases/Alpha/StartEnd.txt"));
    // Opening the files menu puts the current notebook's name into the StartEnd text.
    main->Dxb_FilesPopup();
    EXPECT_EQ(main->Dxb_StartEnd->text(),
              QStringLiteral("Ouvrir le bloc-notes \" Alpha \" sur sa dernière note"));
    EXPECT_FALSE(main->Dxb_StartEnd->isChecked());
    main->Dxb_StartEnd->trigger();
    EXPECT_TRUE(QFileInfo::exists(flag));
    // The next opening shows the last note.
    selectNotebook(QStringLiteral("Beta"));
    selectNotebook(QStringLiteral("Alpha"));
    // With the flag file present, reopening Alpha shows its last note, Été/Trois, instead of the
    // first.
    EXPECT_EQ(pageShown(), QStringLiteral("Trois"));
}

TEST_F(MainWindowTest, ContextHelpOfTheControlUnderThePointer) {
    SetStartSettings(QStringLiteral("Alpha"));
    start();
    struct Case {
        QWidget* under;
        const char16_t* help;
    };
    // Each control is paired with the help text that F1 must show when the pointer is over it.
    const QList<Case> cases = {{main->Dbg_Bk->viewport(), AppTexts::HelpTree},
                               {main->Dbg_LB->viewport(), AppTexts::HelpNotebookList},
                               {main->Chp_Rtf->viewport(), AppTexts::HelpNoteArea},
                               {main->Nbt_CtrlSave, AppTexts::HelpCtrlSave},
                               {main->Nbt_Expand, AppTexts::HelpWindow}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.under->objectName().toStdString());
        QCursor::setPos(c.under->mapToGlobal(c.under->rect().center()));
        EXPECT_TRUE(main->FormKeyDown(Qt::Key_F1, Qt::NoModifier));
        EXPECT_EQ(main->FormHelp1->Text(), QString::fromUtf16(c.help));
    }
}

TEST_F(MainWindowTest, MinimisingWritesTheNoteAndRestoringComesBack) {
    SetStartSettings(QStringLiteral("Alpha"));
    start();
    type(QStringLiteral("Z"));
    main->Dxb_Minimize->trigger();
    QCoreApplication::processEvents();
    // Depending on the platform, minimising either minimises the window or sends it to the tray;
    // both are accepted.
    EXPECT_TRUE(main->isMinimized() || main->InTray());
    EXPECT_TRUE(NoteFileText(note("Alpha", "A", "Un")).contains(QStringLiteral("unZ")));
    // While hidden, the note has been written and the timer is stopped; restoring the window
    // starts it again.
    EXPECT_FALSE(main->Tmr_UR->Enabled());
    main->Dxb_ShowPlumo->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(main->isMinimized() || main->InTray());
    EXPECT_TRUE(main->Tmr_UR->Enabled());
}

TEST_F(MainWindowTest, FullDiskKeepsTheNoteShownAndItsCopyOutlivesTheSession) {
    // A 64k memory disk is mounted on chapter C's folder; the test is skipped where it cannot be
    // mounted.
    TTmpfs disk(home.path(QStringLiteral("Bases/Plein/C")), "64k");
    SKIP_UNLESS_MOUNTED(disk);
    MakeNotebook(home, QStringLiteral("Plein"), {{"C", "Un", "texte un"}, {"C", "Deux", "deux"}});
    const QString file = note("Plein", "C", "Un");
    const QByteArray before = TestHome::readFile(file);
    // Only 4096 bytes are left free, so appending 10000 characters makes the write fail.
    ASSERT_TRUE(disk.FillLeaving(4096));
    SetStartSettings(QStringLiteral("Plein"));
    start();
    const QString typed(10000, u'x');
    main->Chp_Rtf->moveCursor(QTextCursor::End);
    main->Chp_Rtf->textCursor().insertText(typed);

    // Leaving the note: the write fails, the note stays on screen with the warning.
    dialogsShown();
    selectNote(QStringLiteral("C"), QStringLiteral("Deux"));
    EXPECT_EQ(dialogsShown(), QStringList{QStringLiteral("DLGMESS")});
    EXPECT_EQ(pageShown(), QStringLiteral("Un"));
    EXPECT_TRUE(editorText().endsWith(typed));
    // The failed write leaves the file byte for byte as it was.
    EXPECT_TRUE(TestHome::readFile(file) == before);

    // The session ends with the disk still full: a copy is kept, the next start names it.
    main->EndSession();
    EXPECT_EQ(dialogsShown(), QStringList());
    EXPECT_TRUE(TestHome::readFile(file) == before);
    const QStringList rescued = RescueCopies();
    ASSERT_EQ(rescued.size(), 1);
    // The rescue copy is named after the chapter and the note, "C - Un (", and holds the typed
    // text.
    EXPECT_TRUE(rescued.first().startsWith(QStringLiteral("C - Un (")));
    EXPECT_TRUE(NoteFileText(RescueDir() + rescued.first()).contains(typed));
    main.reset();
    start();
    // The next start reports the rescue copy with one DLGMESS.
    EXPECT_EQ(dialogsShown(), QStringList{QStringLiteral("DLGMESS")});
}
