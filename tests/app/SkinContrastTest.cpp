// Every shipped skin keeps text readable: the main window and the skin chooser are drawn
// offscreen in each skin, and the text of the key widgets is measured against its
// background (at least 4.5:1).
#include "About_Frm.h"
#include "AppBase.h"
#include "ColorUtils.h"
#include "GesBook_Frm.h"
#include "MainFixture.h"
#include "MainStatusBar.h"
#include "NotebookHost.h"
#include "NotebookList.h"
#include "OpenSkin_Frm.h"
#include "PanelLu.h"
#include "Settings.h"
#include "SizePanelBars.h"
#include "SizePanelLu.h"
#include "Skins.h"
#include "dxDBGridLu.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace {
struct TSample {
    QString what;
    QColor background; // the most frequent colour of the region
    QColor ink;        // the colour of the region that stands out most from it
};

TSample Sample(const QString& what, QWidget* widget, QRect region) {
    const QImage image = widget->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    region = QRect(region.topLeft() * scale, region.size() * scale)
                 .adjusted(2, 2, -2, -2)
                 .intersected(image.rect());
    QHash<QRgb, int> counts;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            ++counts[image.pixel(x, y)];
    TSample s{what, {}, {}};
    int best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best) best = it.value(), s.background = QColor(it.key());
    s.ink = s.background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (ContrastRatio(QColor(it.key()), s.background) > ContrastRatio(s.ink, s.background))
            s.ink = QColor(it.key());
    return s;
}

QRect WholeOf(QWidget* w) {
    return w->rect();
}

// The notebook management dialog only needs to list the notebooks here.
class TListingHost : public TNotebookHost {
public:
    QString OpenNotebookName() const override { return QStringLiteral("Alpha"); }
    bool PasswordDefined() const override { return false; }
    bool Authorise(TMdpAction, const TMdpContext&, const TMdpAsk&) override { return false; }
    void NotebookProtectionSwitched(bool, bool) override {}
    bool ReleaseOpenNotebook() override { return false; }
    void NotebookListChanged(const QString&) override {}
    void OpenNotebookRenamed(const TNotebookResult&) override {}
    void NotebookRemoved(const QString&) override {}
    void ReopenNotebook() override {}
};

// A whole row of a list grid, over its viewport.
QRect GridRow(TdxDBGridLu* grid, const QModelIndex& index) {
    const QRect r = grid->visualRect(index);
    return QRect(0, r.top(), grid->viewport()->width(), r.height());
}

class SkinContrastTest : public MainFixture, public ::testing::WithParamInterface<QString> {
protected:
    void TearDown() override {
        MainFixture::TearDown();
        qApp->setStyleSheet(QString());
    }
};
} // namespace

TEST_P(SkinContrastTest, TextIsReadableInTheMainWindowAndTheChooser) {
    const QString skin = home.path(u"AppSkins/"_s + GetParam());
    QDir().mkpath(home.path(u"AppSkins"_s));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PLUMO_SKINS_DIR "/") + GetParam(), skin));
    ASSERT_TRUE(IniWriteString(u"Application"_s, u"SkinFile"_s, skin));
    makeTwoNoteAlpha();
    MakeNotebook(home, u"Beta"_s, {{"B", "Trois", "texte trois"}});
    MakeNotebook(home, u"Gamma"_s, {{"G", "Quatre", "texte quatre"}});
    MakeNotebook(home, u"Secret"_s, {{"S", "Cinq", "texte cinq", ".cry"}}, true);
    start();
    ASSERT_FALSE(qApp->styleSheet().isEmpty());
    main->resize(900, 560);
    selectNote(u"A"_s, u"Un"_s);

    QList<TSample> samples;
    samples << Sample(u"menu bar"_s, main->Main,
                      main->Main->actionGeometry(main->Dxb_Files->menuAction()));
    main->Dxb_Files->adjustSize();
    samples << Sample(u"menu"_s, main->Dxb_Files,
                      main->Dxb_Files->actionGeometry(main->Dxb_Files->actions().constFirst()));
    main->Dxb_Files->setActiveAction(main->Dxb_Files->actions().constFirst());
    samples << Sample(u"menu item under the pointer"_s, main->Dxb_Files,
                      main->Dxb_Files->actionGeometry(main->Dxb_Files->actions().constFirst()));
    samples << Sample(u"notebook list"_s, main->Dbg_LB->viewport(),
                      main->Dbg_LB->visualRect(main->Dbg_LB->currentIndex()));
    // The chapter row (a group row, one band over the width), then the focused note row.
    const QModelIndex note = main->Dbg_Bk->currentIndex();
    const auto rowRect = [this, note](const QModelIndex& index) {
        return GridRow(main->Dbg_Bk, index.siblingAtColumn(note.column()));
    };
    samples << Sample(u"chapter row"_s, main->Dbg_Bk->viewport(),
                      rowRect(main->Dbg_Bk->indexAbove(note)));
    samples << Sample(u"focused note row"_s, main->Dbg_Bk->viewport(), rowRect(note));
    const TSample noteRow =
        Sample(u"note row"_s, main->Dbg_Bk->viewport(), rowRect(main->Dbg_Bk->indexBelow(note)));
    samples << noteRow;
    main->Dbg_Bk->clearFocus();
    samples << Sample(u"status bar date"_s, main->Stb_1, main->Stb_1->PanelRect(0));
    for (TLuSizePanel* panel : {main->Pan_Bk, main->Pan_List})
        for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (dynamic_cast<TLuTitleBar*>(child)) {
                // Past the glyph, along the bar (the chapter panel's bar stands upright).
                const bool upright = child->height() > child->width();
                samples << Sample(
                    u"title of "_s + panel->objectName(), child,
                    WholeOf(child).adjusted(upright ? 0 : 20, upright ? 20 : 0, 0, 0));
            }
    // The label is transparent: drawn with its bar.
    if (QWidget* name = main->Mnu_Pg->widgetForAction(main->Dxb_Base2))
        samples << Sample(u"notebook name"_s, main->Mnu_Pg, name->geometry());

    TDlgOpenSkin chooser(main.get(), home.path(u"AppSkins/"_s), skin);
    chooser.resize(480, 320);
    chooser.ensurePolished();
    samples << Sample(u"chooser list"_s, chooser.Lbx_Skin->viewport(),
                      chooser.Lbx_Skin->visualItemRect(chooser.Lbx_Skin->currentItem()));
    samples << Sample(u"chooser Ok"_s, chooser.Nbt_OK,
                      WholeOf(chooser.Nbt_OK).adjusted(3, 3, -3, -3));

    // A notice of the note area (shown when there is nothing to show), drawn with its page.
    main->Lab_Vide->show();
    QCoreApplication::processEvents();
    samples << Sample(u"note area notice"_s, main->Pan_Base, main->Lab_Vide->geometry());
    main->Lab_Vide->hide();

    // The About box's links, drawn with the box.
    TFrm_About about(main.get());
    about.adjustSize();
    about.ensurePolished();
    samples << Sample(u"About link"_s, &about, about.Lab_Site->geometry());

    // A dialog's list: the notebook management, its focused row, a plain row, an alternate
    // row and a protected notebook's row.
    TListingHost host;
    TFrm_GesBook manager(main.get(), host);
    manager.resize(520, 360);
    manager.show();
    TdxDBGridLu* list = manager.Dbg_LG;
    QTRY_VERIFY(list->visualRect(list->currentIndex()).height() > 0);
    const auto listRow = [list](const QString& name) {
        const int column = list->GridModel()->ColumnOfField(LbKurBook);
        for (QModelIndex i = list->model()->index(0, column); i.isValid(); i = list->indexBelow(i))
            if (list->GetNodeValue(list->GridModel()->NodeOf(i), LbKurBook).toString() == name)
                return GridRow(list, i);
        return QRect();
    };
    ASSERT_TRUE(manager.Locate(u"Gamma"_s));
    for (const QString& name : {u"Alpha"_s, u"Beta"_s, u"Gamma"_s, u"Secret"_s})
        samples << Sample(u"notebook manager row "_s + name, list->viewport(), listRow(name));
    // Its plain rows look like the main window's: the skin's list colour, not a fixed white.
    EXPECT_EQ(Sample({}, list->viewport(), listRow(u"Beta"_s)).background.name(),
              noteRow.background.name())
        << GetParam().toStdString();
    manager.hide();

    for (const TSample& s : samples) {
        EXPECT_GE(ContrastRatio(s.ink, s.background), 4.5)
            << GetParam().toStdString() << ", " << s.what.toStdString() << ": "
            << s.ink.name().toStdString() << " on " << s.background.name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, SkinContrastTest, ::testing::ValuesIn([] {
                             std::vector<QString> names;
                             for (const QString& p : ListSkins(QStringLiteral(PLUMO_SKINS_DIR)))
                                 names.push_back(QFileInfo(p).fileName());
                             return names;
                         }()),
                         [](const auto& info) {
                             return QFileInfo(info.param).completeBaseName().toStdString();
                         });
