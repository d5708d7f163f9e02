#include "CheckBoxLu.h"
#include "ComboBoxLu.h"
#include "ShellTreeLu.h"

#include <QAbstractItemView>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// Draws a focused and an unfocused copy of a button.
template <typename Button> bool focusChangesLook(bool disableFocusRect) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* a = new Button(QStringLiteral("Imprimer l'en-tête"), &window);
    auto* b = new Button(QStringLiteral("Imprimer l'en-tête"), &window);
    a->DisableFocusRect = b->DisableFocusRect = disableFocusRect;
    layout->addWidget(a);
    layout->addWidget(b);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return false;
    // The style draws a focus rectangle only once the keyboard has moved the focus.
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    a->setFocus(Qt::TabFocusReason);
    const QImage focused = a->grab().toImage();
    const QImage plain = b->grab().toImage();
    return focused != plain;
}
} // namespace

TEST(ControlExtensions, CheckBoxesAndRadioButtonsDrawNoFocusRectangle) {
    EXPECT_FALSE(focusChangesLook<TCheckBoxLu>(true));
    EXPECT_FALSE(focusChangesLook<TRadioButtonLu>(true));
    EXPECT_TRUE(focusChangesLook<TCheckBoxLu>(false));
}

TEST(ControlExtensions, ComboBoxListWidensOnlyForLongerItems) {
    TrzcomboBoxLu combo;
    combo.resize(150, 24);
    combo.FitDropDownWidth(); // no items
    EXPECT_EQ(combo.DropDownWidth(), 0);
    combo.addItems({QStringLiteral("HP"), QStringLiteral("PDF")});
    combo.FitDropDownWidth();
    EXPECT_EQ(combo.DropDownWidth(), 0);
    EXPECT_EQ(combo.view()->minimumWidth(), 0);
    const QString longName = QStringLiteral("Imprimante du bureau au premier étage, bac 2");
    combo.addItem(longName);
    combo.FitDropDownWidth();
    EXPECT_EQ(combo.DropDownWidth(), combo.fontMetrics().horizontalAdvance(longName) + 10);
    EXPECT_EQ(combo.view()->minimumWidth(), combo.DropDownWidth());
}

TEST(ControlExtensions, FolderTreeNotifiesOnceAfterQuickMoves) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    for (int i = 0; i < 11; ++i)
        QDir(root.path()).mkdir(QStringLiteral("Dossier %1").arg(i, 2, 10, QLatin1Char('0')));
    TrzshelltreeLu tree;
    tree.SetF_EventChangeDelay(350);
    QStringList changes;
    tree.OnChange = [&](TrzshelltreeLu*, const QString& folder) { changes << folder; };
    tree.SetRootPath(root.path());
    tree.resize(300, 400);
    tree.show();
    tree.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tree));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return tree.FolderModel()->rowCount(tree.rootIndex()) == 11; }, 5000));

    // Missing folders change nothing; a real one is reached without a notification.
    ASSERT_TRUE(tree.SelectPath(root.filePath(QStringLiteral("Dossier 05"))));
    QTest::qWait(450);
    const QString before = tree.SelectedPath();
    EXPECT_FALSE(tree.SelectPath(root.filePath(QStringLiteral("Absent"))));
    EXPECT_FALSE(tree.SelectPath(QStringLiteral("  ")));
    EXPECT_EQ(tree.SelectedPath(), before);
    changes.clear();
    ASSERT_TRUE(tree.SelectPath(root.filePath(QStringLiteral("Dossier 00"))));
    EXPECT_EQ(tree.SelectedPath(), root.filePath(QStringLiteral("Dossier 00")));
    QTest::qWait(450);
    EXPECT_TRUE(changes.isEmpty());
    ASSERT_TRUE(tree.SelectPath(root.filePath(QStringLiteral("Dossier 00")))); // already there
    EXPECT_FALSE(tree.SelectPath(root.filePath(QStringLiteral("Absent"))));
    EXPECT_EQ(tree.SelectedPath(), root.filePath(QStringLiteral("Dossier 00")));

    // Ten moves, each well within the delay: one notification, for the last folder.
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(tree.viewport(), Qt::Key_Down);
        QTest::qWait(40);
    }
    EXPECT_TRUE(changes.isEmpty());
    QTest::qWait(450);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first(), root.filePath(QStringLiteral("Dossier 10")));
}

// A folder reached by its path is there at once; its siblings come with the listing of its
// parent, without a second copy of it, and the hidden ones never do.
TEST(ControlExtensions, FolderTreeReachesAFolderBeforeItsParentIsListed) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    for (const char* folder : {"b/c", "a", "Z", ".cache", "b/d"})
        ASSERT_TRUE(QDir(root.path()).mkpath(QString::fromLatin1(folder)));
    TFolderTreeModel model;
    model.SetRoots({{QStringLiteral("Racine"), root.path(), {}},
                    {QString(), root.filePath(QStringLiteral("absent")), {}}});
    ASSERT_EQ(model.rowCount(), 1); // a missing root is left out
    const QModelIndex top = model.index(0, 0);
    EXPECT_EQ(top.data().toString(), "Racine");
    EXPECT_TRUE(model.hasChildren(top)); // not read yet

    const QPersistentModelIndex c = model.IndexOf(root.filePath(QStringLiteral("b/c")));
    ASSERT_TRUE(c.isValid());
    EXPECT_EQ(model.FilePath(c), root.filePath(QStringLiteral("b/c")));
    EXPECT_EQ(model.rowCount(top), 1);
    EXPECT_FALSE(model.IndexOf(root.filePath(QStringLiteral("absent"))).isValid());

    model.fetchMore(top);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.IsListed(top); }, 10000));
    QStringList names;
    for (int row = 0; row < model.rowCount(top); ++row)
        names << model.index(row, 0, top).data().toString();
    EXPECT_EQ(names, QStringList({"a", "b", "Z"}));
    ASSERT_TRUE(c.isValid());
    EXPECT_EQ(c.parent().data().toString(), "b");

    // Once the listing is in, the folders without subfolders lose their branch sign without
    // being opened.
    const QModelIndex a = model.index(0, 0, top);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.hasChildren(a); }, 10000));
    EXPECT_TRUE(model.hasChildren(c.parent()));
    EXPECT_FALSE(model.hasChildren(model.index(2, 0, top))); // Z

    // Roots found later go before the last rows; what is no folder stays out.
    QFile file(root.filePath(QStringLiteral("fichier")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    model.InsertRoots(1, {{QStringLiteral("Fin"), root.filePath(QStringLiteral("Z")), {}}});
    QSignalSpy found(&model, &TFolderTreeModel::rootsLoaded);
    model.InsertRootsLater(1,
                           [&root] {
                               return QList<TFolderRoot>{
                                   {QStringLiteral("Fichier"), root.filePath("fichier"), {}},
                                   {QStringLiteral("Volume"), root.filePath("a"), {}}};
                           },
                           {});
    ASSERT_TRUE(found.wait(10000));
    QStringList tops;
    for (int row = 0; row < model.rowCount(); ++row)
        tops << model.index(row, 0).data().toString();
    EXPECT_EQ(tops, QStringList({"Racine", "Volume", "Fin"}));
}
