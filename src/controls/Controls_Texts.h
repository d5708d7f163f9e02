/*
 * Holds the tooltip texts of the custom controls. They are inline constants, so every translation
 * unit that includes this header shares a single object for each text.
 */
#pragma once
// Texts the custom controls show.
#include <QString>

namespace ControlsTexts {
// Tells the user that pressing Space while the colour field is selected captures the colour under
// the mouse.
inline const QString ColorPickerHint = QStringLiteral(
    "Lorsque le champ couleur est sélectionné, pressez la touche Espace ( sans cliquer ) pour "
    "capturer la couleur pointée par la souris");
inline const QString HelpButtonHint = QStringLiteral("Afficher le minitexte d'aide associé ( F1 )");
inline const QString UndoButtonHint = QStringLiteral("Undo des modifications effectuées");
inline const QString BottomBarHint = QStringLiteral("Fermer la barre d'outils");
} // namespace ControlsTexts
