// What the main window paints from its first show until it is idle: the first frame already
// holds the start note and the commands of the notebook opened, and nothing moves afterwards.
#include "ChapterTable.h"
#include "LuThreadTimer.h"
#include "MainFixture.h"
#include "NoteEditor.h"
#include "PanelLu.h"
#include "dxDBGridLu.h"

#include <QAction>
#include <QMenuBar>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {
// The state of the window at one paint of one of its widgets.
struct TFrame {
    bool ProtItemShown = false;
    bool NoteShown = false;
    int TreeTop = -1;
    bool ChapterInView = false;
    QString EditorBar; // what the editor's bar shows: undo, redo, font size
};

// Records a frame at every paint event of a widget of the window being started.
class TFrameRecorder : public QObject {
public:
    TFrameRecorder(std::unique_ptr<TFrm_Main>& main, QString chapter)
        : main_(main), chapter_(std::move(chapter)) {
        qApp->installEventFilter(this);
    }
    ~TFrameRecorder() override { qApp->removeEventFilter(this); }
    QList<TFrame> Frames;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !main_) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != main_.get()) return false;
        TFrm_Main* m = main_.get();
        TFrame f;
        f.ProtItemShown = m->Mnu_bk->isVisible() && m->Dxb_Prot->isVisible();
        f.NoteShown = m->Pan_Text->isVisible() && !m->Chp_Rtf->toPlainText().isEmpty();
        f.TreeTop = m->Dbg_Bk->isVisible() ? m->Dbg_Bk->verticalScrollBar()->value() : -1;
        const int recid = LocateNote(m->Memd_BK, chapter_, QString());
        TLuNode header = m->Dbg_Bk->GridModel()->NodeOfRecid(recid);
        header.Item = -1;
        const QRect row = m->Dbg_Bk->visualRect(m->Dbg_Bk->GridModel()->IndexOf(header, 1));
        f.ChapterInView = m->Dbg_Bk->isVisible() && row.isValid() && row.top() >= 0 &&
                          row.bottom() < m->Dbg_Bk->viewport()->height();
        f.EditorBar = QStringLiteral("%1 %2 %3")
                          .arg(m->Nbt_Undo->isEnabled())
                          .arg(m->Nbt_Redo->isEnabled())
                          .arg(m->Chp_Size->text());
        Frames.append(f);
        return false;
    }

private:
    std::unique_ptr<TFrm_Main>& main_;
    QString chapter_;
};

class StartupFramesTest : public MainFixture {};
} // namespace

TEST_F(StartupFramesTest, FirstFrameIsFinalAndNothingMovesUntilIdle) {
    // Enough chapters that the start note's chapter lies far below the tree's first screen.
    QList<TNoteSpec> notes;
    for (int c = 0; c < 40; ++c)
        for (int n = 0; n < 4; ++n)
            notes.append({QStringLiteral("Chapitre %1").arg(c, 2, 10, QLatin1Char('0')),
                          QStringLiteral("Note %1").arg(n),
                          QStringLiteral("texte %1 %2").arg(c).arg(n)});
    MakeNotebook(home, QStringLiteral("Grand"), notes);
    struct Case {
        const char* what;
        QString defNote, chapter;
    };
    const QList<Case> cases = {
        {"first note", QString(), QStringLiteral("Chapitre 00")},
        {"note far down", QStringLiteral("Chapitre 30\\Note 0.rtf"), QStringLiteral("Chapitre 30")},
        {"last note of a chapter", QStringLiteral("Chapitre 21\\Note 3.rtf"),
         QStringLiteral("Chapitre 21")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetStartSettings(QStringLiteral("Grand"), QString(), c.defNote);
        TFrameRecorder recorder(main, c.chapter);
        start();
        // Idle: the editor's timer has ticked twice since the start-up ended.
        QSignalSpy ticks(main->Tmr_UR, &TLuThreadTimer::timeout);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 2; }, 5000));
        ASSERT_FALSE(recorder.Frames.isEmpty());
        QSet<int> tops;
        QSet<QString> bars;
        for (const TFrame& f : recorder.Frames) {
            EXPECT_FALSE(f.ProtItemShown);
            EXPECT_TRUE(f.NoteShown);
            EXPECT_TRUE(f.ChapterInView);
            tops.insert(f.TreeTop);
            bars.insert(f.EditorBar);
        }
        EXPECT_EQ(tops.size(), 1) << "the tree moved after its first paint";
        EXPECT_FALSE(tops.contains(-1)) << "a frame without the tree";
        EXPECT_EQ(bars.size(), 1) << "the editor's bar changed after its first paint";
        closeMain();
    }
}
