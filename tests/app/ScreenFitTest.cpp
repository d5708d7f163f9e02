// The main window on a given screen: how large a first start opens, whether the chapter names
// show whole, and that the window stays on a small screen. Each suite runs on the screen its
// name gives (the test registration chooses the offscreen screen).
#include "MainFixture.h"
#include "PanelSplitter.h"
#include "Settings.h"
#include "SizePanelLu.h"
#include "dxDBGridLu.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

namespace {
const QString Application = QStringLiteral("Application");

// Chapter names of the length a real notebook has.
const QStringList LongChapters = {
    QStringLiteral("Chapitre 03 — Souvenirs au bord de l'eau"),
    QStringLiteral("Chapitre 05 — Correspondance à la campagne"),
    QStringLiteral("Chapitre 17 — Réflexions au bord de l'eau"),
    QStringLiteral("Chapitre 48 — Peinture au bord de l'eau"),
};

QRect ScreenArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

class ScreenFit : public MainFixture {
protected:
    void makeNotebook(const QString& name, const QStringList& chapters) {
        QList<TNoteSpec> notes;
        for (const QString& chapter : chapters)
            notes.append({chapter, QStringLiteral("Présentation"), QStringLiteral("texte")});
        MakeNotebook(home, name, notes);
    }

    // The chapter names the tree cuts ("…"), as it draws them in its width.
    QStringList cutChapters(const QStringList& chapters) const {
        TdxDBGridLu* tree = main->Dbg_Bk;
        QFont bold = tree->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        const int room = tree->viewport()->width() - tree->indentation() - 6;
        QStringList cut;
        for (const QString& chapter : chapters) {
            const QString shown = u' ' + chapter;
            if (metrics.elidedText(shown, Qt::ElideRight, room) != shown) cut << chapter;
        }
        return cut;
    }

    bool onScreen() const { return ScreenArea().contains(main->frameGeometry()); }
};

class Screen1280x800 : public ScreenFit {
protected:
    void SetUp() override {
        ScreenFit::SetUp();
        ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1280, 800));
    }
};

class Screen1024x600 : public ScreenFit {
protected:
    void SetUp() override {
        ScreenFit::SetUp();
        ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1024, 600));
    }
};
} // namespace

TEST_F(Screen1280x800, FirstStartOpensLargeWithTheChapterNamesWhole) {
    makeNotebook(QStringLiteral("Court"), {QStringLiteral("A"), QStringLiteral("Bilan")});
    makeNotebook(QStringLiteral("Long"), LongChapters);
    SetStartSettings(QStringLiteral("Long"));
    start();
    EXPECT_TRUE(onScreen());
    EXPECT_GT(main->width(), ScreenArea().width() * 3 / 4);
    EXPECT_GT(main->height(), ScreenArea().height() * 3 / 4);
    EXPECT_EQ(cutChapters(LongChapters), QStringList());
    // The note area stays the main part of the window.
    EXPECT_LE(main->Pan_Bk->width(), main->width() * 2 / 5);
    // The notebook list's columns take the whole width of the wider panel.
    EXPECT_EQ(main->Dbg_LB->header()->length(), main->Dbg_LB->viewport()->width());
    EXPECT_FALSE(main->Dbg_LB->horizontalScrollBar()->isVisible());

    // Short names: the default width; long ones again: wide enough.
    selectNotebook(QStringLiteral("Court"));
    ASSERT_EQ(main->CurrentNotebook, QStringLiteral("Court"));
    EXPECT_EQ(main->Pan_Bk->width(), 271);
    selectNotebook(QStringLiteral("Long"));
    EXPECT_EQ(cutChapters(LongChapters), QStringList());

    // A narrower window keeps the names whole while it has room.
    main->resize(main->width() - 150, main->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(cutChapters(LongChapters), QStringList());

    // The width found is never stored: it is no choice of the user's.
    closeMain();
    EXPECT_TRUE(IniReadString(Application, QStringLiteral("PanBkWidth")).isEmpty());
}

TEST_F(Screen1280x800, ChapterPanelWidth) {
    struct TCase {
        const char* Name;
        QStringList Chapters;
        int Stored;   // the width the user set in an earlier run; 0: none
        int Expected; // -1: as wide as the window allows, the name cut
    };
    const QString huge = QStringLiteral("Chapitre ") + QString(120, u'x');
    const TCase cases[] = {
        {"short names keep the default", {QStringLiteral("A"), QStringLiteral("Bilan")}, 0, 271},
        {"a width the user set wins", LongChapters, 250, 250},
        {"a very long name is cut at the window's share", {huge}, 0, -1},
    };
    int n = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString name = QStringLiteral("Carnet%1").arg(++n);
        makeNotebook(name, c.Chapters);
        SetStartSettings(name);
        ASSERT_TRUE(IniWriteString(Application, QStringLiteral("PanBkWidth"),
                                   c.Stored ? QString::number(c.Stored) : QString()));
        start();
        if (c.Expected > 0) {
            EXPECT_EQ(main->Pan_Bk->width(), c.Expected);
        } else {
            EXPECT_EQ(main->Pan_Bk->width(), main->width() * 2 / 5);
            EXPECT_EQ(cutChapters(c.Chapters), c.Chapters);
            EXPECT_FALSE(main->Dbg_Bk->horizontalScrollBar()->isVisible());
        }
        closeMain();
    }
}

TEST_F(Screen1280x800, MovingTheSplitterStopsTheFitting) {
    makeNotebook(QStringLiteral("Court"), {QStringLiteral("A")});
    makeNotebook(QStringLiteral("Long"), LongChapters);
    SetStartSettings(QStringLiteral("Court"));
    start();
    main->Spl_Bk->setFocus();
    QTest::keyClick(main->Spl_Bk, Qt::Key_Right);
    const int set = 271 + TPanelSplitter::KeyStep;
    ASSERT_EQ(main->Pan_Bk->width(), set);
    selectNotebook(QStringLiteral("Long"));
    ASSERT_EQ(main->CurrentNotebook, QStringLiteral("Long"));
    EXPECT_EQ(main->Pan_Bk->width(), set);
    main->resize(main->width() - 100, main->height());
    EXPECT_EQ(main->Pan_Bk->width(), set);
}

TEST_F(Screen1024x600, WindowStaysOnTheScreen) {
    makeNotebook(QStringLiteral("Carnet"), LongChapters);
    SetStartSettings(QStringLiteral("Carnet"));
    start();
    EXPECT_TRUE(onScreen());
    EXPECT_GE(main->width(), main->minimumWidth());
    // The note area keeps the room it has in the designed window.
    EXPECT_GE(main->width() - main->Pan_Bk->width(), 867 - 271);
    closeMain();

    // A placement stored on a larger screen.
    QWidget large;
    large.setGeometry(300, 200, 1700, 950);
    ASSERT_TRUE(IniWriteString(Application, QStringLiteral("Geometry"),
                               QString::fromLatin1(large.saveGeometry().toBase64())));
    start();
    EXPECT_TRUE(onScreen());
}
