// The search in notes from the main window: the command's places, the dialog, and a result
// opened at its occurrence, with scripted message dialogs.
#include "DialogTypes.h"
#include "MainFixture.h"
#include "NoteEditor.h"
#include "Rech_Frm.h"
#include "SearchUi_Texts.h"
#include "Search_Texts.h"
#include "dxDBGridLu.h"

#include <QAction>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QToolBar>

#include <functional>
#include <thread>

namespace {
QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

class SearchCommandTest : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        MakeNotebook(home, QStringLiteral("Alpha"),
                     {{"A", "Un", "Été chaud"},
                      {"A", "Deux", "un bel été"},
                      {"A", "Trois", "la maison du mais"},
                      {"B", "Quatre", "des étés"},
                      {"B", "Secret", "été caché", ".cry"},
                      {"C", "Cinq", "maison"}});
        MakeNotebook(home, QStringLiteral("Beta"), {{"X", "Unique", "un été ici"}});
    }

    TFrm_Rech* open(const QString& notebook = QStringLiteral("Alpha")) {
        SetStartSettings(notebook);
        start();
        dialogsShown();
        return main->Frm_Rech;
    }
    // Types the expression as the user would (accents included) and runs the search.
    void search(const QString& expression, bool caseSensitive = false, bool words = false,
                bool all = true) {
        TFrm_Rech* d = main->Frm_Rech;
        d->Chp_Rech->clear();
        for (const QChar c : expression)
            QTest::sendKeyEvent(QTest::Click, d->Chp_Rech, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        d->Chp_Casse->setChecked(caseSensitive);
        d->Chp_Mots->setChecked(words);
        (all ? d->Chp_BkAll : d->Chp_Bk)->setChecked(true);
        QTest::mouseClick(d->Nbt_Ok, Qt::LeftButton);
    }
    QStringList lines() const {
        QStringList list;
        for (int i = 0; i < main->Frm_Rech->Lbx_F->count(); ++i)
            list << main->Frm_Rech->Lbx_F->item(i)->text();
        list.sort();
        return list;
    }
    void clickLine(int row) {
        QListWidget* list = main->Frm_Rech->Lbx_F;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    // The F3 key on the main window, as the user presses it in the tree.
    void pressF3() {
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        main->Dbg_Bk->setFocus();
        QTest::keyClick(main->Dbg_Bk, Qt::Key_F3);
    }
};

QString Line(const char* chapter, const char* note) {
    return QStringLiteral("Chapitre : %1 Note : %2")
        .arg(QString::fromUtf8(chapter), QString::fromUtf8(note));
}
} // namespace

TEST_F(SearchCommandTest, CommandSitsInTheChapterMenusTheNoteBarAndF3) {
    open();
    main->RefreshCommands();
    QAction* rech = main->findChild<QAction*>(QStringLiteral("Dxb_RechBk"));
    ASSERT_TRUE(rech);
    EXPECT_EQ(rech->text(), Text(SearchUiTexts::RechBk));
    for (QMenu* menu : {main->Dxb_GesBk, main->Pop_Chap}) {
        const QList<QAction*> items = menu->actions();
        const qsizetype at = items.indexOf(rech);
        ASSERT_GT(at, 0) << menu->objectName().toStdString();
        EXPECT_EQ(items[at - 2], main->Dxb_DelBook);
        EXPECT_TRUE(items[at - 1]->isSeparator());
        EXPECT_TRUE(items[at + 1]->isSeparator());
    }
    const QList<QAction*> bar = main->Mnu_Pg->actions();
    EXPECT_EQ(bar.indexOf(rech) + 1, bar.indexOf(main->Dxb_NewBK));
    EXPECT_TRUE(rech->isEnabled());

    selectNote(QStringLiteral("B"), QStringLiteral("Quatre"));
    pressF3();
    EXPECT_EQ(dialogsShown(), QStringList{QStringLiteral("TFrm_Rech")});

    // A protected notebook is never searched.
    MakeNotebook(home, QStringLiteral("Gamma"), {{"G", "Une", "été"}}, true);
    main->ReloadNotebookList(QStringLiteral("Alpha"));
    selectNotebook(QStringLiteral("Gamma"));
    dialogs->Clear();
    main->RefreshCommands();
    EXPECT_FALSE(rech->isEnabled());
    main->Dxb_RechBkClick();
    EXPECT_FALSE(dialogsShown().contains(QStringLiteral("TFrm_Rech")));
}

TEST_F(SearchCommandTest, DialogShowsItsTextsAndBoldChoices) {
    TFrm_Rech* d = open();
    EXPECT_EQ(d->windowTitle(), Text(SearchUiTexts::Caption));
    EXPECT_EQ(d->Nbt_Ok->text(), QStringLiteral("Rechercher ( F3 )"));
    EXPECT_EQ(d->Nbt_Hide->text(), QStringLiteral("Fermer"));
    EXPECT_TRUE(d->RzLabel2->text().contains(
        QStringLiteral("rechercher \nLes caractères de substitution ne sont pas acceptés.\n")));
    EXPECT_TRUE(d->Chp_Bk->isChecked());
    EXPECT_FALSE(d->Chp_Casse->isChecked());
    EXPECT_TRUE(d->Chp_Bk->font().bold());
    EXPECT_FALSE(d->Chp_BkAll->font().bold());
    d->Chp_BkAll->setChecked(true);
    d->Chp_Mots->setChecked(true);
    EXPECT_FALSE(d->Chp_Bk->font().bold());
    EXPECT_TRUE(d->Chp_BkAll->font().bold());
    EXPECT_TRUE(d->Chp_Mots->font().bold());
    EXPECT_FALSE(d->Lab_Lbx->font().bold());
    EXPECT_FALSE(d->Lab_Sel->isEnabled());
}

TEST_F(SearchCommandTest, FindsWhatTheOptionsAsk) {
    struct Case {
        const char* expression;
        bool caseSensitive, words, all;
        QStringList found;
    };
    const QList<Case> cases = {
        // Accented capitals match small letters when case is ignored, and only then; the
        // protected note holding the word is never listed.
        {"été",
         false,
         false,
         true,
         {Line("A", "Deux"), Line("A", "Un"), Line("B", "Quatre"), Line("X", "Unique")}},
        {"été", true, false, true, {Line("A", "Deux"), Line("B", "Quatre"), Line("X", "Unique")}},
        {"ÉTÉ",
         false,
         false,
         true,
         {Line("A", "Deux"), Line("A", "Un"), Line("B", "Quatre"), Line("X", "Unique")}},
        // A whole word skips longer words; without the option they are found.
        {"été", false, true, true, {Line("A", "Deux"), Line("A", "Un"), Line("X", "Unique")}},
        {"mais", false, true, true, {Line("A", "Trois")}},
        {"mais", false, false, true, {Line("A", "Trois"), Line("C", "Cinq")}},
        // The selected chapter only (A).
        {"maison", false, false, false, {Line("A", "Trois")}},
        // A leading space is searched as typed.
        {" maison", false, false, true, {Line("A", "Trois")}},
    };
    // Beta's note is in another notebook: searched only there.
    for (const QString& notebook : {QStringLiteral("Alpha"), QStringLiteral("Beta")}) {
        if (main) closeMain();
        open(notebook);
        selectNote(notebook == u"Alpha" ? QStringLiteral("A") : QStringLiteral("X"),
                   notebook == u"Alpha" ? QStringLiteral("Un") : QStringLiteral("Unique"));
        main->Dxb_RechBkClick();
        for (const Case& c : cases) {
            search(QString::fromUtf8(c.expression), c.caseSensitive, c.words, c.all);
            QStringList expected;
            for (const QString& l : c.found)
                if (l.contains(u'X') == (notebook == u"Beta")) expected << l;
            EXPECT_EQ(lines(), expected)
                << notebook.toStdString() << " " << c.expression << " case " << c.caseSensitive
                << " words " << c.words << " all " << c.all;
        }
    }
}

TEST_F(SearchCommandTest, EmptyExpressionWarnsAndNothingFoundInforms) {
    TFrm_Rech* d = open();
    main->Dxb_RechBkClick();
    search(QStringLiteral("été"));
    ASSERT_EQ(d->Lbx_F->count(), 3);
    dialogs->Clear();
    search(QStringLiteral("   "));
    ASSERT_EQ(dialogs->Shown().size(), 1);
    EXPECT_EQ(dialogs->Last().Text, u'\n' + Text(SearchTexts::EmptyExpression));
    EXPECT_EQ(dialogs->Last().DlgKind, dkWarning);
    EXPECT_EQ(d->Lbx_F->count(), 3); // nothing else changes
    dialogs->Clear();
    search(QStringLiteral("introuvable"));
    ASSERT_EQ(dialogs->Shown().size(), 1);
    EXPECT_EQ(dialogs->Last().Text, Text(SearchTexts::NothingFound));
    EXPECT_EQ(dialogs->Last().DlgKind, dkInformation);
    EXPECT_EQ(d->Lbx_F->count(), 0);
    EXPECT_FALSE(d->Lab_Double->isVisibleTo(d));
}

TEST_F(SearchCommandTest, ResultInACollapsedChapterOpensAtItsOccurrence) {
    // "maïs" split by formatting in the source: found and selected exactly.
    MakeNotebook(home, QStringLiteral("Gamma"),
                 {{"Champs", "Blé", "blé"}, {"Récolte", "Notes", "x"}});
    home.writeFile(QStringLiteral("Bases/Gamma/Récolte/Notes.rtf"),
                   "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 Premi\\'e8re "
                   "ligne\\par Du ma{\\b \\'efs} dor\\'e9\\par}");
    TFrm_Rech* d = open(QStringLiteral("Gamma"));
    d->show();
    main->Dbg_Bk->FullCollapse();
    selectNote(QStringLiteral("Champs"), QStringLiteral("Blé"));
    main->Dbg_Bk->FullCollapse();
    main->Dxb_RechBkClick();
    search(QStringLiteral("maïs"));
    ASSERT_EQ(lines(), QStringList{Line("Récolte", "Notes")});
    EXPECT_TRUE(d->Lab_Lbx->font().bold());
    EXPECT_TRUE(d->Lab_Double->isVisible());
    clickLine(0);
    EXPECT_EQ(main->FocusedNoteKey().Page, QStringLiteral("Notes"));
    EXPECT_TRUE(main->FocusedIsNote());
    EXPECT_TRUE(main->Dbg_Bk->IsNodeExpanded(
        main->Dbg_Bk->GridModel()->NodeOfRecid(main->Dbg_Bk->CurrentRecid())));
    const QTextCursor cursor = main->Chp_Rtf->textCursor();
    EXPECT_EQ(cursor.selectedText(), QStringLiteral("maïs"));
    EXPECT_EQ(cursor.selectionStart(), QStringLiteral("Première ligne\nDu ").size());

    // A double click closes the dialog; the note stays shown.
    QListWidget* list = d->Lbx_F;
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                       list->visualItemRect(list->item(0)).center());
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(main->Chp_Rtf->textCursor().selectedText(), QStringLiteral("maïs"));
}

TEST_F(SearchCommandTest, WholeWordSelectsTheWordItself) {
    TFrm_Rech* d = open();
    d->show();
    main->Dxb_RechBkClick();
    search(QStringLiteral(" mais "), false, true);
    ASSERT_EQ(lines(), QStringList{Line("A", "Trois")});
    // From the keyboard: down to the line, Enter.
    d->Lbx_F->setFocus();
    QTest::keyClick(d->Lbx_F, Qt::Key_Down);
    QTest::keyClick(d->Lbx_F, Qt::Key_Return);
    const QTextCursor cursor = main->Chp_Rtf->textCursor();
    EXPECT_EQ(cursor.selectedText(), QStringLiteral("mais"));
    EXPECT_EQ(cursor.selectionStart(), QStringLiteral("la maison du ").size());
}

TEST_F(SearchCommandTest, ResultsBelongToTheirNotebookAndStaleOnesAreDropped) {
    TFrm_Rech* d = open();
    d->show();
    main->Dxb_RechBkClick();
    search(QStringLiteral("été"));
    ASSERT_EQ(d->Lbx_F->count(), 3);

    // A note deleted since the search: said, dropped from the list, nothing else happens.
    QListWidget* list = d->Lbx_F;
    const int row = int(list->row(list->findItems(Line("B", "Quatre"), Qt::MatchExactly)[0]));
    selectNote(QStringLiteral("A"), QStringLiteral("Trois"));
    const QString shown = main->CurrentNoteFile;
    ASSERT_TRUE(QFile::remove(d->Hits()[row].Path));
    dialogs->Clear();
    clickLine(row);
    ASSERT_EQ(dialogs->Shown().size(), 1);
    EXPECT_EQ(dialogs->Last().DlgKind, dkInformation);
    EXPECT_TRUE(dialogs->Last().Text.contains(Line("B", "Quatre")));
    EXPECT_EQ(d->Lbx_F->count(), 2);
    EXPECT_EQ(d->Hits().size(), 2);
    EXPECT_EQ(main->CurrentNoteFile, shown);

    // Another notebook: the results are gone when the dialog opens there.
    selectNotebook(QStringLiteral("Beta"));
    ASSERT_EQ(main->CurrentNotebook, QStringLiteral("Beta"));
    main->Dxb_RechBkClick();
    EXPECT_EQ(d->Lbx_F->count(), 0);
    EXPECT_TRUE(d->Hits().isEmpty());
    search(QStringLiteral("été"));
    EXPECT_EQ(lines(), QStringList{Line("X", "Unique")});
}

TEST_F(SearchCommandTest, EscapeOrFermerStopsALargeSearchAndKeepsItsResults) {
    QList<TNoteSpec> notes;
    for (int i = 0; i < 6000; ++i)
        notes.append({QStringLiteral("C%1").arg(i / 500), QStringLiteral("N%1").arg(i),
                      QStringLiteral("du maïs numéro %1 dans le champ").arg(i)});
    MakeNotebook(home, QStringLiteral("Grand"), notes);
    TFrm_Rech* d = open(QStringLiteral("Grand"));
    d->show();
    main->Dxb_RechBkClick();

    // Escape where the user types (the entry keeps the focus while the search runs), or a
    // click on "Fermer", as soon as the first results are shown.
    const std::function<void()> stops[] = {
        [d] { QTest::keyClick(d->Chp_Rech, Qt::Key_Escape); },
        [d] { QTest::mouseClick(d->Nbt_Hide, Qt::LeftButton); },
    };
    // The search waits at its 100th note until it is asked to stop, so that the stop always
    // lands mid-way however fast the notes are read.
    d->BeforeNoteForTests = [d](int done) {
        if (done != 100) return;
        QDeadlineTimer patience(10000);
        while (!d->StopRequested() && !patience.hasExpired())
            std::this_thread::yield();
    };
    for (const auto& stop : stops) {
        QElapsedTimer sinceStop;
        bool posted = false;
        const QMetaObject::Connection shown = QObject::connect(d, &TFrm_Rech::HitsShown, d, [&] {
            if (posted) return;
            posted = true;
            QTimer::singleShot(0, d, [&] {
                sinceStop.start();
                stop();
            });
        });
        search(QStringLiteral("maïs"));
        QObject::disconnect(shown);
        ASSERT_TRUE(sinceStop.isValid());
        EXPECT_LT(sinceStop.elapsed(), 200);
        EXPECT_TRUE(d->LastResult().Stopped);
        EXPECT_LT(d->LastResult().FilesSearched, 6000);
        EXPECT_GT(d->Lbx_F->count(), 0);
        EXPECT_EQ(d->Lbx_F->count(), d->Hits().size());
        EXPECT_FALSE(d->Running());
        EXPECT_TRUE(d->isVisible()); // stopping does not close
        EXPECT_TRUE(d->Nbt_Ok->isEnabled());
    }
    // Escape once the search is over closes the dialog.
    QTest::keyClick(d->Chp_Rech, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
}
