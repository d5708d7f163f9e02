#pragma once
// French texts of the search in notes.

namespace SearchTexts {
inline constexpr char16_t EmptyExpression[] = u"Vous devez saisir une expression à rechercher";
inline constexpr char16_t NothingFound[] =
    u"Ce mot n'a été trouvé dans aucune note\nRappel : les notes protégées sont exclues de la "
    u"recherche";
// One line of the found list; §0 is the chapter (folder) and §1 the note's name.
inline constexpr char16_t FoundLine[] = u"Chapitre : §0 Note : §1";
} // namespace SearchTexts
