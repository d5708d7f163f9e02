/*
 * UTF-16 string constants for the note editor's French interface, kept as char16_t arrays that
 * callers turn into QStrings with QString::fromUtf16. The markers §0, §1 and §2 are parameters
 * that FormatParams fills in, as NoteEditor does for LinkTip with the link's address. Leading and
 * trailing spaces, doubled spaces and the \n breaks are part of what is displayed, so changing
 * them changes the screen. The shortcut keys named inside hints are only text: nothing here binds
 * a key.
 */
#pragma once
// French texts of the note editor, exactly as the program shows them.

namespace EditorTexts {
// Export of the shown note.
inline constexpr char16_t ExportTitle[] = u" Enregistrer la note sous...";
// The filter uses the usual "description (*.ext)" form, and the extension beside it is written
// without a dot.
inline constexpr char16_t ExportFilter[] = u"Fichiers Rtf (*.rtf)";
inline constexpr char16_t ExportExtension[] = u"rtf";
// Tip over a web address in a note.
inline constexpr char16_t LinkTip[] = u"§0\nCtrl + clic pour ouvrir le lien";

// The formatting bar, with its hints.
inline constexpr char16_t BoldCaption[] = u"B";
inline constexpr char16_t ItalicCaption[] = u"I";
// Each caption is a single letter that matches its hint's shortcut: underline shows S and
// strike-out shows W, as in Ctrl+S and Ctrl+W.
inline constexpr char16_t UnderLineCaption[] = u"S";
inline constexpr char16_t StrikeOutCaption[] = u"W";
// The hints give their shortcut in the form "( CTRL + key )", with spaces inside the brackets.
inline constexpr char16_t BoldHint[] = u"Gras ( CTRL + B )";
inline constexpr char16_t ItalicHint[] = u"Italique ( CTRL + I )";
inline constexpr char16_t UnderLineHint[] = u"Souligné ( CTRL + S )";
inline constexpr char16_t StrikeOutHint[] = u"Barré ( CTRL + W )";
inline constexpr char16_t FontHint[] = u"Boite de sélection de la fonte";
inline constexpr char16_t BulletHint[] = u"Ajouter / Retirer une puce au paragraphe ( CTRL + O )";
inline constexpr char16_t LeftHint[] = u"Aligner le paragraphe à gauche";
inline constexpr char16_t CenterHint[] = u"Centrer le paragraphe";
inline constexpr char16_t RightHint[] = u"Aligner le paragraphe à droite";
inline constexpr char16_t FindHint[] = u"Rechercher dans la note";
inline constexpr char16_t ReplaceHint[] = u"Rechercher et remplacer";
inline constexpr char16_t HighlightHint[] = u"Stabyloter le texte sélectionné";
// "Stabylo" is the highlighter: HighlightHint applies it to the selection, and this eraser removes
// it.
inline constexpr char16_t EraserHint[] =
    u"Gomme du stabylo : efface le stabylotage du texte sélectionné";
inline constexpr char16_t RetraitHint[] =
    u"Réinitialiser le retrait du texte à droite ( CTRL + D )";
inline constexpr char16_t FontListHint[] = u"Fonte";
inline constexpr char16_t ColorHint[] = u"Couleur de la fonte";
// The colour chosen for the highlighter, as opposed to ColorHint, which is the font's colour.
inline constexpr char16_t BGColorHint[] = u"Couleur du stabylo";

// The editor's context menu.
inline constexpr char16_t PopCut[] = u"Couper vers le presse-papier ( CTRL + X )";
inline constexpr char16_t PopCopy[] = u"Copier dans le presse-papier ( CTRL + C )";
// The trailing space belongs to this caption.
inline constexpr char16_t PopPaste[] = u"Coller depuis le presse-papier ( CTRL + V ) ";
inline constexpr char16_t PopClearLine[] =
    u"Effacer le texte de la ligne sélectionnée ( CTRL + Y )";
inline constexpr char16_t PopResetStyle[] =
    u"Réinitialiser le style du texte sélectionné ( CTRL + U )";
// Names the same double click on the ruler that RulerHint describes.
inline constexpr char16_t PopIndent[] =
    u"Indentation automatique  ON / OFF ( double clic sur règle )";
inline constexpr char16_t PopBulletBreak[] = u"Passage à la ligne spécial puce ( CTRL + K )";
inline constexpr char16_t PopInsObj[] = u"Insérer un objet Windows";

// The ruler.
inline constexpr char16_t RulerHint[] =
    u"Formatage du paragraphe. Double-Clic : Active / Supprime l'indentation des paragraphes "
    u"sélectionnés";
// The three ruler arrows: the first line's indent, the indent of the rest of the paragraph, and
// the right indent, which only affects display.
inline constexpr char16_t FirstArrowHint[] = u"Indentation de la première ligne du paragraphe";
inline constexpr char16_t LeftArrowHint[] = u"Indentation du paragraphe hormis la1ère ligne";
inline constexpr char16_t RightArrowHint[] =
    u"Retrait de la totalité du texte par rapport au bord droit du texte. Ce retrait "
    u"d'affichage écran n'est pas pris en compte lors des impressions";

// The find and replace windows of the shown note.
inline constexpr char16_t FindCaption[] = u" Rechercher dans la note";
inline constexpr char16_t ReplaceCaption[] = u" Rechercher et remplacer";
inline constexpr char16_t FindLabel[] = u"Rechercher ";
inline constexpr char16_t ReplaceLabel[] = u"Remplacer par ";
inline constexpr char16_t FindCase[] = u"Tenir compte de la casse des caractères";
inline constexpr char16_t FindWords[] = u"Mots entiers seulement";
// F3 is named here as the key for the next match.
inline constexpr char16_t FindNext[] = u"Suivant ( F3 )";
inline constexpr char16_t ReplaceOne[] = u"Remplacer";
inline constexpr char16_t ReplaceAll[] = u"Remplacer tout";
inline constexpr char16_t FindClose[] = u"Fermer";
// §0 stands for the searched text, shown between quotes and spaces.
inline constexpr char16_t FindNotFound[] = u"\" §0 \" n'a pas été trouvé dans la note";
// §0 is the number of replacements made.
inline constexpr char16_t ReplacedCount[] = u"Remplacements effectués : §0";
// Printing a note or the notes of a notebook.
inline constexpr char16_t PrintNoteCaption[] = u" Imprimer  \"§0\"";
// §0 is the notebook's name.
inline constexpr char16_t PrintBookCaption[] = u"Imprimer les notes de \" §0 \"";
inline constexpr char16_t PrintPrinter[] = u"Imprimante";
inline constexpr char16_t PrintPortrait[] = u"Impression en mode portrait";
inline constexpr char16_t PrintLandscape[] = u"Impression en mode paysage";
inline constexpr char16_t PrintTitle[] = u"Imprimer le nom de la note dans l'entête";
inline constexpr char16_t PrintPage[] = u"Imprimer le numéro de page dans le pied de page";
inline constexpr char16_t PrintDate[] = u"Imprimer la date d'impression dans le pied de page";
inline constexpr char16_t PrintOk[] = u"Ok";
inline constexpr char16_t PrintCancel[] = u"Abandonner";
inline constexpr char16_t PrintTop[] =
    u"A l'impression le texte est toujours formaté sur la largeur du papier. \nLe retrait "
    u"éventuellement défini à droite du texte n'est pas pris en compte lors de l'impression. Il "
    u"ne concerne que l'affichage à l'écran.";
// The printer list's entry that writes a PDF file, and its file question.
inline constexpr char16_t PrintPdfEntry[] = u"PDF";
// Title, filter and extension of the file question asked when the PDF entry is chosen as the
// printer.
inline constexpr char16_t PrintPdfTitle[] = u" Imprimer dans un fichier PDF";
inline constexpr char16_t PrintPdfFilter[] = u"Fichiers PDF (*.pdf)";
inline constexpr char16_t PrintPdfExtension[] = u"pdf";
inline constexpr char16_t PrintNoteCommand[] = u"Imprimer la note sélectionnée ( CTRL  + P )";
inline constexpr char16_t PrintBookCommand[] =
    u"Imprimer toutes les notes du bloc-notes sélectionné";
// Three parameters, in order: the number of notes (§0), the notebook's name (§1) and the number of
// pages (§2).
inline constexpr char16_t PrintBookConfirm[] =
    u"Confirmez l'impression des §0 notes\ndu bloc-notes \" §1 \"\n\n( Attention : auminum §2 "
    u"pages vont être imprimées )";
inline constexpr char16_t PrintBookProgress[] = u"Impression du bloc-notes \" §0 \"";
inline constexpr char16_t PrintFailed[] = u"L'impression sur \" §0 \" n'a pas pu être faite.";
// §0 is the PDF file's name and §1 the reason given for the failure.
inline constexpr char16_t PrintPdfFailed[] =
    u"Le fichier PDF \" §0 \" n'a pas pu être écrit :\nle fichier précédent, s'il existait, "
    u"reste inchangé.\n\n§1";
inline constexpr char16_t PrintNoteUnread[] = u"La note \" §0 \" n'a pas pu être lue.";
// The interruption messages cover three cases: a PDF holding the first §1 notes, no PDF at all
// because no note was printed, and a printer that received the first §0 notes.
inline constexpr char16_t PrintInterruptedPdf[] =
    u"Impression interrompue.\nLe fichier PDF \" §0 \" contient les §1 premières notes.";
inline constexpr char16_t PrintInterruptedNoPdf[] =
    u"Impression interrompue.\nAucune note n'a été imprimée : aucun fichier PDF n'a été écrit.";
inline constexpr char16_t PrintInterrupted[] =
    u"Impression interrompue.\nLes §0 premières notes ont été imprimées.";

// Why a file could not be read, after its name in a message.
inline constexpr char16_t ReadNoFile[] = u"ce fichier n'existe pas (ou plus).";
// These reasons follow a file's name in a message; ReadFailed's §0 carries the underlying detail.
inline constexpr char16_t ReadDeadLink[] = u"ce lien ne mène à aucun fichier.";
inline constexpr char16_t ReadFolder[] = u"c'est un dossier, pas un fichier.";
inline constexpr char16_t ReadDenied[] = u"l'accès à ce fichier est refusé.";
inline constexpr char16_t ReadFailed[] = u"la lecture a échoué (§0).";
} // namespace EditorTexts
