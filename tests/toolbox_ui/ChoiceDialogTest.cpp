#include "Dialogs.h"
#include "MessageForm_Frm.h"
#include "ModalHelper.h"
#include "ToolboxVars.h"

#include <QLabel>

namespace {
const QString kCaptions = QStringLiteral("Archiver,Supprimer,Abandonner");
const QString kText =
    QStringLiteral("Suppression du bloc-notes \"Essai\"\nQue souhaitez-vous faire ?");

int RunChoice(std::function<void(TMessageForm*)> act, int buttonWidth = 80) {
    return WithModal(std::move(act), [&] {
        return ChoiceDlg(nullptr, kText, dkConfirmation, kCaptions, 0, 0, 0, buttonWidth);
    });
}
} // namespace

TEST(ChoiceDialog, ButtonsNumberFromTheRightAndEscapeOrCloseGiveTheDefault) {
    ToolboxVars().Reset();
    struct TCase {
        const char* Action;
        int Expected;
    };
    const TCase cases[] = {{"Btn0", 2},   {"Btn1", 1},  {"Btn2", 0},
                           {"escape", 0}, {"close", 0}, {"enter", 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Action);
        const int result = RunChoice([&](TMessageForm* f) {
            const QString action = QString::fromLatin1(c.Action);
            if (action == QLatin1String("escape"))
                QTest::keyClick(KeyTarget(f), Qt::Key_Escape);
            else if (action == QLatin1String("close"))
                f->close();
            else if (action == QLatin1String("enter"))
                QTest::keyClick(KeyTarget(f), Qt::Key_Return);
            else
                Button(f, c.Action)->click();
        });
        EXPECT_EQ(result, c.Expected);
    }
}

TEST(ChoiceDialog, CaptionsLeftToRightWithWidthInDialogUnitsAndLeftText) {
    ToolboxVars().Reset();
    RunChoice([](TMessageForm* f) {
        EXPECT_EQ(f->Kind, QStringLiteral("DLGBTN"));
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Confirmation"));
        const QStringList captions = kCaptions.split(u',');
        int lastX = -1;
        for (int p = 0; p < 3; ++p) {
            QPushButton* b = Button(f, QStringLiteral("Btn%1").arg(p).toLatin1().constData());
            ASSERT_TRUE(b);
            EXPECT_EQ(b->text(), captions[p]);
            EXPECT_EQ(b->property("Tag").toInt(), 2 - p);
            EXPECT_EQ(b->width(), MulDivLu(80, f->UnitX(), 4) + 4);
            EXPECT_GT(b->x(), lastX);
            lastX = b->x();
        }
        // No invisible default buttons in a choice dialog; the safe choice has the focus.
        EXPECT_FALSE(Button(f, "Bidon"));
        EXPECT_EQ(KeyTarget(f), Button(f, "Btn2"));
        EXPECT_TRUE(f->findChild<QLabel*>(QStringLiteral("Message"))->alignment() & Qt::AlignLeft);
        f->done(mrNone);
    });
    EXPECT_EQ(ToolboxVars().DlgTextAlignment, Qt::AlignHCenter);
}

TEST(ChoiceDialog, WidthFromTheWidestCaptionWhenNotGiven) {
    ToolboxVars().Reset();
    RunChoice(
        [](TMessageForm* f) {
            int widest = 0;
            for (const QString& caption : kCaptions.split(u','))
                widest = std::max(widest, QFontMetrics(f->font()).horizontalAdvance(caption));
            EXPECT_EQ(Button(f, "Btn0")->width(), MulDivLu(widest - 10, f->UnitX(), 4) + 4);
            f->done(mrNone);
        },
        0);
}
