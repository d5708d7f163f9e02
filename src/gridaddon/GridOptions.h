#pragma once
// The option objects of the list grid: what the lists of the program set to choose the
// colours and texts of their rows. Colours are plain RGB colours.
#include <QColor>
#include <QString>
#include <QStringList>

// The colours the options start from.
namespace LuColors {
inline const QColor Window(255, 255, 255);
inline const QColor BtnFace(240, 240, 240);
inline const QColor BtnShadow(160, 160, 160);
inline const QColor Navy(0, 0, 128);
inline const QColor Highlight(190, 206, 248); // the selection colour of every list
} // namespace LuColors

// A colour given as the number Windows stores: blue, green, red from the high byte down.
QColor ColorFromTColor(int value);

// Field names are listed as they are stored; the lines starting with "**" only explain
// the list and never match a field.
bool ListHasField(const QStringList& list, const QString& fieldName);

struct TLuColumns {
    QStringList BilineColorDisabled{QStringLiteral(
        "** Liste des champs dont la couleur des les colonnes est toujours celle définie **")};
    QStringList BiColumnColorDisabled{QStringLiteral(
        "** Liste des champs dont la couleur des les colonnes est toujours celle définie **")};
    QStringList SortingDisabled{
        QStringLiteral("** Liste des champs dont les colunnes ne peuvent pas être ordonnées **")};
    QColor BiColor = LuColors::Window;
    bool BiColorActive = false;
};

struct TLuGroups {
    bool GroupNodeDegrade = false;
    QColor GroupNodeFinalColor = LuColors::BtnFace;
    QColor FooterRowCellColor = LuColors::BtnFace;
    bool FooterRowCellColorActive = false;
    bool FooterRowCellColorOnGroup = false;
    QString TextGrouPanel = QStringLiteral(" ");
    bool GroupTextBoldActive = false;
    QStringList GroupNotBold{QStringLiteral(
        "** Liste des champs dont le texte de groupe ne doit pas être mis en gras... **")};
    bool AffGroupFieldName = true;
    bool AffGroupCaption = true;
};

struct TLuAdvanced {
    bool BilineColorActive = false;
    QColor BilineColor = LuColors::Window;
    bool ClearZeroCells = false;
    bool ClearZeroCumuls = false;
    bool FocusedLineBold = false;
    bool FocusedLineTextColorActive = false;
    QColor FocusedLineTextColor; // invalid: none
    QString PdfPath;             // set when the grid is loaded
};

struct TLuAddon {
    TLuColumns Columns;
    TLuGroups Groupes;
    TLuAdvanced Advanced;
};

// The options every list of the program sets: shaded group rows with bold text and no field
// name, white footer cells, and the alternate-line colour given (it differs between lists).
void ApplyListDefaults(TLuAddon& addOn, const QColor& bilineColor);
