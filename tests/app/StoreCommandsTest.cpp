// The chapter and note commands of the main window, driven from their keys, menus and
// buttons with scripted dialogs, on a small base.
#include "App_Texts.h"
#include "DialogTypes.h"
#include "MainFixture.h"
#include "NoteEditor.h"
#include "StoreLayout.h"
#include "Tmpfs.h"
#include "dxDBGridLu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {
// Built on MainFixture, with Alpha holding chapters A (Un, Deux, Trois), B (Quatre, Cinq) and C
// (Seule) in that order-file order, and Beta holding one note. Each test queues answers for the
// scripted dialogs, drives a command, and checks the files on disk, the order-file lines and the
// focused row.
class StoreCommandsTest : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        MakeNotebook(home, QStringLiteral("Alpha"),
                     {{"A", "Un", "texte un"},
                      {"A", "Deux", "texte deux"},
                      {"A", "Trois", "texte trois"},
                      {"B", "Quatre", "texte quatre"},
                      {"B", "Cinq", "texte cinq"},
                      {"C", "Seule", "texte seule"}});
        MakeNotebook(home, QStringLiteral("Beta"), {{"X", "Unique", "texte unique"}});
    }

    // dialogsShown is called once the window is up, so that the dialogs of start-up are read off
    // before a test queues answers and checks its own.
    void startOn(const QString& notebook) {
        SetStartSettings(notebook);
        start();
        dialogsShown();
    }
    // Full path on disk of a plain .rtf note; the third field of the key is left empty.
    QString path(const QString& chapter, const QString& page,
                 const QString& notebook = QStringLiteral("Alpha")) {
        return NotePath(home, notebook, {chapter, page, QString(), QStringLiteral(".rtf")});
    }
    // Lines of a notebook's order file; the expectations read each line as
    // "chapter;note;extension".
    QStringList lines(const QString& notebook = QStringLiteral("Alpha")) {
        return OrderLines(home, notebook);
    }
    // The focused row as "chapter/page" ("chapter/" for a chapter row).
    QString focused() const {
        // On a chapter row the page part is dropped, so a row of chapter B gives "B/".
        const TNoteKey key = main->FocusedNoteKey();
        return key.Book + u'/' + (main->FocusedIsNote() ? key.Page : QString());
    }
    // A key pressed in the tree: the tree has the focus, as when the user types there.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // The tree is focused first, so that keys such as F5, Insert, F2 and Delete reach the
        // tree's commands and not the editor.
        main->Dbg_Bk->setFocus();
        QTest::keyClick(main->Dbg_Bk, Qt::Key(k), mods);
    }
    // Looks up a command by its object name among the main window's children.
    QAction* action(const char* name) const {
        return main->findChild<QAction*>(QString::fromLatin1(name));
    }
};
} // namespace

TEST_F(StoreCommandsTest, MenusHoldTheCommandsInTheirOrder) {
    startOn(QStringLiteral("Alpha"));
    // The command states are refreshed so that they match the focused row before the menus are
    // read.
    main->RefreshCommands();
    // Renders a menu as its actions' object names, with "|" for each separator, so that order and
    // grouping are checked in one string.
    const auto names = [](QMenu* menu) {
        QStringList list;
        for (QAction* a : menu->actions())
            list << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
        return list.join(u' ');
    };
    EXPECT_EQ(
        names(main->Dxb_GesBk),
        QStringLiteral("Dxb_NewBK | Dxb_NewPage Dxb_INSPg | "
                       "Dxb_RenameBook Dxb_DelBook | Dxb_RechBk | Dxb_MdpChap Dxb_UnMdpChap | "
                       "Dxb_MoveToBK | "
                       "Dxb_NotesUp Dxb_NotesDown"));
    // The note bar, without its separators.
    QStringList bar;
    for (QAction* a : main->Mnu_Pg->actions())
        if (!a->isSeparator()) bar << a->objectName();
    EXPECT_EQ(bar.join(u' '), QStringLiteral("Dxb_Base2 Dxb_Calc Dxb_Clip Dxb_Postit Dxb_RechBk "
                                             "Dxb_NewBK Dxb_RenameBook Dxb_AddText Dxb_NewPage "
                                             "Dxb_RenamePage "
                                             "Dxb_DelPage Dxb_CopyToPostit Dxb_PrintPg Dxb_Save "
                                             "Dxb_Page"));
    EXPECT_EQ(names(main->Dxb_GesPg),
              QStringLiteral("Dxb_NewPage Dxb_INSPg | Dxb_RenamePage "
                             "Dxb_ToNewBk Dxb_NoteToBk | Dxb_CopyToPostit | Dxb_DelPage | "
                             "Dxb_Crypt Dxb_PrintPg Dxb_Save | Dxb_AddText"));
    EXPECT_TRUE(main->Dxb_GesBk->menuAction()->isVisible());
    EXPECT_TRUE(main->Dxb_RenamePage->isVisible());
    EXPECT_TRUE(main->Mnu_bk->isVisible());

    // Up is refused on the first note of the first chapter, down on the last of the last.
    EXPECT_FALSE(main->Nbt_NHaut->isEnabled());
    EXPECT_TRUE(main->Nbt_NBas->isEnabled());
    selectNote(QStringLiteral("C"), QStringLiteral("Seule"));
    EXPECT_TRUE(main->Nbt_NHaut->isEnabled());
    EXPECT_FALSE(main->Nbt_NBas->isEnabled());

    // On a chapter row the note items go.
    selectNote(QStringLiteral("B"));
    EXPECT_FALSE(main->Dxb_RenamePage->isVisible());
    EXPECT_TRUE(main->Dxb_RenameBook->isEnabled());
}

// F5 opens TFrm_NewBk, and the queued text fills the chapter, then the note. "a" clashes with the
// existing chapter "A" regardless of case, so the script can only cancel, and the order file keeps
// its six lines.
TEST_F(StoreCommandsTest, NewChapterFromF5AndItsDialogRules) {
    startOn(QStringLiteral("Alpha"));
    // A name that exists in another case keeps Ok disabled: the dialog can only be left.
    dialogs->QueueText(QStringLiteral("a\nNote"));
    key(Qt::Key_F5);
    EXPECT_EQ(dialogs->Last().Kind, QStringLiteral("TFrm_NewBk"));
    EXPECT_EQ(dialogs->Last().Result, int(mrCancel));
    EXPECT_EQ(lines().size(), 6);

    // Forbidden characters and full stops are stripped.
    dialogs->QueueText(QStringLiteral("Été.\nPremière: note"));
    key(Qt::Key_F5);
    EXPECT_EQ(dialogs->Last().Title, QStringLiteral("Ajouter un nouveau chapitre au bloc note..."));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Été"), QStringLiteral("Première note"))));
    EXPECT_EQ(lines().last(), QStringLiteral("Été;Première note;.rtf"));
    EXPECT_EQ(focused(), QStringLiteral("Été/Première note"));
    EXPECT_EQ(main->CurrentNoteFile, path(QStringLiteral("Été"), QStringLiteral("Première note")));
    EXPECT_EQ(main->ChapterCount, 4);
}

TEST_F(StoreCommandsTest, NewNotesStartFromAChosenFile) {
    // A text file in the home that the new notes take as their starting content.
    const QString text = home.path(QStringLiteral("Liste de courses.txt"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("pain\nlait\n");
    file.close();
    startOn(QStringLiteral("Alpha"));
    // A blank note name takes the file's name.
    dialogs->QueueText(QStringLiteral("Maison\n\n") + text);
    key(Qt::Key_F5);
    EXPECT_EQ(focused(), QStringLiteral("Maison/Liste de courses"));
    EXPECT_EQ(editorText().trimmed(), QStringLiteral("pain\nlait"));

    // Ctrl+Insert takes the note name, the chapter and the file, and writes the file's text into
    // the new note of the existing chapter Maison.
    dialogs->QueueText(QStringLiteral("Copie\nMaison\n") + text);
    key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(NoteFileText(path(QStringLiteral("Maison"), QStringLiteral("Copie"))).trimmed(),
              QStringLiteral("pain\nlait"));
    EXPECT_TRUE(dialogs->Problems().isEmpty());
}

// Vide is a notebook folder with no notes. Opening it asks (DLGMESS) whether to create a first
// note; answering Yes opens the new-chapter dialog, which creates the order file's only line and
// hides the empty label.
TEST_F(StoreCommandsTest, FirstNoteQuestionCreatesTheChapter) {
    QDir().mkpath(home.path(QStringLiteral("Bases/Vide")));
    startOn(QStringLiteral("Alpha"));
    dialogs->QueueResult(mrYes);
    dialogs->QueueText(QStringLiteral("Début\nIdée"));
    selectNotebook(QStringLiteral("Vide"));
    EXPECT_EQ(dialogsShown(),
              (QStringList{QStringLiteral("DLGMESS"), QStringLiteral("TFrm_NewBk")}));
    EXPECT_EQ(lines(QStringLiteral("Vide")), QStringList{QStringLiteral("Début;Idée;.rtf")});
    EXPECT_EQ(focused(), QStringLiteral("Début/Idée"));
    EXPECT_FALSE(main->Lab_Vide->isVisible());
}

// Insert adds the new note just before the focused one, in the same chapter.
TEST_F(StoreCommandsTest, NewAndInsertedNotesTakeTheirPlaces) {
    startOn(QStringLiteral("Alpha"));
    // Insert before the first note of a chapter.
    selectNote(QStringLiteral("A"), QStringLiteral("Un"));
    dialogs->QueueText(QStringLiteral("Zéro"));
    key(Qt::Key_Insert);
    EXPECT_EQ(dialogs->Last().Kind, QStringLiteral("TFrm_NewPg"));
    EXPECT_EQ(lines().mid(0, 2),
              (QStringList{QStringLiteral("A;Zéro;.rtf"), QStringLiteral("A;Un;.rtf")}));
    EXPECT_EQ(focused(), QStringLiteral("A/Zéro"));

    // Ctrl+Insert: at the end of the chapter chosen, created when new.
    dialogs->QueueText(QStringLiteral("Neuve\nD"));
    key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(lines().last(), QStringLiteral("D;Neuve;.rtf"));
    EXPECT_EQ(focused(), QStringLiteral("D/Neuve"));

    // A name taken in the chapter (any extension, any case) keeps Ok disabled.
    dialogs->QueueText(QStringLiteral("neuve\nD"));
    action("Dxb_NewPage")->trigger();
    EXPECT_EQ(dialogs->Last().Result, int(mrCancel));
    EXPECT_EQ(lines().size(), 8);
}

// Trois is the last note of A, so Down moves it into B as that chapter's first note. The file
// changes folder, its line lands just before Quatre, and the editor's file follows. Up from there
// brings it back to A.
TEST_F(StoreCommandsTest, UpAndDownCrossChapters) {
    startOn(QStringLiteral("Alpha"));
    selectNote(QStringLiteral("A"), QStringLiteral("Trois"));
    main->Nbt_NBas->click();
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("B"), QStringLiteral("Trois"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("A"), QStringLiteral("Trois"))));
    EXPECT_EQ(focused(), QStringLiteral("B/Trois"));
    EXPECT_EQ(main->CurrentNoteFile, path(QStringLiteral("B"), QStringLiteral("Trois")));
    EXPECT_EQ(lines().indexOf(QStringLiteral("B;Trois;.rtf")) + 1,
              lines().indexOf(QStringLiteral("B;Quatre;.rtf")));

    main->Nbt_NHaut->click();
    EXPECT_EQ(focused(), QStringLiteral("A/Trois"));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("A"), QStringLiteral("Trois"))));
}

// On a tree taller than its view, the row a command focuses is scrolled into view, whatever
// was shown before.
TEST_F(StoreCommandsTest, FocusedRowStaysInViewAfterCommands) {
    // Forty one-note chapters, more rows than the 500-pixel-high window below can show.
    QList<TNoteSpec> notes;
    for (int c = 0; c < 40; ++c)
        notes.append({QStringLiteral("Chapitre %1").arg(c, 2, 10, QLatin1Char('0')),
                      QStringLiteral("Note"), QStringLiteral("texte")});
    MakeNotebook(home, QStringLiteral("Long"), notes);
    startOn(QStringLiteral("Long"));
    main->resize(900, 500);
    QCoreApplication::processEvents();
    // Events are processed first so that a pending scroll takes effect. The row counts as in view
    // when it lies between the viewport's top and bottom.
    const auto focusedInView = [this] {
        QCoreApplication::processEvents();
        const QRect row = main->Dbg_Bk->visualRect(main->Dbg_Bk->currentIndex());
        return row.isValid() && row.top() >= 0 &&
               row.bottom() <= main->Dbg_Bk->viewport()->height();
    };
    selectNote(QStringLiteral("Chapitre 39"), QStringLiteral("Note"));
    // The start state is brought into view by hand, so that each later check depends on the
    // command alone.
    main->Dbg_Bk->scrollTo(main->Dbg_Bk->currentIndex());
    ASSERT_TRUE(focusedInView());
    // Each note added to Chapitre 39 pushes the focused row further down the tree.
    for (const QString& name : {QStringLiteral("Deux"), QStringLiteral("Trois"),
                                QStringLiteral("Quatre"), QStringLiteral("Cinq")}) {
        dialogs->QueueText(name + QStringLiteral("\nChapitre 39"));
        action("Dxb_NewPage")->trigger();
        EXPECT_EQ(focused(), QStringLiteral("Chapitre 39/") + name);
        EXPECT_TRUE(focusedInView()) << qPrintable(name);
    }
    dialogs->QueueText(QStringLiteral("Renommée"));
    action("Dxb_RenamePage")->trigger();
    EXPECT_TRUE(focusedInView());
    // A focused row scrolled out of view by the user comes back into view.
    main->Dbg_Bk->verticalScrollBar()->setValue(0);
    main->Nbt_NHaut->click();
    EXPECT_TRUE(focusedInView());
}

// Seule is the only note of C. The delete question defaults to No; after Yes, the folder C goes,
// ChapterCount drops from 3 to 2, and the focus moves to another note rather than to nothing.
TEST_F(StoreCommandsTest, DeletingTheLastNotesRemovesChapterAndAsksForAFirstNote) {
    startOn(QStringLiteral("Alpha"));
    selectNote(QStringLiteral("C"), QStringLiteral("Seule"));
    dialogs->QueueResult(mrYes);
    key(Qt::Key_Delete);
    EXPECT_EQ(dialogs->Shown().value(0).DefaultResult, int(mrNo));
    EXPECT_FALSE(QFileInfo::exists(home.path(QStringLiteral("Bases/Alpha/C"))));
    EXPECT_EQ(main->ChapterCount, 2);
    EXPECT_FALSE(main->FocusedNoteKey().IsEmpty());

    // Deleting Beta's only note empties the notebook, so a second question offers a first note.
    // Answering No leaves the order file empty and shows the empty label.
    selectNotebook(QStringLiteral("Beta"));
    dialogsShown();
    dialogs->QueueResult(mrYes); // delete
    dialogs->QueueResult(mrNo);  // no first note
    key(Qt::Key_Delete);
    EXPECT_EQ(dialogs->Last().Text,
              QStringLiteral("Le bloc-notes \" Beta \" est vide...\nSouhaitez-vous créer une "
                             "première note ?"));
    EXPECT_TRUE(lines(QStringLiteral("Beta")).isEmpty());
    EXPECT_TRUE(main->Lab_Vide->isVisible());
}

// The rename is started while the editor has the focus, yet it renames the chapter of the focused
// row. Both lines of B are renamed in place at positions 3 and 4, and the editor keeps the note's
// text.
TEST_F(StoreCommandsTest, ChapterRenameAndDelete) {
    startOn(QStringLiteral("Alpha"));
    selectNote(QStringLiteral("B"), QStringLiteral("Cinq"));
    main->Chp_Rtf->setFocus();
    dialogs->QueueText(QStringLiteral("Bé"));
    action("Dxb_RenameBook")->trigger();
    EXPECT_EQ(dialogs->Last().Title, QStringLiteral("Renommer le chapitre..."));
    EXPECT_EQ(lines().mid(3, 2),
              (QStringList{QStringLiteral("Bé;Quatre;.rtf"), QStringLiteral("Bé;Cinq;.rtf")}));
    EXPECT_EQ(focused(), QStringLiteral("Bé/Cinq"));
    EXPECT_EQ(editorText().trimmed(), QStringLiteral("texte cinq"));

    // Delete on a chapter row asks first: No keeps the folder A, and Yes removes it with its three
    // notes and moves the focus to the first note of the next chapter.
    selectNote(QStringLiteral("A"));
    dialogs->QueueResult(mrNo);
    key(Qt::Key_Delete);
    EXPECT_TRUE(QFileInfo::exists(home.path(QStringLiteral("Bases/Alpha/A"))));
    dialogs->QueueResult(mrYes);
    key(Qt::Key_Delete);
    EXPECT_FALSE(QFileInfo::exists(home.path(QStringLiteral("Bases/Alpha/A"))));
    EXPECT_EQ(focused(), QStringLiteral("Bé/Quatre"));
}

// After F2, the editor's file is the renamed path, so text typed afterwards goes into the new file
// and no file is left under the old name.
TEST_F(StoreCommandsTest, RenamedNoteKeepsWhatIsTypedAfterwards) {
    startOn(QStringLiteral("Alpha"));
    selectNote(QStringLiteral("A"), QStringLiteral("Deux"));
    dialogs->QueueText(QStringLiteral("Deuxième"));
    key(Qt::Key_F2);
    EXPECT_EQ(dialogs->Last().Title, QStringLiteral("Renommer la note..."));
    EXPECT_EQ(main->CurrentNoteFile, path(QStringLiteral("A"), QStringLiteral("Deuxième")));
    type(QStringLiteral(" ajouté"));
    // Leaving the note is what makes the typed text reach the file checked next.
    selectNote(QStringLiteral("A"), QStringLiteral("Un"));
    EXPECT_EQ(NoteFileText(path(QStringLiteral("A"), QStringLiteral("Deuxième"))).trimmed(),
              QStringLiteral("texte deux ajouté"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("A"), QStringLiteral("Deux"))));
    EXPECT_EQ(lines().value(1), QStringLiteral("A;Deuxième;.rtf"));
}

// A 64k tmpfs is mounted on chapter folder R and the note is created on it. The mount is then made
// read-only so that the rename fails; the test is skipped when either step is not possible here.
TEST_F(StoreCommandsTest, FailedRenameChangesNothingAndSaysWhy) {
    const QString dir = home.path(QStringLiteral("Bases/Alpha/R"));
    TTmpfs disk(dir, "64k");
    SKIP_UNLESS_MOUNTED(disk);
    MakeNotebook(home, QStringLiteral("Alpha"), {{"R", "Figée", "texte figé"}});
    if (QProcess::execute(QStringLiteral("mount"),
                          {QStringLiteral("-o"), QStringLiteral("remount,ro"), dir}) != 0)
        GTEST_SKIP() << "the tmpfs cannot be made read-only here";
    startOn(QStringLiteral("Alpha"));
    dialogs->QueueText(QStringLiteral("Libre"));
    key(Qt::Key_F2);
    // The failure is reported as a DLGMESS that starts with "Opération impossible..." and names
    // the note. The focus, the editor's file and text, and the order file all stay as they were.
    const TShownDialog warning = dialogs->Last();
    EXPECT_EQ(warning.Kind, QStringLiteral("DLGMESS"));
    EXPECT_TRUE(warning.Text.startsWith(QStringLiteral("Opération impossible...")))
        << warning.Text.toStdString();
    EXPECT_TRUE(warning.Text.contains(QStringLiteral("Figée"))) << warning.Text.toStdString();
    EXPECT_EQ(focused(), QStringLiteral("R/Figée"));
    EXPECT_EQ(main->CurrentNoteFile, path(QStringLiteral("R"), QStringLiteral("Figée")));
    EXPECT_EQ(editorText().trimmed(), QStringLiteral("texte figé"));
    EXPECT_EQ(lines(), QStringList{QStringLiteral("R;Figée;.rtf")});
}

// Dxb_ToNewBk asks through TFrm_NewBook for a chapter; giving the existing B moves Un there.
TEST_F(StoreCommandsTest, MoveToChapterAndSorts) {
    startOn(QStringLiteral("Alpha"));
    selectNote(QStringLiteral("A"), QStringLiteral("Un"));
    dialogs->QueueText(QStringLiteral("B"));
    action("Dxb_ToNewBk")->trigger();
    EXPECT_EQ(dialogs->Last().Kind, QStringLiteral("TFrm_NewBook"));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("B"), QStringLiteral("Un"))));
    EXPECT_EQ(focused(), QStringLiteral("B/Un"));

    // B holds Un, Quatre, Cinq (order-file order); the sorts put its lines at the end.
    dialogs->QueueResult(mrYes);
    action("Dxb_NotesDown")->trigger();
    EXPECT_TRUE(dialogs->Last().Text.contains(QStringLiteral("l'inverse de l'ordre")));
    EXPECT_EQ(lines().mid(lines().size() - 3),
              (QStringList{QStringLiteral("B;Un;.rtf"), QStringLiteral("B;Quatre;.rtf"),
                           QStringLiteral("B;Cinq;.rtf")}));
    dialogs->QueueResult(mrYes);
    action("Dxb_NotesUp")->trigger();
    EXPECT_TRUE(dialogs->Last().Text.contains(QStringLiteral("dans l'ordre alphabétique")));
    EXPECT_EQ(lines().mid(lines().size() - 3),
              (QStringList{QStringLiteral("B;Cinq;.rtf"), QStringLiteral("B;Quatre;.rtf"),
                           QStringLiteral("B;Un;.rtf")}));
    // The focus follows the moved note through both sorts.
    EXPECT_EQ(focused(), QStringLiteral("B/Un"));
}

// Coffre is protected. Seule, moved into its new chapter Nouveau, becomes a .cry file that still
// reads as its text, with a .cry line in the order file. C, now empty, is removed from Alpha;
// Alpha stays shown and the focus moves to B/Cinq.
TEST_F(StoreCommandsTest, NoteMovedIntoAProtectedNotebookIsProtectedThere) {
    MakeNotebook(home, QStringLiteral("Coffre"), {{"K", "Clé", "secret", ".cry"}}, true);
    startOn(QStringLiteral("Alpha"));
    selectNote(QStringLiteral("C"), QStringLiteral("Seule"));
    dialogs->QueueText(QStringLiteral("Coffre\nNouveau"));
    action("Dxb_NoteToBk")->trigger();
    EXPECT_EQ(
        dialogs->Last().Text,
        QStringLiteral("La note \" Seule \" a été déplacée\nvers le chapitre \" Nouveau \"\ndu "
                       "bloc-note \" Coffre \""));
    const QString moved =
        NotePath(home, QStringLiteral("Coffre"),
                 {QStringLiteral("Nouveau"), QStringLiteral("Seule"), {}, QStringLiteral(".cry")});
    EXPECT_EQ(NoteFileText(moved).trimmed(), QStringLiteral("texte seule"));
    EXPECT_EQ(lines(QStringLiteral("Coffre")).last(), QStringLiteral("Nouveau;Seule;.cry"));
    EXPECT_FALSE(QFileInfo::exists(home.path(QStringLiteral("Bases/Alpha/C"))));
    EXPECT_EQ(main->CurrentNotebook, QStringLiteral("Alpha"));
    EXPECT_EQ(focused(), QStringLiteral("B/Cinq"));
}

// Copiée exists on disk but has no line in the order file. The repair question defaults to No;
// after Yes, a line is added for it at the end, while the focus stays on A/Deux and the editor
// keeps saving text typed there.
TEST_F(StoreCommandsTest, RepairListsNotesFoundOnDiskAndKeepsSavingTheShownNote) {
    startOn(QStringLiteral("Alpha"));
    ASSERT_TRUE(QFile::copy(path(QStringLiteral("B"), QStringLiteral("Cinq")),
                            path(QStringLiteral("B"), QStringLiteral("Copiée"))));
    selectNote(QStringLiteral("A"), QStringLiteral("Deux"));
    dialogs->QueueResult(mrYes);
    main->Dxb_Repare->trigger();
    EXPECT_EQ(dialogs->Last().DefaultResult, int(mrNo));
    EXPECT_EQ(lines().last(), QStringLiteral("B;Copiée;.rtf"));
    EXPECT_EQ(focused(), QStringLiteral("A/Deux"));
    type(QStringLiteral(" réparé"));
    selectNote(QStringLiteral("A"), QStringLiteral("Un"));
    EXPECT_EQ(NoteFileText(path(QStringLiteral("A"), QStringLiteral("Deux"))).trimmed(),
              QStringLiteral("texte deux réparé"));
}

namespace {
// Drives drags in the tree with real mouse events on its viewport.
class TreeDragTest : public StoreCommandsTest {
protected:
    // Centre of a row in column 1, in viewport coordinates. With an empty page, Item is set to -1
    // so that the chapter's header row is used.
    QPoint rowCenter(const QString& chapter, const QString& page) const {
        const int recid = LocateNote(main->Memd_BK, chapter, page);
        TLuGridModel* model = main->Dbg_Bk->GridModel();
        TLuNode node = model->NodeOfRecid(recid);
        if (page.isEmpty()) node.Item = -1;
        return main->Dbg_Bk->visualRect(model->IndexOf(node, 1)).center();
    }
    // Room for every row, so that no drop lands in the scrolling band of the edges.
    void startTall(const QString& notebook) {
        startOn(notebook);
        main->resize(900, 900);
        // All chapters are expanded so that every row has a place to press or drop on.
        main->Nbt_Expand->click();
        QCoreApplication::processEvents();
    }
    // Presses on From, moves by steps to To (viewport points of the tree) and releases.
    void drag(const QPoint& from, const QPoint& to, bool release = true) {
        QWidget* viewport = main->Dbg_Bk->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(viewport, from + (to - from) * step / 4);
        if (release) QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    }
};
} // namespace

// Dropping Un on Cinq of B puts it just before Cinq. The text typed before the drag is in the
// moved file, the editor follows it, and no dialog is shown.
TEST_F(TreeDragTest, NoteDraggedOntoANoteOfAnotherChapter) {
    startTall(QStringLiteral("Alpha"));
    selectNote(QStringLiteral("A"), QStringLiteral("Un"));
    type(QStringLiteral(" glissé"));
    drag(rowCenter(QStringLiteral("A"), QStringLiteral("Un")),
         rowCenter(QStringLiteral("B"), QStringLiteral("Cinq")));
    EXPECT_EQ(NoteFileText(path(QStringLiteral("B"), QStringLiteral("Un"))).trimmed(),
              QStringLiteral("texte un glissé"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("A"), QStringLiteral("Un"))));
    EXPECT_EQ(lines().mid(2),
              (QStringList{QStringLiteral("B;Quatre;.rtf"), QStringLiteral("B;Un;.rtf"),
                           QStringLiteral("B;Cinq;.rtf"), QStringLiteral("C;Seule;.rtf")}));
    EXPECT_EQ(focused(), QStringLiteral("B/Un"));
    EXPECT_EQ(main->CurrentNoteFile, path(QStringLiteral("B"), QStringLiteral("Un")));
    EXPECT_TRUE(dialogs->Shown().isEmpty());
}

// Beta's row is found in the notebook list by its KurBook value. Its centre is mapped into the
// tree's viewport coordinates, because drag() sends every event to the tree's viewport.
TEST_F(TreeDragTest, ChapterDroppedOnTheNotebookList) {
    startTall(QStringLiteral("Alpha"));
    selectNote(QStringLiteral("B"), QStringLiteral("Quatre"));
    TLuNode beta;
    for (TLuNode n = main->Dbg_LB->GridModel()->FirstNode(); !n.IsNull();
         n = main->Dbg_LB->GridModel()->NextInTree(n))
        if (main->Dbg_LB->GetNodeValue(n, QStringLiteral("KurBook")).toString() == "Beta") beta = n;
    ASSERT_FALSE(beta.IsNull());
    const QPoint onBeta =
        main->Dbg_LB->visualRect(main->Dbg_LB->GridModel()->IndexOf(beta, 1)).center();
    const QPoint to =
        main->Dbg_Bk->viewport()->mapFromGlobal(main->Dbg_LB->viewport()->mapToGlobal(onBeta));
    // One confirmation answered Yes, then a DLGWORKMESS progress message. B's two lines are
    // appended to Beta's order file, the folder leaves Alpha, Alpha stays shown, and the focus
    // goes to C/Seule.
    dialogs->QueueResult(mrYes);
    drag(rowCenter(QStringLiteral("B"), QStringLiteral("Quatre")), to);
    ASSERT_EQ(dialogs->Shown().size(), 2);
    EXPECT_EQ(dialogs->Shown()[0].Text,
              QStringLiteral("Confirmez le déplacement du chapitre sélectionné\nvers le "
                             "bloc-notes \" Beta \""));
    EXPECT_EQ(dialogs->Shown()[1].Kind, QStringLiteral("DLGWORKMESS"));
    EXPECT_EQ(dialogs->Shown()[1].Text,
              QStringLiteral("\nDéplacement du chapitre sélectionné \" B \"\nvers le bloc-notes "
                             "\" Beta \"\n"));
    EXPECT_EQ(lines(QStringLiteral("Beta")),
              (QStringList{QStringLiteral("X;Unique;.rtf"), QStringLiteral("B;Quatre;.rtf"),
                           QStringLiteral("B;Cinq;.rtf")}));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("B"), QStringLiteral("Cinq"), "Beta")));
    EXPECT_FALSE(QFileInfo::exists(home.path(QStringLiteral("Bases/Alpha/B"))));
    EXPECT_EQ(main->CurrentNotebook, QStringLiteral("Alpha"));
    EXPECT_EQ(focused(), QStringLiteral("C/Seule"));
}

// Queued in order: the picker's text Beta, a click on its "Déplacer vers..." button, and Yes to
// the confirmation.
TEST_F(TreeDragTest, ChapterMovedFromTheMenuToAPickedNotebook) {
    startTall(QStringLiteral("Alpha"));
    selectNote(QStringLiteral("B"), QStringLiteral("Quatre"));
    dialogs->QueueText(QStringLiteral("Beta"));
    dialogs->QueueClick(QStringLiteral("Déplacer vers..."));
    dialogs->QueueResult(mrYes);
    action("Dxb_MoveToBK")->trigger();
    ASSERT_GE(dialogs->Shown().size(), 2);
    EXPECT_EQ(dialogs->Shown()[0].Kind, QStringLiteral("TFrm_GesBook"));
    EXPECT_EQ(dialogs->Shown()[0].Buttons.value(0), QStringLiteral("Déplacer vers..."));
    EXPECT_EQ(lines(QStringLiteral("Beta")),
              (QStringList{QStringLiteral("X;Unique;.rtf"), QStringLiteral("B;Quatre;.rtf"),
                           QStringLiteral("B;Cinq;.rtf")}));
    EXPECT_FALSE(QFileInfo::exists(home.path(QStringLiteral("Bases/Alpha/B"))));

    // Cancelling the picker moves nothing.
    selectNote(QStringLiteral("C"), QStringLiteral("Seule"));
    // Escape closes the picker, so C stays in Alpha.
    dialogs->QueueEscape();
    action("Dxb_MoveToBK")->trigger();
    EXPECT_TRUE(QFileInfo::exists(home.path(QStringLiteral("Bases/Alpha/C"))));
}

// With sixty notes in one chapter, the view is scrolled to the bottom, a row near the top is
// focused, and it is dragged to y = 3 without releasing. Resting there must keep scrolling, at
// least 3 steps within five seconds. Escape and then the release end the drag.
TEST_F(TreeDragTest, DragNearTheTopKeepsScrolling) {
    QList<TNoteSpec> notes;
    for (int i = 0; i < 60; ++i)
        notes.append({QStringLiteral("L"), QStringLiteral("Note %1").arg(i, 2, 10, QChar(u'0')),
                      QStringLiteral("t")});
    MakeNotebook(home, QStringLiteral("Long"), notes);
    startOn(QStringLiteral("Long"));
    QScrollBar* bar = main->Dbg_Bk->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 10);
    bar->setValue(bar->maximum());
    const QPoint from = main->Dbg_Bk->visualRect(main->Dbg_Bk->indexAt(QPoint(5, 60))).center();
    selectNote(QStringLiteral("L"),
               main->Dbg_Bk->GetNodeValue(main->Dbg_Bk->NodeAt(from), BkPage).toString());
    const int start = bar->value();
    drag(from, QPoint(from.x(), 3), false);
    // The pointer rests at the edge: the timer goes on scrolling.
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() <= start - 3, 5000);
    QTest::keyClick(main->Dbg_Bk, Qt::Key_Escape);
    QTest::mouseRelease(main->Dbg_Bk->viewport(), Qt::LeftButton, {}, QPoint(from.x(), 3));
}
