// Every dialog and desk tool can be used without a mouse: it opens with the keyboard on a
// sensible control, Tab reaches each enabled control, Escape closes it.
#include "About_Frm.h"
#include "AppBase.h"
#include "Backup_Frm.h"
#include "Calc_Frm.h"
#include "Clip_Frm.h"
#include "CreaBase_Frm.h"
#include "CtrlMdp_Frm.h"
#include "DefBook_Frm.h"
#include "Desarch_Frm.h"
#include "Dialogs.h"
#include "DirectoryDlg_Frm.h"
#include "GesMdp_Frm.h"
#include "GesPPhis_Frm.h"
#include "MainFixture.h"
#include "MdpCode.h"
#include "MdpScope.h"
#include "NewBk_Frm.h"
#include "NewDir_Frm.h"
#include "NoteFind_Frm.h"
#include "OpenImg_Frm.h"
#include "OpenImgio.h"
#include "OpenSkin_Frm.h"
#include "Postit_Frm.h"
#include "PrintNote_Frm.h"
#include "Rech_Frm.h"
#include "Restore_Frm.h"
#include "SavePP_Frm.h"
#include "Skins.h"
#include "WhatDo_Frm.h"
#include "ZipArchive.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {
QString NameOf(const QWidget* w) {
    if (!w) return QStringLiteral("(rien)");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

bool IsInput(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

// The controls a keyboard user must reach: shown, enabled, taking Tab, not a part of a
// composed control (a combo box's field, a spin box's field).
QStringList InputsOf(QWidget* window) {
    QStringList inputs;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!IsInput(w) || !w->isVisibleTo(window) || !w->isEnabled() || w->focusProxy() ||
            !(w->focusPolicy() & Qt::TabFocus) || w->window() != window)
            continue;
        if (qobject_cast<QComboBox*>(w->parentWidget()) ||
            qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            continue;
        inputs << NameOf(w);
    }
    return inputs;
}

struct TKeyWalk {
    QString First;       // the control the window opens on
    QStringList Missed;  // inputs Tab never reached
    bool Closed = false; // Escape closed the window
};

// Tabs round the window from its focused control until it comes back.
TKeyWalk Walk(QWidget* window, const QString& expectedFirst) {
    TKeyWalk walk;
    if (!QTest::qWaitForWindowActive(window)) return walk;
    // A window that fills itself after showing moves the focus then.
    if (!expectedFirst.isEmpty())
        (void)QTest::qWaitFor([&] { return NameOf(QApplication::focusWidget()) == expectedFirst; },
                              1000);
    QWidget* first = QApplication::focusWidget();
    walk.First = NameOf(first);
    QStringList missed = InputsOf(window);
    const auto reached = [&missed](QWidget* w) {
        missed.removeAll(NameOf(w));
        // Tab stops on one button of a group of options; the arrow keys choose among them.
        if (auto* radio = qobject_cast<QRadioButton*>(w); radio && radio->autoExclusive())
            for (QRadioButton* other :
                 radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                if (other->autoExclusive()) missed.removeAll(NameOf(other));
    };
    reached(first);
    for (int i = 0; first && i < 4 * (missed.size() + 2); ++i) {
        QWidget* at = QApplication::focusWidget();
        // A rich text field keeps Tab for its text: Ctrl+Tab leaves it.
        const bool keepsTab =
            (qobject_cast<QTextEdit*>(at) && !qobject_cast<QTextEdit*>(at)->tabChangesFocus()) ||
            (qobject_cast<QPlainTextEdit*>(at) &&
             !qobject_cast<QPlainTextEdit*>(at)->tabChangesFocus());
        QTest::keyClick(at, Qt::Key_Tab, keepsTab ? Qt::ControlModifier : Qt::NoModifier);
        reached(QApplication::focusWidget());
        if (QApplication::focusWidget() == first) break;
    }
    walk.Missed = missed;
    QPointer<QWidget> guard(window);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                    Qt::Key_Escape);
    walk.Closed = QTest::qWaitFor([&] { return !guard || !guard->isVisible(); }, 1000);
    return walk;
}

// Runs Open (which shows a modal dialog and returns when it closes) and walks the dialog.
TKeyWalk WalkModal(const QString& expectedFirst, const std::function<void()>& open) {
    TKeyWalk walk;
    bool walked = false;
    QElapsedTimer clock;
    clock.start();
    std::function<void()> poll = [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            walk = Walk(modal, expectedFirst);
            walked = true;
            if (modal->isVisible()) QTimer::singleShot(0, modal, [modal] { modal->close(); });
            return;
        }
        if (clock.elapsed() < 5000) QTimer::singleShot(10, poll);
    };
    QTimer::singleShot(0, poll);
    open();
    if (!walked) walk.First = QStringLiteral("(pas de fenêtre)");
    return walk;
}

struct TCase {
    const char* Name;
    const char* First; // the control the window opens on
    std::function<TKeyWalk(const TestHome&, const QString& first)> Run;
};

QString ArchiveOf(const TestHome& home) {
    const QString archive = home.path(QStringLiteral("Alpha_0001.hzp"));
    WriteArchive(archive, home.path(QStringLiteral("Bases/Alpha")),
                 {NotePath(home, QStringLiteral("Alpha"), {"A", "Un", ""})},
                 QStringLiteral("Alpha"));
    return archive;
}

template <class Tool> TKeyWalk WalkTool(const QString& expectedFirst) {
    Tool tool;
    tool.show();
    tool.activateWindow();
    return Walk(&tool, expectedFirst);
}

const QList<TCase>& Cases() {
    static const QList<TCase> cases = {
        {"TFrm_NewBk", "Chp_Bk",
         [](const TestHome& home, const QString& first) {
             return WalkModal(first, [&] {
                 QString chapter, note;
                 ShowNewChapterDialog(nullptr, home.path(QStringLiteral("Bases/Alpha")), chapter,
                                      note);
             });
         }},
        {"TFrm_NewPg", "Chp_Pg",
         [](const TestHome& home, const QString& first) {
             return WalkModal(first, [&] {
                 QString note, chapter = QStringLiteral("A");
                 ShowNewNoteDialog(nullptr, home.path(QStringLiteral("Bases/Alpha")), note,
                                   chapter);
             });
         }},
        {"TFrm_NewBook", "Chp_Bk",
         [](const TestHome& home, const QString& first) {
             return WalkModal(first, [&] {
                 QString chapter = QStringLiteral("A");
                 ShowNoteChapterDialog(nullptr, home.path(QStringLiteral("Bases/Alpha")),
                                       QStringLiteral("Alpha"), chapter);
             });
         }},
        {"TFrm_Rename", "Chp_BkPg",
         [](const TestHome& home, const QString& first) {
             return WalkModal(first, [&] {
                 QString name = QStringLiteral("Un");
                 ShowRenameDialog(nullptr, name, 1, home.path(QStringLiteral("Bases/Alpha")),
                                  QStringLiteral("A"));
             });
         }},
        {"TFrm_CreaBase", "Chp_Book",
         [](const TestHome&, const QString& first) {
             return WalkModal(first, [] {
                 TNewNotebook request;
                 ShowNewNotebookDialog(nullptr, request, [] { return false; });
             });
         }},
        {"TFrm_DefBook", "Dbg_LG",
         [](const TestHome&, const QString& first) {
             return WalkModal(first, [] {
                 QString notebook, chapter;
                 ShowNoteNotebookDialog(nullptr, QStringLiteral("Alpha"), notebook, chapter);
             });
         }},
        {"TFrm_GesMdp", "Chp_Mdp",
         [](const TestHome&, const QString& first) {
             return WalkModal(first, [] {
                 TMdpCode code;
                 EditMdp(nullptr, code);
             });
         }},
        {"TFrm_CtrlMdp", "Chp_Mdp",
         [](const TestHome&, const QString& first) {
             return WalkModal(first, [] {
                 TMdpCode code;
                 TMdpScope scope;
                 AskMdp(nullptr, QStringLiteral("Mot de passe"), 0, code, scope);
             });
         }},
        {"TFrm_SavePP", "Chp_nom",
         [](const TestHome&, const QString& first) {
             return WalkModal(first, [] {
                 QString name;
                 AskHistoryName(nullptr, name);
             });
         }},
        {"TFrm_GesPPhis", "Lbx_H",
         [](const TestHome&, const QString& first) {
             return WalkModal(first, [] {
                 QString file;
                 ChooseHistoryFile(nullptr, file);
             });
         }},
        {"TFrm_Backup", "Chp_bkp",
         [](const TestHome&, const QString& first) {
             return WalkModal(first, [] {
                 QString path;
                 AskBackupName(nullptr, QStringLiteral("Alpha"), path);
             });
         }},
        {"TFrm_DirectoryDlg", "Dir_T",
         [](const TestHome& home, const QString& first) {
             return WalkModal(first, [&] {
                 QString folder = home.root();
                 ChooseFolder(nullptr, folder, QString(), QString());
             });
         }},
        {"TFrm_NewDir", "Chp_Dir",
         [](const TestHome& home, const QString& first) {
             return WalkModal(first, [&] {
                 QString folder;
                 AskNewFolder(nullptr, home.root(), folder);
             });
         }},
        {"TFrm_Restore", "Dbg_R",
         [](const TestHome& home, const QString& first) {
             const QString archive = ArchiveOf(home);
             return WalkModal(first, [&] {
                 QString path;
                 int type = 0;
                 ChooseBackup(nullptr, {archive}, path, type);
             });
         }},
        {"TFrm_Rech", "Chp_Rech",
         [](const TestHome&, const QString& first) {
             return WalkModal(first, [] {
                 TFrm_Rech dialog(nullptr);
                 ShowSearchDialog(&dialog);
             });
         }},
        {"TFrm_NoteFind", "Chp_Find",
         [](const TestHome&, const QString& first) {
             return WalkModal(first, [] {
                 QTextEdit editor;
                 TFrm_NoteFind dialog(nullptr, &editor);
                 dialog.exec();
             });
         }},
        {"TFrm_PrintNote", "Chp_Prn",
         [](const TestHome&, const QString& first) {
             return WalkModal(first, [] {
                 TFrm_PrintNote dialog(nullptr, {QStringLiteral("PDF")}, 0, false,
                                       QStringLiteral("Un"), TPrintOptions());
                 dialog.exec();
             });
         }},
        {"TFrm_Desarch", "Dbg_R",
         [](const TestHome& home, const QString& first) {
             const QString archive = ArchiveOf(home);
             return WalkModal(first, [&] {
                 QString path;
                 ChooseArchive(nullptr, {archive}, path);
             });
         }},
        {"TFrm_About", "Nbt_Ok",
         [](const TestHome&, const QString& first) {
             return WalkModal(first, [] {
                 TFrm_About dialog(nullptr);
                 dialog.exec();
             });
         }},
        {"TFrm_WhatDo", "Nbt_Rename",
         [](const TestHome& home, const QString& first) {
             return WalkModal(first, [&] {
                 TFrm_WhatDo dialog(nullptr, home.root() + QStringLiteral("/a.txt"), false,
                                    QStringLiteral("Copie"));
                 dialog.exec();
             });
         }},
        {"TDlgOpenSkin", "Lbx_Skin",
         [](const TestHome&, const QString& first) {
             return WalkModal(first, [] {
                 QString skin = QStringLiteral(PLUMO_SKINS_DIR "/Aqua.skn");
                 ChooseSkin(nullptr, QStringLiteral(PLUMO_SKINS_DIR), skin);
             });
         }},
        {"TDlgOpenImg", "Chp_Predef",
         [](const TestHome&, const QString& first) {
             return WalkModal(first, [] {
                 TOpenImgio io;
                 TDlgOpenImg dialog(nullptr, io);
                 dialog.exec();
             });
         }},
        // A message opens on the button of its default answer.
        {"DLGMESS", "No",
         [](const TestHome&, const QString& first) {
             return WalkModal(first, [] {
                 MessageDlgLu(nullptr, QStringLiteral("Continuer ?"), dkConfirmation,
                              mbYes | mbNo | mbCancel, mrNo);
             });
         }},
        {"DLGCHOICE", "Btn1",
         [](const TestHome&, const QString& first) {
             return WalkModal(first, [] {
                 ChoiceDlg(nullptr, QStringLiteral("Que faire ?"), dkConfirmation,
                           QStringLiteral("Un,Deux,Trois"), 1);
             });
         }},
        {"TFrm_Calc", "Frm_Calc",
         [](const TestHome&, const QString& first) { return WalkTool<TFrm_Calc>(first); }},
        {"TFrm_Clip", "Chp_Items",
         [](const TestHome&, const QString& first) { return WalkTool<TFrm_Clip>(first); }},
        {"TFrm_Postit", "Chp_Postit",
         [](const TestHome&, const QString& first) { return WalkTool<TFrm_Postit>(first); }},
    };
    return cases;
}
} // namespace

TEST(KeyboardAccessTest, EveryWindowWorksFromTheKeyboard) {
    for (const TCase& c : Cases()) {
        SCOPED_TRACE(c.Name);
        TestHome home;
        MakeNotebook(home, QStringLiteral("Alpha"), {{"A", "Un", "texte un"}});
        const TKeyWalk walk = c.Run(home, QString::fromLatin1(c.First));
        EXPECT_EQ(walk.First, QString::fromLatin1(c.First));
        EXPECT_TRUE(walk.Missed.isEmpty()) << walk.Missed.join(u' ').toStdString();
        EXPECT_TRUE(walk.Closed);
    }
}

// In every skin the control that has the keyboard looks different from the same control
// without it.
TEST(KeyboardAccessTest, EverySkinMarksTheFocusedControl) {
    const QStringList skins = ListSkins(QStringLiteral(PLUMO_SKINS_DIR));
    ASSERT_FALSE(skins.isEmpty());
    for (const QString& skin : skins) {
        SCOPED_TRACE(skin.toStdString());
        QString sheet;
        ASSERT_EQ(ReadSkin(skin, sheet), TSkinError::None);
        QWidget window;
        window.setStyleSheet(sheet);
        auto* layout = new QVBoxLayout(&window);
        auto* elsewhere = new QPushButton(QStringLiteral("Ailleurs"));
        auto* combo = new QComboBox;
        combo->addItem(QStringLiteral("Choix"));
        auto* tool = new QToolButton;
        tool->setText(QStringLiteral("Outil"));
        tool->setFocusPolicy(Qt::StrongFocus);
        // Read-only fields show no caret: only the focus mark can tell them apart.
        auto* line = new QLineEdit(QStringLiteral("Texte"));
        line->setReadOnly(true);
        auto* spin = new QSpinBox;
        spin->setReadOnly(true);
        auto* text = new QTextEdit;
        text->setReadOnly(true);
        const QList<QWidget*> controls = {line,
                                          new QPushButton(QStringLiteral("Bouton")),
                                          new QCheckBox(QStringLiteral("Case")),
                                          new QRadioButton(QStringLiteral("Option")),
                                          combo,
                                          spin,
                                          new QListWidget,
                                          text,
                                          tool};
        layout->addWidget(elsewhere);
        for (QWidget* control : controls)
            layout->addWidget(control);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        for (QWidget* control : controls) {
            SCOPED_TRACE(control->metaObject()->className());
            elsewhere->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return elsewhere->hasFocus(); }));
            const QImage without = control->grab().toImage();
            control->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([&] { return control->hasFocus(); }));
            EXPECT_NE(control->grab().toImage(), without);
        }
    }
}

namespace {
class MainKeyboardTest : public MainFixture {};
} // namespace

// Tab reaches each enabled control of the main window; Ctrl+Tab leaves the note, which keeps
// Tab for its text.
TEST_F(MainKeyboardTest, TabReachesEveryControlOfTheMainWindow) {
    makeTwoNoteAlpha();
    start();
    main->activateWindow();
    const TKeyWalk walk = Walk(main.get(), QString());
    EXPECT_TRUE(walk.Missed.isEmpty()) << walk.Missed.join(u' ').toStdString();
}
