#pragma once
// French texts of the toolbox, exactly as the program shows or writes them.

namespace ToolboxTexts {
// Names given to copies of a file (UniqueCopyName).
inline constexpr char16_t CopySuffix[] = u" - Copie";
inline constexpr char16_t CopySuffixNumbered[] = u" - Copie (§0)";
// Comment of the program's shortcuts.
inline constexpr char16_t ShortcutDescription[] = u"Gestion de bloc-notes";
} // namespace ToolboxTexts
