/*
 * Holds the French messages of the protection subsystem. These are the password questions for each
 * guarded action, the confirmations asked when no password is needed, the notebook-switch progress
 * and final texts, and the error prefixes that the switch code joins with names or paths.
 * Placeholders §0 and §1 are filled by FormatParams. Texts without a placeholder are used as they
 * stand.
 */
#pragma once
// French texts of the protection subsystem, exactly as the program shows them. "§0" and "§1"
// receive the names (FormatParams).

namespace ProtectionTexts {
// Password questions, by guarded action.
inline constexpr char16_t AskOpenNote[] =
    u"La note \" §0 \" est protégée\nAutorisation obligatoire pour ouvrir une note protégée";
// No placeholder: the question does not name the notes concerned.
inline constexpr char16_t AskSwitchNotes[] =
    u"Modifier la protection des notes\nAutorisation obligatoire pour modifier le statut de "
    u"protection";
// §0 receives the chapter name. The same pattern holds for the delete and move questions that
// follow.
inline constexpr char16_t AskRenameChapter[] =
    u"Renommer le chapitre \" §0 \"\nAutorisation obligatoire car il y a des notes protégées";
inline constexpr char16_t AskDeleteChapter[] =
    u"Supprimer le chapitre \" §0 \"\nAutorisation obligatoire car il y a des notes protégées";
inline constexpr char16_t AskMoveChapter[] =
    u"Déplacer le chapitre \" §0 \"\nAutorisation obligatoire car il y a des notes protégées";
// Two names: §0 is the chapter being moved and §1 the protected place named in the reason.
inline constexpr char16_t AskMoveChapterInto[] =
    u"Déplacer le chapitre \" §0 \"\nAutorisation obligatoire car \" §1 \" est protégé";
inline constexpr char16_t AskMoveNote[] =
    u"Déplacer la note \" §0 \"\nAutorisation obligatoire car cette note est protégée";
// Same two names as the chapter version, with the note in place of the chapter.
inline constexpr char16_t AskMoveNoteInto[] =
    u"Déplacer la note \" §0 \"\nAutorisation obligatoire car \" §1 \" est protégé";
// §0 receives the notebook's name.
inline constexpr char16_t AskPrintNotebook[] =
    u"Impression des notes du bloc-notes \" §0 \"\nAutorisation obligatoire car il y a des "
    u"notes protégées";
inline constexpr char16_t AskOpenNotebook[] =
    u"Le bloc-notes \" §0 \" est protégé\nAutorisation obligatoire pour ouvrir un bloc-notes "
    u"protégé";
inline constexpr char16_t AskSwitchNotebook[] =
    u"Modifier la protection d'un bloc-notes\nAutorisation obligatoire pour modifier le statut "
    u"de protection";
// Has no placeholder, so it is shown as it stands.
inline constexpr char16_t AskCreateProtected[] =
    u"Création d'un bloc-notes protégé\nAutorisation obligatoire car un mot de passe est défini";
inline constexpr char16_t AskRenameProtected[] =
    u"Le bloc-notes \" §0 \" est protégé,\nAutorisation obligatoire pour renommer un bloc-notes "
    u"protégé";
inline constexpr char16_t AskDeleteProtected[] =
    u"Le bloc-notes \" §0 \" est protégé,\nAutorisation obligatoire pour supprimer un "
    u"bloc-notes protégé";
// Asked before the management dialog opens, checking the current password.
inline constexpr char16_t AskManagePassword[] =
    u"Modifier le mot de passe ou son étendue de validité\nConfirmation obligatoire à l'aide du "
    u"mot de passe actuel";

// Confirmations asked instead of the password once it is not needed.
inline constexpr char16_t ConfirmProtectChapter[] =
    u"Protéger toutes les notes du chapitre\n\" §0 \"";
// Counterpart of ConfirmProtectChapter, with §0 the chapter.
inline constexpr char16_t ConfirmUnprotectChapter[] =
    u"Retirer la protection de touts les notes du chapitre\n\" §0 \"";
// Asked instead of the password when protecting a notebook. §0 is the notebook.
inline constexpr char16_t ConfirmProtectNotebook[] =
    u"Protéger le bloc-notes \" §0 \" ?\n( Le mot de passe sera indispensable pour ouvrir ce "
    u"bloc-notes )";
inline constexpr char16_t ConfirmUnprotectNotebook[] =
    u"Retirer la protection du bloc-notes \" §0 \" ?\n( Les notes de ce bloc-note deviendront "
    u"accessibles à tous )";
inline constexpr char16_t ConfirmMoveChapter[] =
    u"Confirmez le déplacement du chapitre sélectionné\nvers le bloc-notes \" §0 \"";

// Switching a whole notebook: progress title and final message.
inline constexpr char16_t ProgressProtectNotebook[] =
    u"     Mise en place de la protection du bloc-notes     \n\" §0 \"";
inline constexpr char16_t ProgressUnprotectNotebook[] =
    u"     Réinitialisation de la protection du bloc-notes     \n\" §0 \"";
// Filled by NotebookSwitchTexts and shown at the end of a successful switch.
inline constexpr char16_t DoneProtectNotebook[] =
    u"   Le bloc-note \" §0 \" est maintenant protégé...\n( Le mot de passe défini sera "
    u"nécessaire pour ouvrir ce bloc-notes )";
inline constexpr char16_t DoneUnprotectNotebook[] =
    u"   Le bloc-note \" §0 \" n'est plus protégé...\n( Attention : les notes de ce bloc-notes "
    u"sont maintenant accessibles à tous )";
// Used whole by switchMarker when the user manual is to be protected; Refused is set alongside it.
inline constexpr char16_t UserManualRefused[] =
    u"La manuel d'utilisation du programme ne peut pas être protégé...";

// Why a switch did nothing or only part of its work; the names follow the text.
inline constexpr char16_t ProtectedNotebookNotes[] =
    u"les notes d'un bloc-notes protégé restent protégées";
// These prefixes end with ": " because the code appends a path or a list of paths right after
// them.
inline constexpr char16_t OrderFileNotWritten[] = u"fichier d'ordre non écrit : ";
inline constexpr char16_t NotesNotConverted[] = u"notes non converties : ";
// Used when the row is out of range or has no note path.
inline constexpr char16_t NoNoteSelected[] = u"aucune note sélectionnée";
inline constexpr char16_t NoteNotConverted[] = u"note non convertie : ";
inline constexpr char16_t NotebookNotFound[] = u"bloc-notes introuvable : ";
// Set by Close only when the order file was written and no note failed.
inline constexpr char16_t SwitchInterrupted[] =
    u"travail interrompu : les notes non converties restent dans leur état précédent";
// switchMarker and finish append the notebook folder to it.
inline constexpr char16_t MarkerNotChanged[] = u"marqueur de protection non modifié : ";
} // namespace ProtectionTexts
