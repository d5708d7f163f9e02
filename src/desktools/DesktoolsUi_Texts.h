/*
 * Holds the wording of the post-it and clipboard-history windows as UTF-16 constants. The
 * clipboard windows turn them into QString with QString::fromUtf16 and fill in any §0 with
 * FormatParams.
 */
#pragma once
// French texts of the post-it and the clipboard-history windows, exactly as they show them.

namespace DesktoolsUiTexts {
// Both windows' copy into the note.
inline constexpr char16_t ToNote[] = u"Copier vers...";
inline constexpr char16_t ToNoteHint[] =
    u"Copie le texte sélectionné dans la note en cours ( texte entier par défaut ). La copie "
    u"remplace le texte sélectionné dans la note ou est inséré à la position du curseur.";

// The post-it.
inline constexpr char16_t PostitTitle[] = u" Postit de Plumo...";
inline constexpr char16_t PostitHint[] =
    u"( ESC ) Fermer le postit. ( Clic droit ) Menu des fonctions d'édition";
inline constexpr char16_t PostitClose[] = u"Fermer";
inline constexpr char16_t PostitCloseHint[] = u"Fermer le postit";
// §0 is the file's path.
inline constexpr char16_t PostitNotWritten[] =
    u"Le post-it n'a pas pu être enregistré dans\n« §0 »\n\nSon texte reste dans la fenêtre "
    u"du post-it et sera enregistré à sa prochaine fermeture.";

// The clipboard-history window.
inline constexpr char16_t ClipTitle[] = u"Historique du presse-papier";
// §0 is History.Count(), filled in by RefreshList after every change.
inline constexpr char16_t ClipCount[] = u"Liste des entrées du presse-papier : §0 entrée(s)";
inline constexpr char16_t ClipItemsHint[] =
    u"Liste déroulante des entrées de l'historique du presse-papier";
inline constexpr char16_t ClipMemoHint[] = u"Contenu de l'entrée d'historique sélectionnée";
// Matches Nbt_ReinitClick, which clears the list and then records the current clipboard text
// again.
inline constexpr char16_t ClipReinitHint[] =
    u"Réinitialiser l'historique : efface toutes les entrées sauf celle correspondant au "
    u"contenu actuel du presse-papier";
inline constexpr char16_t ClipSaveHint[] = u"Sauvegarder l'historique dans la bibliothèque";
inline constexpr char16_t ClipLoadHint[] =
    u"Charger un historique de presse-papier depuis la bibliothèque";
inline constexpr char16_t ClipToClipHint[] =
    u"Copier l'entrée d'historique sélectionnée dans le presse-papiers de Windows";
inline constexpr char16_t ClipExit[] = u"Quitter";
inline constexpr char16_t ClipExitHint[] = u"Fermer l'historique du presse-papiers";
// Asked by Nbt_ReinitClick before clearing; declining leaves the history as it was.
inline constexpr char16_t ClipReinitAsk[] =
    u"Effacer toutes les entrées de l'historique ?\n( sauf celle illustrant le contenu actuel "
    u"du presse-papier )";
// §0 is the file's path.
inline constexpr char16_t ClipNotSaved[] = u"L'historique n'a pas pu être enregistré dans\n« §0 »";
// Set as the background panel's hint. F1 passes LongHint of it to the ShowHelp callback, so this
// is the window's help text.
inline constexpr char16_t ClipGuide[] =
    u"Historique du presse-papier|[B]Historique du presse-papier[]\n\n"
    u"Tout texte copié dans le presse-papier pendant que Plumo fonctionne est ajouté en tête "
    u"de la liste déroulante ; un texte déjà présent remonte en tête. Choisissez une entrée "
    u"pour voir son texte entier.\n\n"
    u"[B]Les boutons[]\n"
    u"\"Copier vers...\" copie l'entrée, ou la partie sélectionnée, dans la note affichée.\n"
    u"Les boutons en bas à gauche, dans l'ordre : effacer l'historique sauf le contenu actuel "
    u"du presse-papier, le sauvegarder sous un nom dans la bibliothèque, charger un "
    u"historique de la bibliothèque (où l'on peut aussi en supprimer), remettre l'entrée "
    u"choisie dans le presse-papier.\n\n"
    u"[B]Touches[]\n"
    u"F1 : cette aide\n"
    u"Echap : fermer l'historique (l'enregistrement continue)\n\n"
    u"L'historique est perdu à la fermeture de Plumo, sauf s'il a été sauvegardé dans la "
    u"bibliothèque.";

// The naming dialog of a saved history.
inline constexpr char16_t SavePPTitle[] = u"Enregistrer l'historique du presse-papier...";
inline constexpr char16_t SavePPLabel[] = u"Nom de l'historique";
inline constexpr char16_t Ok[] = u"Ok";
// Also the label of the library dialog's cancel button, whose text goes to RunOkDialog and
// AnswerConfirms for scripted answers.
inline constexpr char16_t Cancel[] = u"Abandonner";

// The library of saved histories.
inline constexpr char16_t GesPPTitle[] = u"Bibliothèque du presse-papier...";
// Also the prompt that ChooseHistoryFile passes to RunOkDialog.
inline constexpr char16_t GesPPListHint[] =
    u"Listes des historiques sauvegardés dans la bibliothèque";
// Nbt_Load's text, which ChooseHistoryFile and ScriptedAnswer hand on for matching scripted
// answers, so rewording it changes what such answers must say.
inline constexpr char16_t GesPPLoad[] = u"Charger";
inline constexpr char16_t GesPPLoadHint[] =
    u"Charge l'historique sélectionné ( idem double clic sur la ligne )";
inline constexpr char16_t GesPPCancelHint[] = u"Quitter sans charger d'historique ";
// The Delete key does the same through keyPressEvent.
inline constexpr char16_t GesPPDelHint[] =
    u"Supprimer l'historique de presse-papier sélectionné ( Suppr )";
// §0 is the history's name.
inline constexpr char16_t GesPPDelAsk[] =
    u"Confirmez la suppression de l'historique de presse-papier sélectionné\n\" §0 \"";
// §0 is the history's name, as in GesPPDelAsk. Shown when DeleteFileLu fails, and the row then
// stays in the list.
inline constexpr char16_t GesPPNotDeleted[] = u"L'historique « §0 » n'a pas pu être supprimé.";
} // namespace DesktoolsUiTexts
