#pragma once
// French texts of the toolbox, exactly as the program shows or writes them.

namespace ToolboxTexts {
// Names given to copies of a file (UniqueCopyName).
inline constexpr char16_t CopySuffix[] = u" - Copie";
inline constexpr char16_t CopySuffixNumbered[] = u" - Copie (§0)";
// Comment of the program's shortcuts.
inline constexpr char16_t ShortcutDescription[] = u"Gestion de bloc-notes";
// The image chooser's predefined libraries, in their order.
inline constexpr char16_t LibraryProgram[] = u"Images du programme";
inline constexpr char16_t LibraryTextures[] = u"Bibliothèque des textures";
inline constexpr char16_t LibraryClipArts[] = u"Bibliothèque des cliparts";
inline constexpr char16_t LibrarySearch[] = u"Images trouvées ( dernière recherche )";
inline constexpr char16_t LibraryCaptures[] = u"Captures d'écran";
inline constexpr char16_t LibrarySlides[] = u"Bibliothèque des diapositives";
inline constexpr char16_t LibraryFrames[] = u"Bibliothèque des cadres";
inline constexpr char16_t LibraryMasks[] = u"Bibliothèque des masques";
// A skin that cannot be used (§0: the skin file).
inline constexpr char16_t SkinMissing[] =
    u"Le skin « §0 » est introuvable.\nL'apparence actuelle du programme est conservée.";
inline constexpr char16_t SkinUnreadable[] =
    u"Le skin « §0 » n'a pas pu être lu.\nL'apparence actuelle du programme est conservée.";
inline constexpr char16_t SkinInvalid[] =
    u"Le skin « §0 » est endommagé ( ce n'est pas une feuille de style valide ).\n"
    u"L'apparence actuelle du programme est conservée.";
} // namespace ToolboxTexts
