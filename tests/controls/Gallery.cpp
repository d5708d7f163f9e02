// A window showing every custom control and the list grid, to look at them:
//   controls_gallery [controls|folded|grid] [milliseconds before closing]
#include "CheckBoxLu.h"
#include "ComboBoxLu.h"
#include "LuColorPicker.h"
#include "LuRuler.h"
#include "PanelLu.h"
#include "RTabRuler.h"
#include "ShellTreeLu.h"
#include "SizePanelLu.h"
#include "dxDBGridLu.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// One table is shared by every caller because it is a function-local static, so each chapter tree
// built in a run shows the same rows.
TLuMemTable& chapters() {
    static TLuMemTable t({{QStringLiteral("Book"), 128},
                          {QStringLiteral("Page"), 128},
                          {QStringLiteral("Ext"), 32}});
    const QList<std::pair<QString, QStringList>> data = {
        {QStringLiteral("Cuisine"),
         {QStringLiteral("Tarte aux pommes"), QStringLiteral("Pot-au-feu"),
          QStringLiteral("Crêpes de la Chandeleur")}},
        {QStringLiteral("Été 2024"), {QStringLiteral("Vacances à Étretat")}},
        {QStringLiteral("Jardin"),
         {QStringLiteral("Semis de printemps"), QStringLiteral("Taille des rosiers"),
          QStringLiteral("Calendrier lunaire"), QStringLiteral("Compost")}},
        {QStringLiteral("Travail"),
         {QStringLiteral("Réunion du lundi"), QStringLiteral("Mots de passe")}},
    };
    // Rows are appended only while the table is empty, so a second call returns the same rows
    // instead of doubling them. The note "Mots de passe" alone gets the extension .cry, which the
    // tree's drawing hook picks out; every other note gets .rtf.
    if (t.IsEmpty())
        for (const auto& [chapter, notes] : data)
            for (const QString& note : notes)
                t.Append({chapter, note,
                          note == QStringLiteral("Mots de passe") ? QStringLiteral(".cry")
                                                                  : QStringLiteral(".rtf")});
    return t;
}

// The chapter/note tree as the main window sets it up.
TdxDBGridLu* chapterTree(QWidget* parent) {
    // The object name is set here because findChild and other lookups find widgets by it.
    auto* grid = new TdxDBGridLu(parent);
    grid->setObjectName(QStringLiteral("Dbg_Bk"));
    grid->AddColumn(TLuGridColumn(QStringLiteral("Book"), QStringLiteral("Chapitre"), false));
    // The Page column carries two summaries: FooterKind GroupCount with "#0 Chapitre(s)", and
    // RowFooterKind Count with "#0 Note(s)".
    TLuGridColumn page(QStringLiteral("Page"), QStringLiteral("Note"));
    page.FooterKind = TLuSummaryKind::GroupCount;
    page.FooterFormat = QStringLiteral("#0 Chapitre(s)");
    page.RowFooterKind = TLuSummaryKind::Count;
    page.RowFooterFormat = QStringLiteral("#0 Note(s)");
    grid->AddColumn(page);
    grid->AddColumn(TLuGridColumn(QStringLiteral("Ext"), {}, false));
    // RecId is declared as an AutoInc field, although the table built by chapters() lists only
    // Book, Page and Ext.
    grid->AddColumn(TLuGridColumn(QStringLiteral("RecId"), {}, false, TLuFieldKind::AutoInc));
    // Grouping on Book makes each chapter a group node with its notes as data rows below it;
    // FullExpand further down opens every group.
    grid->SetGroupField(QStringLiteral("Book"));
    grid->SetShowHeader(false);
    grid->SetShowFooter(true);
    // The integer passed to ColorFromTColor is turned into a QColor before ApplyListDefaults uses
    // it.
    ApplyListDefaults(grid->LuAddOn, ColorFromTColor(15532031));
    grid->GroupNodeColor = QColor(214, 226, 240);
    // The hook returns at once for every column except Page, so only note titles are restyled.
    grid->OnCustomDrawCell = [](TdxDBGridLu* g, TLuNode node, int column, TLuCellStyle& s) {
        if (!g->IsColumnOfField(column, QStringLiteral("Page"))) return;
        // The extension is lowercased before the comparison, so .CRY or .Cry match as well.
        if (g->GetNodeValue(node, QStringLiteral("Ext")).toString().toLower() ==
                QStringLiteral(".cry") &&
            g->GridModel()->IsDataRow(node)) {
            s.Font.setUnderline(true);
            // The text colour changes only while the cell is not focused, so a focused cell keeps
            // its focus colours and shows only the underline.
            if (!s.Focused) s.TextColor = ColorFromTColor(4210816);
        }
    };
    // The data set is attached only after the columns, grouping and drawing hook are in place;
    // Loaded, FullExpand and Locate then work on the filled grid, and Locate selects the row whose
    // Page is "Taille des rosiers".
    grid->SetDataSet(&chapters());
    grid->Loaded();
    grid->FullExpand();
    grid->Locate(QStringLiteral("Page"), QStringLiteral("Taille des rosiers"));
    return grid;
}

// Builds a horizontal window. On the left is the chapter panel, holding the notebook list panel
// and the tree. On the right is a ruler over an editor, followed by the smaller controls.
QWidget* controlsWindow() {
    auto* window = new QWidget;
    window->setWindowTitle(QStringLiteral("Contrôles"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(9);
    auto* main = new QHBoxLayout(window);

    // The left column: the chapter panel holding the notebook list panel and the tree.
    auto* panBk = new TLuSizePanel(window);
    // main looks up "Pan_Bk" and "Pan_List" by these names for the folded option, so renaming them
    // leaves that option doing nothing.
    panBk->setObjectName(QStringLiteral("Pan_Bk"));
    panBk->setFont(arial);
    panBk->SetF_ButtonPlace(TOrientation::orLeft);
    panBk->SetF_ButtonSize(20);
    panBk->SetF_Caption(QStringLiteral("Chapitres du book"));
    panBk->SetF_CaptionFontStyle(fsBold);
    panBk->SetF_CaptionFontSize(9);
    panBk->SetF_ExpandedSize(271);
    panBk->SetF_ButtonCursor(Qt::SplitHCursor);
    panBk->SetF_AfterTempo(50);
    panBk->SetF_ButtonColor1(QColor(214, 226, 240));
    panBk->SetF_ButtonColor2(QColor(160, 180, 205));
    panBk->SetHint(QStringLiteral("Afficher / Masquer les chapitres du book ( F11 )"));
    // The layout goes on Content(), not on the panel itself, because folding the panel hides the
    // children of Content().
    auto* column = new QVBoxLayout(panBk->Content());
    column->setContentsMargins(2, 0, 0, 0);
    auto* panList = new TLuSizePanel(panBk->Content());
    panList->setObjectName(QStringLiteral("Pan_List"));
    panList->setFont(arial);
    panList->SetF_ButtonSize(24);
    panList->SetF_Caption(QStringLiteral("Liste des bloc-notes"));
    panList->SetF_CaptionFontSize(9);
    panList->SetF_BoldOnSelect(false);
    panList->SetF_ExpandedSize(150);
    panList->SetF_ButtonColor1(QColor(214, 226, 240));
    panList->SetF_ButtonColor2(ColorFromTColor(12105840));
    panList->SetF_HelpVisible(true);
    panList->SetF_HelpHint(QStringLiteral("Menu de gestion des bloc-notes "));
    // The handler does nothing, but the help button appears only once a handler is set, even with
    // F_HelpVisible true.
    panList->SetHelpClick([](QObject*) {});
    auto* listLayout = new QVBoxLayout(panList->Content());
    listLayout->setContentsMargins(0, 2, 0, 2);
    auto* list = new QLabel(QStringLiteral("Carnet de recettes\nJournal\nProjets"));
    list->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    list->setStyleSheet(QStringLiteral("background: white; padding: 3px;"));
    listLayout->addWidget(list);
    column->addWidget(panList);
    // Stretch 1 gives the tree all the height left under the list panel.
    column->addWidget(chapterTree(panBk->Content()), 1);
    main->addWidget(panBk);

    // The right side: the ruler over an editor, then the small controls.
    auto* right = new TPanelLu(window);
    auto* rightLayout = new QVBoxLayout(right);
    auto* ruler = new TrRuler(right);
    ruler->setObjectName(QStringLiteral("rruler1"));
    ruler->SetBorderSides(RsdBottom);
    ruler->SetBorderColor(ColorFromTColor(6908265));
    auto* editor = new QTextEdit(right);
    editor->setHtml(QStringLiteral(
        "<p>Une note avec un paragraphe en retrait : la règle montre les retraits du "
        "paragraphe où se trouve le curseur, et un double clic les active ou les supprime.</p>"
        "<ul><li>Une puce avec un retrait suspendu</li></ul>"));
    // With a left margin of 42 pt and a text indent of -14 pt, the first line starts at 28 pt and
    // the other lines at 42 pt. By the mapping the ruler tests check, the ruler reads this as a
    // first indent of 28 and a left indent of 14.
    QTextBlockFormat f;
    f.setLeftMargin(PointsToDocUnits(42));
    f.setTextIndent(PointsToDocUnits(-14));
    f.setRightMargin(PointsToDocUnits(20));
    // The cursor at the document start merges the format into the first paragraph only. Making it
    // the editor's cursor means the ruler, which follows the cursor's paragraph, shows these
    // indents once associated.
    QTextCursor first(editor->document());
    first.mergeBlockFormat(f);
    editor->setTextCursor(first);
    rightLayout->addWidget(ruler);
    rightLayout->addWidget(editor, 1);
    // The ruler is associated last, after the format and cursor are in place, so its first reading
    // finds the indented paragraph.
    ruler->SetAssociate(editor);

    auto* boxes = new QGroupBox(QStringLiteral("Autres contrôles"), right);
    auto* grid = new QGridLayout(boxes);
    auto* fontColor = new TLuColorPicker(boxes);
    fontColor->setObjectName(QStringLiteral("Chp_Color"));
    // The two pickers get a fixed 41 by 22 size, while the third has no fixed size and spans two
    // grid columns.
    fontColor->setFixedSize(41, 22);
    fontColor->SetSelectedColor(QColor(0, 0, 0));
    auto* markerColor = new TLuColorPicker(boxes);
    markerColor->setObjectName(QStringLiteral("Chp_BGColor"));
    markerColor->setFixedSize(41, 22);
    markerColor->SetSelectedColor(QColor(255, 255, 0));
    auto* wide = new TLuColorPicker(boxes);
    wide->SetSelectedColor(QColor(40, 120, 200));
    grid->addWidget(new QLabel(QStringLiteral("Couleur de la fonte")), 0, 0);
    grid->addWidget(fontColor, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Couleur du stabylo")), 1, 0);
    grid->addWidget(markerColor, 1, 1);
    grid->addWidget(wide, 2, 0, 1, 2);
    auto* check = new TCheckBoxLu(QStringLiteral("Imprimer l'en-tête"), boxes);
    check->setChecked(true);
    auto* radio = new TRadioButtonLu(QStringLiteral("Toutes les pages"), boxes);
    radio->setChecked(true);
    auto* combo = new TrzcomboBoxLu(boxes);
    combo->addItems(
        {QStringLiteral("PDF"), QStringLiteral("Imprimante du bureau au premier étage, bac 2")});
    combo->setFixedWidth(140);
    // Called after the items are added and the width is fixed at 140, so the drop-down can be
    // fitted to the long second item.
    combo->FitDropDownWidth();
    grid->addWidget(check, 0, 2);
    grid->addWidget(radio, 1, 2);
    grid->addWidget(combo, 2, 2);
    // Two plain rulers, one in inches and one in pixels, each fixed at 25 pixels high, span the
    // first three grid columns below the pickers.
    auto* inches = new TLuRuler(boxes);
    inches->SetUseUnit(TLuRulerUnit::rulInches);
    inches->SetPosition(1.5);
    inches->setFixedHeight(25);
    auto* pixels = new TLuRuler(boxes);
    pixels->SetUseUnit(TLuRulerUnit::rulPixels);
    pixels->setFixedHeight(25);
    grid->addWidget(inches, 3, 0, 1, 3);
    grid->addWidget(pixels, 4, 0, 1, 3);
    auto* folded = new TLuSizePanel(boxes);
    folded->setFont(arial);
    folded->SetF_Caption(QStringLiteral("Panneau replié"));
    folded->SetF_ButtonColor2(QColor(200, 200, 200));
    folded->SetF_GlyphTip(TGlyphTip::tgHand);
    // This panel starts folded, with the hand glyph set just above.
    folded->SetF_Collapsed(true);
    grid->addWidget(folded, 5, 0, 1, 3);
    auto* tree = new TrzshelltreeLu(boxes);
    tree->setObjectName(QStringLiteral("Dir_T"));
    tree->SelectPath(QStringLiteral("/usr/share"));
    tree->setMinimumHeight(120);
    // The shell tree fills rows 0 to 5 of column 3, and the stretch on that column gives it all
    // the spare width.
    grid->addWidget(tree, 0, 3, 6, 1);
    grid->setColumnStretch(3, 1);
    rightLayout->addWidget(boxes);
    main->addWidget(right, 1);
    window->resize(1100, 640);
    return window;
}

// Builds a second window that puts the grouped chapter tree beside a flat list with a header and
// no groups.
QWidget* gridWindow() {
    auto* window = new QWidget;
    window->setWindowTitle(QStringLiteral("Liste"));
    auto* layout = new QHBoxLayout(window);
    layout->addWidget(chapterTree(window));
    // A list without groups, with its header: the notebook list of the management window.
    static TLuMemTable books({{QStringLiteral("KurBook"), 255}, {QStringLiteral("ProtLib"), 255}});
    if (books.IsEmpty())
        for (const auto& [name, status] : QList<std::pair<QString, QString>>{
                 {QStringLiteral("Carnet de recettes"), {}},
                 {QStringLiteral("Journal"), QStringLiteral("Protégé")},
                 {QStringLiteral("Projets"), QStringLiteral("Par défaut")},
                 {QStringLiteral("Voyages"), {}}})
            books.Append({name, status});
    auto* lg = new TdxDBGridLu(window);
    lg->setObjectName(QStringLiteral("Dbg_LG"));
    TLuGridColumn name(QStringLiteral("KurBook"), QStringLiteral("Bloc-Notes"));
    name.Width = 200;
    name.FooterKind = TLuSummaryKind::Count;
    name.FooterFormat = QStringLiteral("#0 Bloc-notes");
    lg->AddColumn(name);
    lg->AddColumn(TLuGridColumn(QStringLiteral("ProtLib"), QStringLiteral("Statuts")));
    // The list is sorted on column 0, the KurBook names.
    lg->SetSortColumn(0);
    lg->SetShowFooter(true);
    ApplyListDefaults(lg->LuAddOn, ColorFromTColor(16777088));
    lg->SetDataSet(&books);
    layout->addWidget(lg);
    window->resize(760, 420);
    return window;
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // args.value(1) is empty when no argument is given, so anything other than "grid", including
    // "folded" and nothing at all, builds the controls window.
    QWidget* window = args.value(1) == QLatin1String("grid") ? gridWindow() : controlsWindow();
    // The inner list panel folds before the outer chapter panel. The pointer check skips a name
    // that findChild does not find.
    if (args.value(1) == QLatin1String("folded")) // the two panels folded
        for (const char* name : {"Pan_List", "Pan_Bk"})
            if (auto* panel = window->findChild<TLuSizePanel*>(QString::fromLatin1(name)))
                panel->SetF_Collapsed(true);
    window->move(0, 0);
    window->show();
    // A second argument sets the delay in milliseconds before quitting; a value that is not a
    // number converts to 0, so the window closes as soon as the event loop runs.
    if (args.size() > 2) QTimer::singleShot(args.value(2).toInt(), &app, &QApplication::quit);
    const int rc = app.exec();
    // The window has no parent, so it is deleted here, while the QApplication still exists.
    delete window;
    return rc;
}
