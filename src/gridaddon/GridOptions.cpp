/*
 * Turns stored colour numbers into QColor, checks whether a field is listed, and sets on a
 * TLuAddon the option values shared by every list of the program.
 */
#include "GridOptions.h"

#include "CustomColors.h"

QColor ColorFromTColor(int value) {
    return ColorOfStored(quint32(value));
}

bool ListHasField(const QStringList& list, const QString& fieldName) {
    return list.contains(fieldName);
}

void ApplyListDefaults(TLuAddon& addOn, const QColor& bilineColor) {
    TLuGroups& g = addOn.Groupes;
    g.GroupNodeDegrade = true;
    g.GroupNodeFinalColor = LuColors::BtnFace;
    g.FooterRowCellColor = LuColors::Window;
    g.FooterRowCellColorActive = true;
    g.FooterRowCellColorOnGroup = true;
    g.TextGrouPanel = QStringLiteral(" ");
    g.GroupTextBoldActive = true;
    g.AffGroupFieldName = false;
    addOn.Advanced.BilineColorActive = true;
    addOn.Advanced.BilineColor = bilineColor;
    // An invalid QColor means no focused-line text colour.
    addOn.Advanced.FocusedLineTextColor = QColor();
    addOn.Columns.BiColor = LuColors::Window;
}
