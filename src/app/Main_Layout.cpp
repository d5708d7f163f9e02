// The main window's widgets, menus and bars.
#include "AppIcons.h"
#include "App_Texts.h"
#include "Glyphs.h"
#include "GridOptions.h"
#include "Help_Frm.h"
#include "MainStatusBar.h"
#include "Main_Frm.h"
#include "NoteEditor.h"
#include "NotebookGrid.h"
#include "NotebookList.h"
#include "PanelLu.h"
#include "PanelSplitter.h"
#include "RTabRuler.h"
#include "SizePanelLu.h"
#include "StoreLayout.h"
#include "TextUtils.h"
#include "WindowUtils.h"
#include "dxDBGridLu.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSystemTrayIcon>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace T = AppTexts;

namespace {

QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

// Keeps this file's button creation in one place; all buttons here are speed buttons from
// NewSpeedButton.
QToolButton* NewButton(QWidget* parent, const QString& name, const QIcon& icon,
                       const QString& hint) {
    return NewSpeedButton(parent, name, icon, hint);
}

// Centered, word-wrapped, bold 11-point navy text with a 24-pixel margin. The note area's three
// message labels use it and then change the alignment to the top.
QLabel* NewInfoLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setMargin(24);
    QFont font = label->font();
    font.setPointSize(11);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    label->setPalette(palette);
    return label;
}

// A layout without margins nor spacing.
QVBoxLayout* NewColumn(QWidget* parent) {
    auto* column = new QVBoxLayout(parent);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

// A tool bar that stays where the window puts it.
QToolBar* NewBar(QWidget* parent, const QString& name) {
    auto* bar = new QToolBar(parent);
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    return bar;
}

// A panel painted white through its own SetColor, used for the note area and for the editor's
// panel inside it.
TPanelLu* NewWhitePanel(QWidget* parent, const QString& name) {
    auto* panel = new TPanelLu(parent);
    panel->setObjectName(name);
    panel->SetColor(Qt::white);
    return panel;
}

// A bar item that shows a name (the open notebook, the shown note).
QLabel* NewNameLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setContentsMargins(8, 0, 8, 0);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// Each action belongs to the window and keeps the given object name. A null handler leaves it
// without a connection.
QAction* TFrm_Main::newAction(const QString& name, const QString& caption,
                              void (TFrm_Main::*handler)()) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    if (handler) connect(action, &QAction::triggered, this, handler);
    return action;
}

// The menu is added to Main, so createMenus must set Main before its first call. The menu and its
// menu action share the name, and onPopup runs each time the menu is about to show.
QMenu* TFrm_Main::newMenu(const QString& name, const QString& caption,
                          void (TFrm_Main::*onPopup)()) {
    QMenu* menu = Main->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    connect(menu, &QMenu::aboutToShow, this, onPopup);
    return menu;
}

// The order of these calls matters. createMenus makes Main and the actions Dxb_Prot and Dxb_Save,
// which createLeftSide and createNoteArea place. createNoteArea makes Tb_Rtf, Mnu_Pg and Chp_Rtf,
// which createImportCommands needs.
void TFrm_Main::createLayout() {
    setObjectName(QStringLiteral("Frm_Main"));
    setWindowTitle(Text(T::MainCaption));
    setWindowIcon(AppIcon(TAppIcon::Program));
    QFont windowFont(QStringLiteral("Arial"));
    windowFont.setPointSize(9);
    setFont(windowFont);
    resize(867, 504);
    setMinimumSize(780, 500);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    // Hints hold a short part and a long part split by '|'. applyStartupHints later copies the
    // long part after the bar onto controls that lack one.
    SetHintLu(this, Text(T::WindowHint) + u'|' + Text(T::HelpWindow));

    createMenus();

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Pan_Main"));
    // One row without margins: the left panel, its splitter, and the note area. The note area gets
    // stretch 1, so it takes all extra width.
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    setCentralWidget(central);
    createLeftSide();
    createNoteArea();
    createNotebookCommands();
    createStoreCommands();
    createToolCommands();
    createSearchCommands();
    createFormatBar();
    createProtectionCommands();
    createBackupCommands();
    createPrintCommands();
    createArchiveCommands();
    createImportCommands();
    createSplitters();
    createSkinCommands();
    // Spl_Bk comes from createSplitters, so the row can only be filled after that call.
    row->addWidget(Pan_Bk);
    row->addWidget(Spl_Bk);
    row->addWidget(Pan_Base, 1);

    Stb_1 = new TMainStatusBar(this);
    Stb_1->SetPanelWidth(4, 0);
    // The status bar calls back into the window each time it needs its hint text or the
    // insert/overwrite state, so it stores neither.
    Stb_1->HintText = [this] { return StatusHintText(); };
    Stb_1->InsertMode = [this] { return !Chp_Rtf->overwriteMode(); };
    setStatusBar(Stb_1);
    // The help window is made once the layout exists. createTray comes last because the tray icon
    // uses Pop_Tray from createMenus.
    FormHelp1 = new TFrm_Help(this);
    createTray();
}

void TFrm_Main::createMenus() {
    Main = menuBar();
    Main->setObjectName(QStringLiteral("Main"));

    Dxb_StartEnd =
        newAction(QStringLiteral("Dxb_StartEnd"), QString(), &TFrm_Main::Dxb_StartEndClick);
    // Checkable, and created with an empty caption.
    Dxb_StartEnd->setCheckable(true);
    Dxb_Extend =
        newAction(QStringLiteral("Dxb_Extend"), Text(T::Extend), &TFrm_Main::Dxb_ExtendClick);
    Dxb_Minimize =
        newAction(QStringLiteral("Dxb_Minimize"), Text(T::Minimize), &TFrm_Main::Dxb_MinimizeClick);
    Dxb_Minimize->setIcon(AppIcon(TAppIcon::Minimize));
    Dxb_Exit = newAction(QStringLiteral("Dxb_Exit"), Text(T::Exit), &TFrm_Main::Dxb_ExitClick);
    Dxb_Exit->setIcon(AppIcon(TAppIcon::Exit));

    // The Files menu and the popup Pop_NoBtn2 share the same actions, and both run Dxb_FilesPopup
    // before showing, so the items are refreshed wherever they are opened.
    const auto fillFilesMenu = [this](QMenu* menu) {
        menu->addAction(Dxb_StartEnd);
        menu->addSeparator();
        menu->addAction(Dxb_Extend);
        menu->addSeparator();
        menu->addAction(Dxb_Minimize);
        menu->addAction(Dxb_Exit);
    };
    Dxb_Files =
        newMenu(QStringLiteral("Dxb_Files"), Text(T::MenuFiles), &TFrm_Main::Dxb_FilesPopup);
    fillFilesMenu(Dxb_Files);
    Pop_NoBtn2 = new QMenu(this);
    Pop_NoBtn2->setObjectName(QStringLiteral("Pop_NoBtn2"));
    fillFilesMenu(Pop_NoBtn2);
    connect(Pop_NoBtn2, &QMenu::aboutToShow, this, &TFrm_Main::Dxb_FilesPopup);

    Dxb_Bulles =
        newAction(QStringLiteral("Dxb_Bulles"), Text(T::Bulles), &TFrm_Main::Dxb_BullesClick);
    Dxb_TopMost =
        newAction(QStringLiteral("Dxb_TopMost"), Text(T::TopMost), &TFrm_Main::Dxb_TopMostClick);
    Dxb_Desktop =
        newAction(QStringLiteral("Dxb_Desktop"), Text(T::Desktop), &TFrm_Main::Dxb_DesktopClick);
    Dxb_StartW =
        newAction(QStringLiteral("Dxb_StartW"), Text(T::StartW), &TFrm_Main::Dxb_StartWClick);
    Dxb_Multi = newAction(QStringLiteral("Dxb_Multi"), Text(T::Multi), &TFrm_Main::Dxb_MultiClick);
    // The five option items are checkable. Dxb_ParamPopup runs before the menu shows.
    for (QAction* a : {Dxb_Bulles, Dxb_TopMost, Dxb_Desktop, Dxb_StartW, Dxb_Multi})
        a->setCheckable(true);
    Dxb_Param =
        newMenu(QStringLiteral("Dxb_Param"), Text(T::MenuParam), &TFrm_Main::Dxb_ParamPopup);
    // Dxb_Extend is in both the Files and the Param menu: one action, so one state.
    Dxb_Param->addAction(Dxb_Extend);
    Dxb_Param->addSeparator();
    for (QAction* a : {Dxb_Bulles, Dxb_TopMost, Dxb_Desktop, Dxb_StartW, Dxb_Multi})
        Dxb_Param->addAction(a);

    Dxb_HelpBase =
        newAction(QStringLiteral("Dxb_HelpBase"), Text(T::HelpBase), &TFrm_Main::Dxb_HelpBaseClick);
    Dxb_Manual =
        newAction(QStringLiteral("Dxb_Manual"), Text(T::Manual), &TFrm_Main::Dxb_ManualClick);
    dxBarSubItem2 = newMenu(QStringLiteral("dxBarSubItem2"), Text(T::MenuAbout),
                            &TFrm_Main::dxBarSubItem2Popup);
    dxBarSubItem2->addAction(Dxb_HelpBase);
    dxBarSubItem2->addAction(Dxb_Manual);

    // A bold name label in the menu bar's top-right corner.
    Dxb_Base = NewNameLabel(Main, QStringLiteral("Dxb_Base"));
    Main->setCornerWidget(Dxb_Base, Qt::TopRightCorner);

    Dxb_ShowPlumo = newAction(QStringLiteral("Dxb_ShowPlumo"), Text(T::ShowPlumo),
                              &TFrm_Main::Dxb_ShowPlumoClick);
    Dxb_Kit = newAction(QStringLiteral("Dxb_Kit"), Text(T::Kit), &TFrm_Main::Dxb_KitClick);
    // The tray's context menu. createTray attaches it.
    Pop_Tray = new QMenu(this);
    Pop_Tray->setObjectName(QStringLiteral("Pop_Tray"));
    Pop_Tray->addAction(Dxb_ShowPlumo);
    Pop_Tray->addSeparator();
    Pop_Tray->addAction(Dxb_Kit);

    // Created here and placed later: Dxb_Prot in the left side's small menu bar, Dxb_Save on the
    // note bar.
    Dxb_Prot =
        newAction(QStringLiteral("Dxb_Prot"), Text(T::EnterPassword), &TFrm_Main::Dxb_ProtClick);
    Dxb_Save = newAction(QStringLiteral("Dxb_Save"), Text(T::SaveNote), &TFrm_Main::Dxb_SaveClick);
    Dxb_Save->setIcon(AppIcon(TAppIcon::Export));
}

void TFrm_Main::createLeftSide() {
    // The left panel's button sits on its left, and the panel opens 271 pixels wide.
    Pan_Bk = new TLuSizePanel(this);
    Pan_Bk->setObjectName(QStringLiteral("Pan_Bk"));
    Pan_Bk->SetF_ButtonPlace(TOrientation::orLeft);
    Pan_Bk->SetF_Caption(Text(T::ChapterPanel));
    Pan_Bk->SetF_ExpandedSize(271);
    auto* column = NewColumn(Pan_Bk->Content());

    // A small menu bar at the top of the left column that holds only the password action.
    Mnu_bk = new QMenuBar(Pan_Bk->Content());
    Mnu_bk->setObjectName(QStringLiteral("Mnu_bk"));
    Mnu_bk->addAction(Dxb_Prot);
    column->addWidget(Mnu_bk);

    // The notebook list is a collapsible panel nested in the left panel. It opens 204 pixels high,
    // and its help button calls Pan_ListHelpClick.
    Pan_List = new TLuSizePanel(Pan_Bk->Content());
    Pan_List->setObjectName(QStringLiteral("Pan_List"));
    Pan_List->SetF_Caption(Text(T::ListPanel));
    Pan_List->SetF_ExpandedSize(204);
    Pan_List->SetF_HelpVisible(true);
    Pan_List->SetF_HelpHint(Text(T::ListPanelMenuHint));
    Pan_List->SetHelpClick([this](QObject*) { Pan_ListHelpClick(); });
    auto* listLayout = NewColumn(Pan_List->Content());
    Dbg_LB = new TdxDBGridLu(Pan_List->Content());
    Dbg_LB->setObjectName(QStringLiteral("Dbg_LB"));
    SetupNotebookGrid(Dbg_LB, &Memd_LB, QString(), QString());
    Dbg_LB->SetShowHeader(false);
    SetHintLu(Dbg_LB, Text(T::NotebookListHint) + u'|' + Text(T::HelpNotebookList));
    listLayout->addWidget(Dbg_LB);
    column->addWidget(Pan_List);
    connect(Dbg_LB, &TdxDBGridLu::ChangeNodeEx, this, &TFrm_Main::Dbg_LBChangeNodeEx);
    connect(Dbg_LB, &QAbstractItemView::doubleClicked, this, &TFrm_Main::Dbg_LBDblClick);

    Pan_BG = new QWidget(Pan_Bk->Content());
    Pan_BG->setObjectName(QStringLiteral("Pan_BG"));
    auto* treeLayout = NewColumn(Pan_BG);
    Dbg_Bk = new TdxDBGridLu(Pan_BG);
    Dbg_Bk->setObjectName(QStringLiteral("Dbg_Bk"));
    // The tree grid is grouped by BkBook. The page column carries both footers: a group count
    // under each group, formatted by ChapterCountFormat, and a row count, formatted by
    // NoteCountFormat.
    Dbg_Bk->AddColumn(TLuGridColumn(BkBook, {}, false));
    TLuGridColumn page(BkPage);
    page.FooterKind = TLuSummaryKind::GroupCount;
    page.FooterFormat = Text(T::ChapterCountFormat);
    page.RowFooterKind = TLuSummaryKind::Count;
    page.RowFooterFormat = Text(T::NoteCountFormat);
    page.Width = 240;
    Dbg_Bk->AddColumn(page);
    Dbg_Bk->AddColumn(TLuGridColumn(BkExt, {}, false));
    // An auto-increment RecId column.
    Dbg_Bk->AddColumn(TLuGridColumn(QStringLiteral("RecId"), {}, false, TLuFieldKind::AutoInc));
    Dbg_Bk->SetGroupField(BkBook);
    Dbg_Bk->SetShowHeader(false);
    Dbg_Bk->SetShowFooter(true);
    // No header sorting and no editing in place; rows change only through the window's commands.
    Dbg_Bk->HeaderSorting = false;
    Dbg_Bk->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ApplyListDefaults(Dbg_Bk->LuAddOn, ColorFromTColor(15532031));
    // Group rows are drawn unchanged. A data row whose BkExt matches CryExt by SameTextLu is drawn
    // underlined and in its own text color.
    Dbg_Bk->OnCustomDrawCell = [](TdxDBGridLu* grid, TLuNode node, int, TLuCellStyle& style) {
        if (!grid->GridModel()->IsDataRow(node)) return;
        if (SameTextLu(grid->GetNodeValue(node, BkExt).toString(), CryExt)) {
            style.Font.setUnderline(true);
            style.TextColor = ColorFromTColor(4210816);
        }
    };
    // The dataset is attached after the columns, the group field and the draw hook are set.
    Dbg_Bk->SetDataSet(&Memd_BK);
    SetHintLu(Dbg_Bk, Text(T::TreeHint) + u'|' + Text(T::HelpTree));
    treeLayout->addWidget(Dbg_Bk, 1);
    connect(Dbg_Bk, &TdxDBGridLu::ChangeNodeEx, this, &TFrm_Main::Dbg_BkChangeNodeEx);
    connect(Dbg_Bk, &QAbstractItemView::clicked, this, &TFrm_Main::Dbg_BkClick);
    connect(Dbg_Bk, &QTreeView::expanded, this, &TFrm_Main::Dbg_BkExpandedOrCollapsed);
    connect(Dbg_Bk, &QTreeView::collapsed, this, &TFrm_Main::Dbg_BkExpandedOrCollapsed);

    // A button row under the tree. The stretch pushes Nbt_Ordre to the right end, away from the
    // footer and collapse/expand buttons.
    Pan_BtnDBG = new QWidget(Pan_BG);
    Pan_BtnDBG->setObjectName(QStringLiteral("Pan_BtnDBG"));
    auto* buttons = new QHBoxLayout(Pan_BtnDBG);
    buttons->setContentsMargins(2, 1, 2, 1);
    buttons->setSpacing(1);
    Nbt_ShowRowFooter = NewButton(Pan_BtnDBG, QStringLiteral("Nbt_ShowRowFooter"),
                                  AppIcon(TAppIcon::RowFooter), Text(T::ShowRowFooterHint));
    Nbt_ShowRowFooter->setCheckable(true);
    Nbt_Collapse = NewButton(Pan_BtnDBG, QStringLiteral("Nbt_Collapse"),
                             AppIcon(TAppIcon::Collapse), Text(T::CollapseHint));
    Nbt_Expand = NewButton(Pan_BtnDBG, QStringLiteral("Nbt_Expand"), AppIcon(TAppIcon::Expand),
                           Text(T::ExpandHint));
    Nbt_Ordre = NewButton(Pan_BtnDBG, QStringLiteral("Nbt_Ordre"), QIcon(), Text(T::OrderHint));
    // Created without an icon; its glyph comes from SetGlyphLu.
    SetGlyphLu(Nbt_Ordre, GlyphSortAscending);
    buttons->addWidget(Nbt_ShowRowFooter);
    buttons->addWidget(Nbt_Collapse);
    buttons->addWidget(Nbt_Expand);
    buttons->addStretch(1);
    buttons->addWidget(Nbt_Ordre);
    connect(Nbt_ShowRowFooter, &QToolButton::clicked, this, &TFrm_Main::Nbt_ShowRowFooterClick);
    connect(Nbt_Collapse, &QToolButton::clicked, this, &TFrm_Main::Nbt_CollapseClick);
    connect(Nbt_Expand, &QToolButton::clicked, this, &TFrm_Main::Nbt_ExpandClick);
    connect(Nbt_Ordre, &QToolButton::clicked, this, &TFrm_Main::Nbt_OrdreClick);
    treeLayout->addWidget(Pan_BtnDBG);
    // Stretch 1 gives the tree all the height left under the list panel.
    column->addWidget(Pan_BG, 1);
}

void TFrm_Main::createNoteArea() {
    Pan_Base = NewWhitePanel(this, QStringLiteral("Pan_Base"));
    SetHintLu(Pan_Base, u'|' + Text(T::HelpNoteArea));
    auto* column = NewColumn(Pan_Base);

    Mnu_Pg = NewBar(Pan_Base, QStringLiteral("Mnu_Pg"));
    Mnu_Pg->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // addWidget returns the action that stands for the label in the bar. Hiding or showing that
    // action hides or shows the label, as with the kept separators.
    Dxb_Base2 = Mnu_Pg->addWidget(NewNameLabel(Mnu_Pg, QStringLiteral("Dxb_Base2")));
    Dxb_Base2->setObjectName(QStringLiteral("Dxb_Base2"));
    sepSave_ = Mnu_Pg->addSeparator();
    Mnu_Pg->addAction(Dxb_Save);
    sepPage_ = Mnu_Pg->addSeparator();
    Dxb_Page = Mnu_Pg->addWidget(NewNameLabel(Mnu_Pg, QStringLiteral("Dxb_Page")));
    Dxb_Page->setObjectName(QStringLiteral("Dxb_Page"));
    column->addWidget(Mnu_Pg);

    Lab_BaseProt = NewInfoLabel(Pan_Base, QStringLiteral("Lab_BaseProt"), Text(T::LabBaseProt));
    Lab_Intro = NewInfoLabel(Pan_Base, QStringLiteral("Lab_Intro"), Text(T::LabIntro));
    Lab_Vide = NewInfoLabel(Pan_Base, QStringLiteral("Lab_Vide"), Text(T::LabVide));
    // The three labels share the column with the editor panel. Each is set to top alignment,
    // replacing NewInfoLabel's centering.
    for (QLabel* label : {Lab_BaseProt, Lab_Intro, Lab_Vide}) {
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        column->addWidget(label);
    }

    Pan_Text = NewWhitePanel(Pan_Base, QStringLiteral("Pan_Text"));
    Pan_Text->OnResized = [this](TPanelLu*) { Pan_TextResized(); };
    auto* textColumn = NewColumn(Pan_Text);
    Tb_Rtf = NewBar(Pan_Text, QStringLiteral("Tb_Rtf"));
    Nbt_Undo =
        NewButton(Tb_Rtf, QStringLiteral("Nbt_Undo"), AppIcon(TAppIcon::Undo), Text(T::UndoHint));
    Nbt_Redo =
        NewButton(Tb_Rtf, QStringLiteral("Nbt_Redo"), AppIcon(TAppIcon::Redo), Text(T::RedoHint));
    Nbt_CtrlSave = NewButton(Tb_Rtf, QStringLiteral("Nbt_CtrlSave"), AppIcon(TAppIcon::Save),
                             Text(T::CtrlSaveHint) + u'|' + Text(T::HelpCtrlSave));
    Tb_Rtf->addWidget(Nbt_Undo);
    Tb_Rtf->addWidget(Nbt_Redo);
    Tb_Rtf->addSeparator();
    Tb_Rtf->addWidget(Nbt_CtrlSave);
    connect(Nbt_Undo, &QToolButton::clicked, this, &TFrm_Main::Nbt_UndoClick);
    connect(Nbt_Redo, &QToolButton::clicked, this, &TFrm_Main::Nbt_RedoClick);
    connect(Nbt_CtrlSave, &QToolButton::clicked, this, &TFrm_Main::Nbt_CtrlSaveClick);
    textColumn->addWidget(Tb_Rtf);

    rruler1 = new TrRuler(Pan_Text);
    rruler1->setObjectName(QStringLiteral("rruler1"));
    // Tab changes are ignored while Tag is 0. Otherwise the ruler's indents are applied, then the
    // commands are refreshed.
    rruler1->OnTabChange = [this](TrRuler*, const QString&, int) {
        if (Tag == 0) return;
        rruler1->ApplyIndents();
        RefreshCommands();
    };
    textColumn->addWidget(rruler1);
    Chp_Rtf = new TNoteEditor(Pan_Text);
    Chp_Rtf->setObjectName(QStringLiteral("Chp_Rtf"));
    connect(Chp_Rtf, &TNoteEditor::Entered, this, &TFrm_Main::Chp_RtfEnter);
    // The selection handler runs on every caret move, not only when the selection changes.
    connect(Chp_Rtf, &QTextEdit::cursorPositionChanged, this, &TFrm_Main::Chp_RtfSelectionChange);
    textColumn->addWidget(Chp_Rtf, 1);
    column->addWidget(Pan_Text, 1);

    // A hidden panel of fixed size holds Chp_Work, the scratch editor the import reads files into.
    // Automatic URL detection is turned off there.
    Pan_Work = new QWidget(Pan_Base);
    Pan_Work->setObjectName(QStringLiteral("Pan_Work"));
    Pan_Work->setGeometry(0, 0, 200, 100);
    Pan_Work->hide();
    auto* workLayout = NewColumn(Pan_Work);
    Chp_Work = new TNoteEditor(Pan_Work);
    Chp_Work->setObjectName(QStringLiteral("Chp_Work"));
    Chp_Work->SetAutoUrlDetect(false);
    workLayout->addWidget(Chp_Work);
}

void TFrm_Main::createTray() {
    Tray_Main = new QSystemTrayIcon(AppIcon(TAppIcon::Program), this);
    Tray_Main->setObjectName(QStringLiteral("Tray_Main"));
    Tray_Main->setToolTip(Text(T::TrayHint));
    Tray_Main->setContextMenu(Pop_Tray);
    // Only a plain click (Trigger) calls Tray_MainLButtonDown. The right-click menu comes from
    // setContextMenu.
    connect(Tray_Main, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger) Tray_MainLButtonDown();
            });
    // Without a system tray the icon exists but stays hidden.
    if (QSystemTrayIcon::isSystemTrayAvailable()) Tray_Main->show();
}

// This must run after every widget exists, since findChildren only sees the children present when
// it is called.
void TFrm_Main::applyStartupHints() {
    // Every control without a long help of its own shows the window's with F1.
    // Controls without any hint are left alone: the help and the status bar look at their
    // parents, up to the window.
    const QString windowLong = LongHint(HintOf(this));
    const QString defaultHint = Text(T::DefaultHint);
    for (QWidget* w : findChildren<QWidget*>()) {
        const QString hint = HintOf(w);
        // Skipped: controls without a hint, and hints that already have a long part. So "Undo|"
        // becomes "Undo|" plus the window's long part, and a blank short part becomes the default
        // hint.
        if (hint.isEmpty() || (hint.contains(u'|') && !LongHint(hint).isEmpty())) continue;
        const QString shortHint = ShortHint(hint);
        SetHintLu(w, (IsBlank(shortHint) ? defaultHint : shortHint) + u'|' + windowLong);
    }
}
