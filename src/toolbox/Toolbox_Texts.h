#pragma once
// French texts of the toolbox, exactly as the program shows or writes them.

namespace ToolboxTexts {
// Names given to copies of a file (UniqueCopyName).
inline constexpr char16_t CopySuffix[] = u" - Copie";
inline constexpr char16_t CopySuffixNumbered[] = u" - Copie (§0)";
// Comment of the program's shortcuts.
inline constexpr char16_t ShortcutDescription[] = u"Gestion de bloc-notes";
// A skin that cannot be used (§0: the skin file).
inline constexpr char16_t SkinMissing[] =
    u"Le skin « §0 » est introuvable.\nL'apparence actuelle du programme est conservée.";
inline constexpr char16_t SkinUnreadable[] =
    u"Le skin « §0 » n'a pas pu être lu.\nL'apparence actuelle du programme est conservée.";
inline constexpr char16_t SkinInvalid[] =
    u"Le skin « §0 » est endommagé ( ce n'est pas une feuille de style valide ).\n"
    u"L'apparence actuelle du programme est conservée.";
} // namespace ToolboxTexts
