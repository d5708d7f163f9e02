#pragma once
// French texts of the search dialog and of the command that opens it.

namespace SearchUiTexts {
inline constexpr char16_t Caption[] = u" Rechercher ...";
inline constexpr char16_t LabRech[] = u"Rechercher ";
inline constexpr char16_t NbtOk[] = u"Rechercher ( F3 )";
inline constexpr char16_t RzLabel2[] =
    u"Saisir tout ou partie de l'expression à rechercher \nLes caractères de substitution ne sont "
    u"pas acceptés.\nPar sécurité les notes protégées sont exclues de la recherche";
inline constexpr char16_t ChpCasse[] = u"Tenir compte de la casse des caractères";
inline constexpr char16_t ChpMots[] = u"Mots entiers seulement";
inline constexpr char16_t ChpBk[] = u"Rechercher dans les notes du chapitre sélectionné";
inline constexpr char16_t ChpBkAll[] = u"Rechercher dans tous les chapitres existants";
inline constexpr char16_t LabLbx[] = u"Notes trouvées ";
inline constexpr char16_t LabSel[] = u"Sélectionnez la note à ouvrir";
inline constexpr char16_t LabDouble[] =
    u"Double cliquer sur une note pour la sélectionner \net fermer l'écran de recherche...";
inline constexpr char16_t NbtHide[] = u"Fermer";
// The number of notes found so far (§0), beside "Notes trouvées ".
inline constexpr char16_t FoundCount[] = u"( §0 )";
// While the search runs, the share of the notes already read.
inline constexpr char16_t Progress[] = u"Recherche en cours... %p %";
// A result whose note was renamed, moved or deleted since the search; §0 is its line.
inline constexpr char16_t ResultGone[] =
    u"Cette note n'existe plus à l'emplacement où elle a été trouvée :\n§0\nElle est retirée "
    u"de la liste.";
// The command of the main window.
inline constexpr char16_t RechBk[] = u"Rechercher une expression dans les notes ( F3 )";
} // namespace SearchUiTexts
