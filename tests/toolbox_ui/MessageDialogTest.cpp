#include "Dialogs.h"
#include "MessageForm_Frm.h"
#include "ModalHelper.h"
#include "ToolboxVars.h"
#include "WindowUtils.h"

#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace {

struct TButtonCase {
    const char* Name;
    const char* Caption;
    int DlgResult;
};

// Every button kind in its fixed order, with the result MessageDlgLu gives for it.
const TButtonCase kAllButtons[] = {
    {"Yes", "Oui", drYes},
    {"No", "Non", drNo},
    {"OK", "OK", drOk},
    {"Cancel", "Annuler", drCancel},
    {"Abort", "Abandonner", drAbort},
    {"Retry", "Réessayer", drRetry},
    {"Ignore", "Ignorer", drIgnore},
    {"All", "Tout", drAll},
    {"NoToAll", "Non pour tous", drNoToAll},
    {"YesToAll", "Oui pour tous", drYesToAll},
    {"Help", "Aide", -1},
};
constexpr TMsgDlgButtons kEveryButton = (1u << MsgDlgButtonCount) - 1;

QList<QPushButton*> VisibleButtons(TMessageForm* form) {
    QList<QPushButton*> buttons;
    for (QPushButton* b : form->findChildren<QPushButton*>())
        if (b->width() > 0) buttons << b;
    std::sort(buttons.begin(), buttons.end(),
              [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    return buttons;
}

class MessageDialog : public ::testing::Test {
protected:
    void SetUp() override { ToolboxVars().Reset(); }
};

} // namespace

TEST_F(MessageDialog, ButtonsComeInFixedOrderWithTheirCaptionsAndResults) {
    for (const TButtonCase& c : kAllButtons) {
        if (c.DlgResult < 0) continue;
        SCOPED_TRACE(c.Name);
        const int result = WithModal(
            [&](TMessageForm* f) {
                const QList<QPushButton*> buttons = VisibleButtons(f);
                ASSERT_EQ(buttons.size(), MsgDlgButtonCount);
                for (int i = 0; i < MsgDlgButtonCount; ++i) {
                    EXPECT_EQ(buttons[i]->objectName(), QLatin1String(kAllButtons[i].Name));
                    EXPECT_EQ(buttons[i]->text(), QString::fromUtf8(kAllButtons[i].Caption));
                }
                Button(f, c.Name)->click();
            },
            [] {
                // Bits given in reverse order of thought: the layout order stays fixed.
                return MessageDlgLu(nullptr, QStringLiteral("Tous les boutons"), dkWarning,
                                    mbHelp | mbYesToAll | mbNoToAll | mbAll | mbIgnore | mbRetry |
                                        mbAbort | mbCancel | mbOK | mbNo | mbYes,
                                    mrOk);
            });
        EXPECT_EQ(result, c.DlgResult);
    }
}

TEST_F(MessageDialog, HelpButtonShowsTheOwnersHelpTopicAndKeepsTheDialogOpen) {
    QWidget owner;
    SetHelpContext(&owner, 4321);
    int shownContext = 0;
    bool stillOpen = false;
    SetHelpHandler([&](int context) { shownContext = context; });
    const int result = WithModal(
        [&](TMessageForm* f) {
            Button(f, "Help")->click();
            stillOpen = f->isVisible();
            Button(f, "OK")->click();
        },
        [&] {
            return MessageDlgLu(&owner, QStringLiteral("Aide ?"), dkInformation, mbOK | mbHelp,
                                mrOk);
        });
    SetHelpHandler(nullptr);
    EXPECT_EQ(shownContext, 4321);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(result, drOk);
}

// Every kind of message opens with the focus on a control the user sees, and Enter (or
// Space) gives the default answer from there.
TEST_F(MessageDialog, FocusIsVisibleAndEnterOrSpaceGivesTheDefault) {
    struct TCase {
        const char* Name;
        const char* Focus; // the control that has the focus; empty: the window itself
        int Key;
        std::function<int()> Run;
        int Expected;
    };
    const auto message = [](TMsgDlgButtons buttons, int defaultResult) {
        return [=] {
            return MessageDlgLu(nullptr, QStringLiteral("Valeur par défaut"), dkConfirmation,
                                buttons, defaultResult);
        };
    };
    const TCase cases[] = {
        {"No by default", "No", Qt::Key_Return, message(mbYes | mbNo, mrNo), drNo},
        {"Yes by default", "Yes", Qt::Key_Space, message(mbYes | mbNo, mrYes), drYes},
        {"Cancel by default", "Cancel", Qt::Key_Enter, message(mbYes | mbNo | mbCancel, mrCancel),
         drCancel},
        {"OK alone", "OK", Qt::Key_Return, message(mbOK, mrOk), drOk},
        // No button at all: the window takes the keys.
        {"no button, Enter", "", Qt::Key_Return, message(0, mrRetry), drRetry},
        {"no button, Space", "", Qt::Key_Space, message(0, mrOk), drOk},
        // A default that no button carries: Enter still gives it; Space presses the button
        // that shows the focus.
        {"default without button, Enter", "Yes", Qt::Key_Return, message(mbYes | mbNo, mrCancel),
         drCancel},
        {"default without button, Space", "Yes", Qt::Key_Space, message(mbYes | mbNo, mrCancel),
         drYes},
        {"confirmation", "Yes", Qt::Key_Return,
         [] { return ConfirmDlg(nullptr, QStringLiteral("Sûr ?")) ? drYes : drNo; }, drYes},
        {"any key closes", "OK", Qt::Key_Return,
         [] {
             ShowMessageKey(nullptr, QStringLiteral("Une touche"));
             return drOk;
         },
         drOk},
        {"choice", "Btn2", Qt::Key_Return,
         [] {
             return ChoiceDlg(nullptr, QStringLiteral("Que faire ?"), dkConfirmation,
                              QStringLiteral("Un,Deux,Trois"), 0);
         },
         0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const int result = WithModal(
            [&](TMessageForm* f) {
                QWidget* focus = KeyTarget(f);
                EXPECT_TRUE(focus->isVisible());
                EXPECT_FALSE(focus->size().isEmpty());
                EXPECT_EQ(focus == f ? QString() : focus->objectName(),
                          QString::fromLatin1(c.Focus));
                QTest::keyClick(focus, Qt::Key(c.Key));
            },
            c.Run);
        EXPECT_EQ(result, c.Expected);
    }
}

TEST_F(MessageDialog, CloseBoxGivesZero) {
    for (TMsgDlgButtons buttons :
         {TMsgDlgButtons(0), TMsgDlgButtons(mbYes | mbNo), TMsgDlgButtons(mbOK)}) {
        const int result = WithModal([](TMessageForm* f) { f->close(); },
                                     [&] {
                                         return MessageDlgLu(nullptr, QStringLiteral("Fermer"),
                                                             dkWarning, buttons, mrYes);
                                     });
        EXPECT_EQ(result, drCancel);
    }
}

TEST_F(MessageDialog, EscapeClicksCancelElseNoElseOkAndOnlyWhenAllowed) {
    struct TCase {
        TMsgDlgButtons Buttons;
        bool EscapeCancels;
        int Expected; // -1: Escape leaves the dialog open
    };
    const TCase cases[] = {
        {mbYes | mbNo | mbCancel, true, drCancel},
        {mbYes | mbNo, true, drNo},
        {mbOK, true, drOk},
        {mbOK | mbNo, true, drNo},
        {mbYes | mbNo, false, -1},
        {mbAbort | mbRetry, true, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Buttons);
        bool openAfterEscape = false;
        const int result = WithModal(
            [&](TMessageForm* f) {
                QTest::keyClick(KeyTarget(f), Qt::Key_Escape);
                openAfterEscape = f->isVisible();
                if (openAfterEscape) f->done(mrIgnore);
            },
            [&] {
                return MessageDlgLu(nullptr, QStringLiteral("Echap"), dkConfirmation, c.Buttons,
                                    mrYes, 0, 0, false, 0, c.EscapeCancels);
            });
        if (c.Expected < 0) {
            EXPECT_TRUE(openAfterEscape);
        } else {
            EXPECT_FALSE(openAfterEscape);
            EXPECT_EQ(result, c.Expected);
        }
    }
}

TEST_F(MessageDialog, ConfirmIsTrueOnlyForYes) {
    struct TCase {
        const char* Action;
        bool EscapeCancels;
        bool Expected;
    };
    const TCase cases[] = {{"Yes", true, true},
                           {"No", true, false},
                           {"close", true, false},
                           {"escape", true, false},
                           {"enter", true, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Action);
        const bool result = WithModal(
            [&](TMessageForm* f) {
                const QString action = QString::fromLatin1(c.Action);
                if (action == QLatin1String("close"))
                    f->close();
                else if (action == QLatin1String("escape"))
                    QTest::keyClick(KeyTarget(f), Qt::Key_Escape);
                else if (action == QLatin1String("enter"))
                    QTest::keyClick(KeyTarget(f), Qt::Key_Return);
                else
                    Button(f, c.Action)->click();
            },
            [&] {
                return ConfirmDlg(nullptr, QStringLiteral("Continuer ?"), 0, 0, mrYes,
                                  c.EscapeCancels);
            });
        EXPECT_EQ(result, c.Expected);
    }
}

TEST_F(MessageDialog, KeyDialogClosesOnAnyKeyWithOk) {
    for (int key : {int(Qt::Key_A), int(Qt::Key_Shift), int(Qt::Key_Escape), int(Qt::Key_F5)}) {
        SCOPED_TRACE(key);
        QString title;
        QString kind;
        const int result = WithModal(
            [&](TMessageForm* f) {
                title = f->windowTitle();
                kind = f->Kind;
                QTest::keyClick(KeyTarget(f), Qt::Key(key));
            },
            [] {
                return MessageDlgLu(nullptr, QStringLiteral("Une info"), dkInformation, mbOK, mrOk,
                                    0, 0, true, 0, false);
            });
        EXPECT_EQ(result, drOk);
        EXPECT_EQ(title, QStringLiteral("Une touche pour continuer..."));
        EXPECT_EQ(kind, QStringLiteral("DLGKEY"));
    }
}

TEST_F(MessageDialog, TimedMessageClosesByItselfAfterTheDelayAndThreeHundredMs) {
    QString kind;
    int interval = 0;
    int remaining = 0;
    WithModal(
        [&](TMessageForm* f) {
            kind = f->Kind;
            interval = f->CloseTimer->interval();
            remaining = f->CloseTimer->remainingTime();
            // The delay is the close timer's alone: cut short, the dialog still closes by
            // itself (WithModal fails the test if it stays open).
            f->CloseTimer->setInterval(10);
        },
        [] {
            ShowMessageTimed(nullptr, QStringLiteral("Copie impossible..."), 3);
            return 0;
        });
    EXPECT_EQ(kind, QStringLiteral("DLGKEYTEMPO"));
    EXPECT_EQ(interval, 3300);
    EXPECT_GT(remaining, 2000) << "the delay runs from the showing";
}

TEST_F(MessageDialog, TimeoutIsIgnoredWithoutKeyClosingOrWhenNotPositive) {
    struct TCase {
        bool AnyKey;
        int Timeout;
        const char* Kind;
    };
    for (const TCase& c :
         {TCase{false, 2, "DLGMESS"}, TCase{true, 0, "DLGKEY"}, TCase{true, -1, "DLGKEY"}}) {
        bool timerRuns = true;
        QString kind;
        WithModal(
            [&](TMessageForm* f) {
                timerRuns = f->CloseTimer->isActive();
                kind = f->Kind;
                f->done(mrOk);
            },
            [&] {
                return MessageDlgLu(nullptr, QStringLiteral("x"), dkWarning, mbOK, mrOk, 0, 0,
                                    c.AnyKey, c.Timeout, true);
            });
        EXPECT_FALSE(timerRuns);
        EXPECT_EQ(kind, QString::fromLatin1(c.Kind));
    }
}

TEST_F(MessageDialog, KindsGiveTheirTitlesAndIcons) {
    QApplication::setApplicationDisplayName(QStringLiteral("Plumo"));
    struct TCase {
        int Kind;
        const char* Title;
        bool Icon;
    };
    const TCase cases[] = {{dkWarning, "Avertissement", true},
                           {dkError, "Erreur", true},
                           {dkInformation, "Information", true},
                           {dkConfirmation, "Confirmation", true},
                           {dkCustom, "Plumo", false}};
    for (const TCase& c : cases) {
        std::unique_ptr<TMessageForm> f(
            CreateMessageDialog(nullptr, QStringLiteral("Texte"), c.Kind, mbOK, mrOk, true));
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.Title));
        auto* image = f->findChild<QLabel*>(QStringLiteral("Image"));
        EXPECT_EQ(image != nullptr, c.Icon);
        if (image) {
            EXPECT_EQ(image->geometry().size(), QSize(32, 32));
            EXPECT_FALSE(image->pixmap().isNull());
        }
        EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    }
}

TEST_F(MessageDialog, LayoutFollowsTheDialogUnitsOfTheFont) {
    const QString text = QStringLiteral("Première ligne assez longue du message\nSeconde ligne");
    std::unique_ptr<TMessageForm> f(
        CreateMessageDialog(nullptr, text, dkWarning, mbYes | mbNo | mbCancel, mrYes, true));
    const int cx = f->UnitX();
    const int cy = f->UnitY();
    ASSERT_GT(cx, 0);
    ASSERT_GT(cy, 0);
    const QFontMetrics fm(f->font());
    EXPECT_EQ(cx, fm.horizontalAdvance(
                      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                      52);
    EXPECT_EQ(f->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(f->font().pointSize(), 10);

    const QList<QPushButton*> buttons = VisibleButtons(f.get());
    ASSERT_EQ(buttons.size(), 3);
    const int width = MulDivLu(55, cx, 4) + 4;
    const int height = MulDivLu(14, cy, 8);
    const int spacing = MulDivLu(4, cx, 4);
    for (QPushButton* b : buttons)
        EXPECT_EQ(b->size(), QSize(width, height));
    EXPECT_EQ(buttons[1]->x() - buttons[0]->x(), width + spacing);
    // The group is centred.
    const int group = 3 * width + 2 * spacing;
    EXPECT_NEAR(buttons[0]->x(), (f->width() - group) / 2, 1);

    auto* label = f->findChild<QLabel*>(QStringLiteral("Message"));
    ASSERT_TRUE(label);
    const int hMargin = MulDivLu(8, cx, 4);
    const int vMargin = MulDivLu(8, cy, 10);
    EXPECT_EQ(label->y(), vMargin);
    EXPECT_EQ(label->x(), hMargin + MulDivLu(10, cx, 4) + 32);
    EXPECT_EQ(label->text(), text);
    EXPECT_GE(label->height(), 2 * cy); // two lines measured
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    // Text, spacing and buttons fill the client area between the two margins.
    EXPECT_EQ(f->height(),
              std::max(label->height(), 32) + height + MulDivLu(10, cy, 10) + 2 * vMargin);
    EXPECT_EQ(buttons[0]->y(), std::max(label->height(), 32) + MulDivLu(10, cy, 10) + vMargin);
    EXPECT_GE(f->width(), label->x() + label->width() + hMargin);
}

TEST_F(MessageDialog, MulDivRoundsHalfAwayFromZero) {
    EXPECT_EQ(MulDivLu(8, 7, 4), 14);
    EXPECT_EQ(MulDivLu(10, 15, 10), 15);
    EXPECT_EQ(MulDivLu(1, 3, 2), 2);    // 1.5
    EXPECT_EQ(MulDivLu(-1, 3, 2), -2);  // -1.5
    EXPECT_EQ(MulDivLu(8, 17, 12), 11); // 11.33
    EXPECT_EQ(MulDivLu(5, 5, 0), -1);
}

TEST_F(MessageDialog, LeftAlignmentAppliesToOneDialogOnly) {
    Qt::Alignment first;
    Qt::Alignment second;
    SetDlgTextLeft(true);
    WithModal(
        [&](TMessageForm* f) {
            first = f->findChild<QLabel*>(QStringLiteral("Message"))->alignment();
            f->done(mrOk);
        },
        [] {
            return MessageDlgLu(nullptr, QStringLiteral("A gauche\nbien sûr"), dkWarning, mbOK,
                                mrOk);
        });
    WithModal(
        [&](TMessageForm* f) {
            second = f->findChild<QLabel*>(QStringLiteral("Message"))->alignment();
            f->done(mrOk);
        },
        [] {
            return MessageDlgLu(nullptr, QStringLiteral("Centré\nbien sûr"), dkWarning, mbOK, mrOk);
        });
    EXPECT_TRUE(first & Qt::AlignLeft);
    EXPECT_TRUE(second & Qt::AlignHCenter);
    EXPECT_EQ(ToolboxVars().DlgTextAlignment, Qt::AlignHCenter);
}

TEST_F(MessageDialog, PlacementOverOwnerAtPositionOrOnScreenAndAlwaysOnTheMonitor) {
    QWidget owner;
    owner.setGeometry(200, 150, 600, 400);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();

    struct TCase {
        int Left;
        int Top;
    };
    for (const TCase& c : {TCase{0, 0}, TCase{120, 90}, TCase{0, 300}, TCase{-5, 80},
                           TCase{screen.right() - 10, screen.bottom() - 10}}) {
        SCOPED_TRACE(c.Left);
        QRect placed;
        WithModal(
            [&](TMessageForm* f) {
                placed = f->frameGeometry();
                f->done(mrOk);
            },
            [&] {
                return MessageDlgLu(&owner, QStringLiteral("Où suis-je ?"), dkInformation, mbOK,
                                    mrOk, c.Left, c.Top);
            });
        EXPECT_TRUE(screen.contains(placed)) << placed.x() << "," << placed.y();
        if (c.Left == 0 && c.Top == 0) {
            EXPECT_NEAR(placed.center().x(), owner.frameGeometry().center().x(), 2);
            EXPECT_NEAR(placed.center().y(), owner.frameGeometry().center().y(), 2);
        } else if (c.Left == 120) {
            EXPECT_EQ(placed.topLeft(), QPoint(120, 90));
        } else if (c.Left <= 0 || c.Top <= 0) {
            EXPECT_NEAR(placed.center().x(), screen.center().x(), 2);
        } else {
            EXPECT_LE(placed.right(), screen.right()); // pulled back onto the monitor
            EXPECT_LT(placed.left(), c.Left);
        }
    }
}

TEST(PlaceDialog, DialogSizedByItsLayoutIsCentredOverTheOwner) {
    QWidget owner;
    owner.setGeometry(200, 150, 600, 400);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    // Its size is known only once its layout has run, which showing it would do too late.
    QDialog dialog(&owner);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* body = new QWidget;
    body->setFixedSize(300, 200);
    layout->addWidget(body);
    PlaceDialog(&dialog, &owner, 0, 0);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_NEAR(dialog.frameGeometry().center().x(), owner.frameGeometry().center().x(), 2);
    EXPECT_NEAR(dialog.frameGeometry().center().y(), owner.frameGeometry().center().y(), 2);
}
