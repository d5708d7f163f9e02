// The notebook management dialog, its creation and rename dialogs, and what they change in
// the main window: driven headless through the scripted responder.
#include "CreaBase_Frm.h"
#include "GesBook_Frm.h"
#include "MainFixture.h"
#include "NameEdit.h"
#include "NewBk_Frm.h"
#include "NoteEditor.h"
#include "NotebookHost.h"
#include "NotebookList.h"
#include "Settings.h"
#include "StoreLayout.h"
#include "TextCodec.h"
#include "UserManual.h"
#include "dxDBGridLu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {
// Exercises the notebook manager both through the main window and on its own. SetUp creates Alpha,
// Beta, a protected Secret with a .cry note, and an archive named Ancien. Tests queue answers on
// the responder, press F4 or a list key, and then check files, the list, settings and the dialogs
// shown. Answers are consumed in the order the dialogs appear, so each script gives the manager's
// choices first and ends with an Escape that closes it. TRecordingHost stands in for the main
// window when the dialog is built directly, logging what it is asked to do.
const QString App = QStringLiteral("Application");

// A host that only records: the dialog's own behaviour without a main window.
class TRecordingHost : public TNotebookHost {
public:
    // Name the dialog treats as the open notebook; that row starts focused.
    QString Open;
    QStringList Calls;
    QString OpenNotebookName() const override { return Open; }
    bool PasswordDefined() const override { return false; }
    // No password: only the confirmations that replace it are asked.
    bool Authorise(TMdpAction action, const TMdpContext& context, const TMdpAsk& ask) override {
        return MdpDecisionAllows(ask.Owner, MdpGuard(action, context, false, MdpAlwaysAsk),
                                 ask.ConfirmDefault, [](const QString&, int) { return false; });
    }
    void NotebookProtectionSwitched(bool, bool) override {}
    // Always frees the open notebook, so deleting or archiving it is not blocked by the host.
    bool ReleaseOpenNotebook() override { return true; }
    // Each notification is logged as a word plus its argument, e.g. "removed Alpha", for tests to
    // look up.
    void NotebookListChanged(const QString& focus) override { Calls << "list " + focus; }
    void OpenNotebookRenamed(const TNotebookResult& r) override { Calls << "renamed " + r.Name; }
    void NotebookRemoved(const QString& next) override { Calls << "removed " + next; }
    void ReopenNotebook() override { Calls << "reopen"; }
};

// Three notebooks plus an archive, whose name a new notebook may then not take.
class NotebookManagerTest : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        MakeNotebook(home, QStringLiteral("Alpha"),
                     {{"A", "Un", "texte un"}, {"A", "Deux", "texte deux"}});
        MakeNotebook(home, QStringLiteral("Beta"), {{"B", "Quatre", "texte quatre"}});
        MakeNotebook(home, QStringLiteral("Secret"), {{"S", "Caché", "très secret", ".cry"}}, true);
        // An empty archive file is enough to reserve its name.
        home.writeFile(QStringLiteral("Archivage/Ancien.hzp"), "");
    }
    // Sorted, so comparisons do not depend on the list's row order.
    QStringList listed() const {
        QStringList names;
        for (int row = 0; row < main->Memd_LB.RecordCount(); ++row)
            names << main->Memd_LB.Value(row, LbKurBookField);
        names.sort();
        return names;
    }
    // Protection column of a notebook's row. An unlisted name gives "?", so it fails the
    // comparison rather than the lookup.
    QString status(const QString& name) const {
        const int row = FindNotebookRow(main->Memd_LB, name);
        return row < 0 ? QStringLiteral("?") : main->Memd_LB.Value(row, LbProtLibField);
    }
    // F4 as the user presses it, the dialog answering the queued script.
    void pressF4() {
        // The key must reach an active main window; otherwise the queued answers stay unused.
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        QTest::keyClick(main.get(), Qt::Key_F4);
    }
    QStringList problems() const { return dialogs->Problems(); }
};
} // namespace

// Each name is tried in both the creation form and the rename dialog, which must agree. Taken
// names, the archive's name, reserved names in any case, a blank and a dotted name are refused.
TEST_F(NotebookManagerTest, NameFieldsRefuseTakenAndReservedNamesInAnyCase) {
    struct Case {
        const char* typed;
        bool ok;
    } cases[] = {
        {"Gamma", true},          {"alpha", false},       {"ANCIEN", false}, {"baseplumo", false},
        {"BASE COMPLÊTE", false}, {"user manual", false}, {"Bases", false},  {" ", false},
        {"Be.ta", false},         {"Été 2026", true}};
    TFrm_CreaBase create(nullptr, {});
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        create.Chp_Book->clear();
        create.Chp_Book->TypeText(typed);
        // The Ok state is refreshed by this timer slot, called directly instead of waiting.
        create.Tmr_OkTimer();
        EXPECT_EQ(create.Nbt_Ok->isEnabled(), c.ok) << c.typed;
        QString name = QStringLiteral("Beta");
        dialogs->QueueText(typed);
        // ShowRenameDialog returns whether the queued name was accepted.
        EXPECT_EQ(ShowRenameDialog(nullptr, name, RenameNotebookKind, QString()), c.ok) << c.typed;
    }
    // Forbidden characters never reach the field; Ok strips what a paste left.
    create.Chp_Book->clear();
    // Typed key by key, ';', '.' and ':' are dropped, leaving "Notes1".
    QTest::keyClicks(create.Chp_Book, "No;te.s:1");
    EXPECT_EQ(create.Chp_Book->text(), QStringLiteral("Notes1"));
}

TEST_F(NotebookManagerTest, F4CreatesAProtectedNotebookFromATextFile) {
    const QString source = home.path(QStringLiteral("Été.txt"));
    ASSERT_TRUE(WriteTextFile(source, QStringLiteral("Première ligne àéè\nDeuxième")));
    start();
    EXPECT_EQ(main->Dxb_NewBase->text(),
              QStringLiteral("Gestion des bloc-notes : créer, renommer... ( F4 )"));
    EXPECT_TRUE(main->Dxb_Files->actions().contains(main->Dxb_NewBase));
    dialogs->QueueClick(QStringLiteral("Nouveau"));
    // Fills the creation form: the name, two empty fields, protection on, and the text file to
    // import. Escape then closes the manager.
    dialogs->Queue(
        CreaBaseScriptAnswer(QStringLiteral("Été 2026"), QString(), QString(), true, source));
    dialogs->QueueEscape();
    pressF4();
    EXPECT_TRUE(problems().isEmpty()) << problems().join(u'\n').toStdString();
    EXPECT_TRUE(dialogsShown().contains(QStringLiteral("TFrm_CreaBase")));
    EXPECT_EQ(status(QStringLiteral("Été 2026")), QStringLiteral("Protégé"));
    // A protected notebook's folder holds Bkp.Txt, as the protection test also checks.
    EXPECT_TRUE(QFile::exists(home.path(QStringLiteral("Bases/Été 2026/Bkp.Txt"))));
    // The note is named after the file and holds its text, protected.
    const QStringList lines = OrderLines(home, QStringLiteral("Été 2026"));
    ASSERT_EQ(lines.size(), 1);
    // The order line is chapter;name;extension: the note takes the file's base name and the .cry
    // extension of a protected note.
    EXPECT_EQ(lines[0], QStringLiteral("Chapitre 1;Été;.cry"));
    EXPECT_TRUE(NoteFileText(NotePath(home, QStringLiteral("Été 2026"),
                                      {"Chapitre 1", "Été", QString(), ".cry"}))
                    .contains(QStringLiteral("Première ligne àéè")));
    // The open notebook stayed open.
    EXPECT_EQ(main->CurrentNotebook, QStringLiteral("Alpha"));

    // Enter on another notebook opens it.
    dialogs->QueueText(QStringLiteral("Beta"));
    // Typing Beta locates it, and the default answer opens it and closes the manager.
    dialogs->QueueDefault();
    pressF4();
    EXPECT_EQ(main->CurrentNotebook, QStringLiteral("Beta"));
    EXPECT_EQ(editorText().trimmed(), QStringLiteral("texte quatre"));
}

TEST_F(NotebookManagerTest, RenamingTheOpenNotebookKeepsWritingToItsNote) {
    start();
    selectNotebook(QStringLiteral("Alpha"));
    selectNote(QStringLiteral("A"), QStringLiteral("Un"));
    // Unsaved text typed before the rename must end up in the renamed notebook's file.
    type(QStringLiteral(" avant"));
    dialogs->QueueText(QStringLiteral("Alpha"));
    dialogs->QueueClick(QStringLiteral("Renommer"));
    dialogs->QueueText(QStringLiteral("Gamma"));
    dialogs->QueueEscape();
    pressF4();
    EXPECT_TRUE(problems().isEmpty()) << problems().join(u'\n').toStdString();
    EXPECT_EQ(main->CurrentNotebook, QStringLiteral("Gamma"));
    EXPECT_EQ(main->Dxb_Base->text(), QStringLiteral("bloc-notes en cours : Gamma"));
    EXPECT_FALSE(QDir(home.path(QStringLiteral("Bases/Alpha"))).exists());
    // The stored last notebook follows the new name.
    EXPECT_EQ(IniReadString(App, QStringLiteral("Base")), QStringLiteral("Gamma"));
    type(QStringLiteral(" après"));
    // Moving to another note saves Un into Gamma's folder.
    selectNote(QStringLiteral("A"), QStringLiteral("Deux"));
    const QString text = NoteFileText(NotePath(home, "Gamma", {"A", "Un", QString(), ".rtf"}));
    EXPECT_TRUE(text.contains(QStringLiteral("texte un avant après"))) << text.toStdString();
    EXPECT_EQ(listed(), (QStringList{"Beta", "Gamma", "Secret"}));
}

TEST_F(NotebookManagerTest, AFailedArchiveRemovesNothingAndSaysSo) {
    start();
    // A file where the archive folder should be: the archive cannot be written.
    QDir(home.path(QStringLiteral("Archivage"))).removeRecursively();
    home.writeFile(QStringLiteral("Archivage"), "");
    dialogs->QueueText(QStringLiteral("Beta"));
    dialogs->QueueClick(QStringLiteral("Supprimer"));
    // Locate Beta, ask to delete, choose archiving, acknowledge the error, then close.
    dialogs->QueueResult(2); // "Archiver"
    dialogs->QueueDefault(); // the error
    dialogs->QueueEscape();
    pressF4();
    EXPECT_TRUE(QFile::exists(home.path(QStringLiteral("Bases/Beta/B/Quatre.rtf"))));
    EXPECT_TRUE(listed().contains(QStringLiteral("Beta")));
    bool warned = false;
    // The error must be a DLGMESS that names the notebook.
    for (const TShownDialog& d : dialogs->Shown())
        warned |= d.Kind == QStringLiteral("DLGMESS") && d.Text.contains(QStringLiteral("Beta"));
    EXPECT_TRUE(warned);
}

TEST_F(NotebookManagerTest, DeletingTheLastPlainNotebookLeavesNoneOpen) {
    start();
    selectNotebook(QStringLiteral("Alpha"));
    // Beta goes first, then Alpha, the open notebook. Only the protected Secret remains, and
    // nothing is opened.
    for (const char* name : {"Beta", "Alpha"}) {
        dialogs->QueueText(QString::fromUtf8(name));
        dialogs->QueueClick(QStringLiteral("Supprimer"));
        dialogs->QueueResult(1); // "Supprimer"
    }
    dialogs->QueueEscape();
    pressF4();
    EXPECT_TRUE(problems().isEmpty()) << problems().join(u'\n').toStdString();
    EXPECT_EQ(listed(), QStringList{"Secret"});
    EXPECT_TRUE(main->CurrentNotebook.isEmpty());
    EXPECT_TRUE(main->CurrentNoteFile.isEmpty());
    EXPECT_FALSE(QDir(home.path(QStringLiteral("Bases/Alpha"))).exists());
    const QStringList shown = dialogsShown();
    // One DLGWORKMESS per deletion.
    EXPECT_EQ(shown.count(QStringLiteral("DLGWORKMESS")), 2);
}

TEST_F(NotebookManagerTest, DialogAloneDefaultPickerAndTheManual) {
    ASSERT_TRUE(InstallManualPackage(home));
    ASSERT_TRUE(InstallManual());
    TRecordingHost host;
    host.Open = QStringLiteral("Alpha");
    // Built directly on the recording host, with Alpha as the open notebook.
    TFrm_GesBook form(nullptr, host);
    EXPECT_EQ(form.FocusedName(), QStringLiteral("Alpha"));
    // Ok stays disabled on the notebook that is already open.
    EXPECT_FALSE(form.Nbt_Ok->isEnabled()); // the open one

    // Double-click: default on, off; never a protected notebook.
    ASSERT_TRUE(form.Locate(QStringLiteral("Beta")));
    // A double-click toggles the default stored under DefBase: the first sets Beta, the second
    // clears it.
    form.Dbg_LGDblClick();
    EXPECT_EQ(IniReadString(App, QStringLiteral("DefBase")), QStringLiteral("Beta"));
    form.Dbg_LGDblClick();
    EXPECT_EQ(IniReadString(App, QStringLiteral("DefBase")), QString());
    ASSERT_TRUE(form.Locate(QStringLiteral("Secret")));
    // A protected notebook is never made the default.
    form.Dbg_LGDblClick();
    EXPECT_EQ(form.DefaultNotebook(), QString());

    // The manual: no rename (3-second message), no protection; archiving works.
    ASSERT_TRUE(form.Locate(QStringLiteral("User Manual")));
    EXPECT_FALSE(form.Nbt_Rename->isEnabled());
    EXPECT_FALSE(form.Nbt_Prot->isEnabled());
    EXPECT_TRUE(form.Nbt_Del->isEnabled());
    // The rename and protection slots still answer with a message: first a timed key message, then
    // the protection refusal.
    form.Nbt_RenameClick();
    form.Nbt_ProtClick();
    ASSERT_GE(dialogs->Shown().size(), 2);
    EXPECT_EQ(dialogs->Shown()[0].Kind, QStringLiteral("DLGKEYTEMPO"));
    EXPECT_TRUE(dialogs->Shown()[1].Text.contains(QStringLiteral("ne peut pas être protégé")));
    dialogs->Clear();
    // Result 2 archives the manual into Archivage as an .hzp file. The host is then told to move
    // to Alpha.
    dialogs->QueueResult(2);
    form.Nbt_DelClick();
    EXPECT_TRUE(QFile::exists(home.path(QStringLiteral("Archivage/User Manual.hzp"))));
    EXPECT_FALSE(QDir(home.path(QStringLiteral("Bases/User Manual"))).exists());
    EXPECT_TRUE(host.Calls.contains(QStringLiteral("removed Alpha")));

    // Picker: its title, "Déplacer vers...", only choosing.
    TFrm_GesBook picker(nullptr, host, QStringLiteral("Déplacer le chapitre"));
    EXPECT_EQ(picker.Lab_Title->text(), QStringLiteral("Déplacer le chapitre"));
    EXPECT_EQ(picker.Nbt_Ok->text(), QStringLiteral("Déplacer vers..."));
    // Delete, protection and rename are hidden in the picker.
    for (QPushButton* b : {picker.Nbt_Del, picker.Nbt_Prot, picker.Nbt_Rename})
        EXPECT_FALSE(b->isVisibleTo(&picker));
    ASSERT_TRUE(picker.Locate(QStringLiteral("Beta")));
    EXPECT_TRUE(picker.Nbt_Ok->isEnabled());
}

// Protecting Alpha converts each .rtf note to .cry, except Deux, whose converted name is already
// taken.
TEST_F(NotebookManagerTest, ProtectingTheOpenNotebookReloadsItsNoteAndCountsFailures) {
    start();
    selectNotebook(QStringLiteral("Alpha"));
    selectNote(QStringLiteral("A"), QStringLiteral("Un"));
    // Another file already has the converted name of "Deux": that note stays as it is.
    home.writeFile(QStringLiteral("Bases/Alpha/A/Deux.cry"), "autre chose");
    dialogs->QueueText(QStringLiteral("Alpha"));
    dialogs->QueueClick(QStringLiteral("Protection"));
    dialogs->QueueDefault(); // "Protéger le bloc-notes ... ?"
    dialogs->QueueDefault(); // the final message
    dialogs->QueueEscape();
    pressF4();
    EXPECT_TRUE(problems().isEmpty()) << problems().join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(home.path(QStringLiteral("Bases/Alpha/Bkp.Txt"))));
    EXPECT_EQ(status(QStringLiteral("Alpha")), QStringLiteral("Protégé"));
    EXPECT_TRUE(main->NotebookProtected);
    // The open note is reloaded from its converted file.
    EXPECT_TRUE(main->CurrentNoteFile.endsWith(QStringLiteral("Un.cry")));
    QString final;
    for (const TShownDialog& d : dialogs->Shown())
        if (d.Text.contains(QStringLiteral("est maintenant protégé"))) final = d.Text;
    // Only Un was converted, so the final message counts 1 note.
    EXPECT_TRUE(final.contains(QStringLiteral("1 note(s)"))) << final.toStdString();
    type(QStringLiteral(" caché"));
    // Saving after protection writes into the .cry file.
    main->SaveCurrentNote();
    EXPECT_TRUE(NoteFileText(NotePath(home, "Alpha", {"A", "Un", QString(), ".cry"}))
                    .contains(QStringLiteral("texte un caché")));
}

TEST_F(NotebookManagerTest, ListKeysPasswordQuestionsAndThePicker) {
    // With a password defined, deleting a protected notebook and checking protection both ask for
    // it first.
    DefinePassword(QStringLiteral("Clé"));
    start();
    dialogs->QueueText(QStringLiteral("Secret"));
    dialogs->QueueClick(QStringLiteral("Supprimer"));
    dialogs->QueueEscape(); // the password refused
    dialogs->QueueEscape();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    main->Dbg_LB->setFocus();
    // Delete on the notebook list opens the manager. The queue then locates Secret, clicks
    // Supprimer, refuses the password and closes the manager.
    QTest::keyClick(main->Dbg_LB, Qt::Key_Delete);
    EXPECT_TRUE(problems().isEmpty()) << problems().join(u'\n').toStdString();
    const QStringList shown = dialogsShown();
    EXPECT_TRUE(shown.contains(QStringLiteral("TFrm_GesBook")));
    EXPECT_TRUE(shown.contains(QStringLiteral("TFrm_CtrlMdp")));
    EXPECT_FALSE(shown.contains(QStringLiteral("DLGBTN"))); // no choice without the password
    EXPECT_TRUE(QDir(home.path(QStringLiteral("Bases/Secret"))).exists());

    // The picker of the chapter move: only choosing, by its own caption.
    dialogs->QueueText(QStringLiteral("Beta"));
    dialogs->QueueClick(QStringLiteral("Déplacer vers..."));
    QString chosen;
    // Returns true with the located name when the picker's Ok caption is clicked.
    EXPECT_TRUE(main->PickNotebook(QStringLiteral("Déplacer le chapitre vers"), chosen));
    EXPECT_EQ(chosen, QStringLiteral("Beta"));
    // The picker offers only its Ok caption, Nouveau and Quitter.
    EXPECT_EQ(dialogs->Last().Buttons, (QStringList{"Déplacer vers...", "Nouveau", "Quitter"}));

    // Checking "Protéger le bloc-notes" asks the password; refused, the box is unchecked.
    dialogs->Clear();
    dialogs->QueueClick(QStringLiteral("Nouveau"));
    // Protection is requested for Clair. The refused password unchecks it, so Clair is created
    // plain with one chapter and one .rtf note.
    dialogs->Queue(CreaBaseScriptAnswer(QStringLiteral("Clair"), QString(), QString(), true));
    dialogs->QueueEscape(); // the password refused
    dialogs->QueueEscape();
    pressF4();
    EXPECT_TRUE(dialogsShown().contains(QStringLiteral("TFrm_CtrlMdp")));
    // An empty status marks an unprotected notebook.
    EXPECT_EQ(status(QStringLiteral("Clair")), QString());
    EXPECT_EQ(OrderLines(home, QStringLiteral("Clair")), QStringList{"Chapitre 1;Note 1;.rtf"});
}
