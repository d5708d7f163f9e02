#pragma once
// French texts of the note editor, exactly as the program shows them.

namespace EditorTexts {
// Export of the shown note.
inline constexpr char16_t ExportTitle[] = u" Enregistrer la note sous...";
inline constexpr char16_t ExportFilter[] = u"Fichiers Rtf (*.rtf)";
inline constexpr char16_t ExportExtension[] = u"rtf";
// Tip over a web address in a note.
inline constexpr char16_t LinkTip[] = u"§0\nCtrl + clic pour ouvrir le lien";
} // namespace EditorTexts
