#pragma once
// French texts of the desk tools (calculator, clipboard history).

namespace DesktoolsTexts {
// Floating-point failures of the calculator, worded as the run-time library words them.
inline constexpr char16_t CalcInvalidOp[] = u"Opération en virgule flottante incorrecte";
inline constexpr char16_t CalcOverflow[] = u"Débordement en virgule flottante";
inline constexpr char16_t CalcZeroDivide[] = u"Division par zéro";

// Clipboard history files; §0 is the file's path.
inline constexpr char16_t HisOpenFailed[] = u"Impossible d'ouvrir le fichier d'historique\n« §0 »";
inline constexpr char16_t HisCorrupt[] =
    u"Le fichier d'historique est incomplet ou endommagé : il n'a pas été chargé.\n« §0 »";
} // namespace DesktoolsTexts
