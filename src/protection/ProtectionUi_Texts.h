/*
 * Holds the French captions, labels and messages of the password dialog and the
 * password-management dialog. Each is a UTF-16 literal that the widgets turn into a QString with
 * fromUtf16.
 */
#pragma once
// French texts of the protection windows, exactly as the program shows them.

namespace ProtectionUiTexts {
// The password dialog.
inline constexpr char16_t CtrlMdpCaption[] = u"Mot de passe...";
// Label of the single password entry in the password dialog.
inline constexpr char16_t PasswordLabel[] = u"Mot de passe";
inline constexpr char16_t CaseWarning[] =
    u"Attention : le mot de passe tient compte de la casse des caractères";
// Title of the group that asks how long an entered password stays valid. The four following texts
// are its choices: ask every time, while in this chapter, while in this notebook, or for the whole
// session.
inline constexpr char16_t ScopeTitle[] = u"Indiquer la durée de validité du mot de passe saisi";
inline constexpr char16_t ScopeAlwaysAsk[] =
    u"Toujours demander le mot de passe lorsque c'est nécessaire";
inline constexpr char16_t ScopeChapter[] =
    u"Ne plus demander le mot de passe tant que je reste dans ce chapitre";
inline constexpr char16_t ScopeNotebook[] =
    u"Ne plus demander le mot de passe tant que je reste dans ce bloc-note";
inline constexpr char16_t ScopeRun[] =
    u"Ne plus demander le mot de passe pour cette session de travail dans \"Plumo\"";
// Long caption of the mask box. MaskShort is the shorter one for the management dialog.
inline constexpr char16_t MaskEntry[] = u"Masquer la saisie du mot de passe";
inline constexpr char16_t Ok[] = u"Ok";
inline constexpr char16_t Abandon[] = u"Abandonner";
// The password-management dialog.
inline constexpr char16_t GesMdpCaption[] = u"Gestion du mot de passe...";
// Explanation shown when a password is to be defined. The \n breaks produce a numbered list on
// separate lines.
inline constexpr char16_t GesMdpInfo[] =
    u"Une fois défini, le mot de passe sera indispensable pour\n1. Ouvrir les notes protégées\n2. "
    u"Supprimer la protection des notes protégées\n3. Ouvrir cet expert permettant de le "
    u"gérer\n\nAttention : le mot de passe tient compte de la casse des caractères.\nPar défaut "
    u"il n'y a pas de mot de passe ( vide )\nPour supprimer le mot de passe il suffit de valider "
    u"un mot de passe \"vide\".";
// Explains what protected notes still keep when the password is empty.
inline constexpr char16_t GesMdpEmptyInfo[] =
    u"Lorsque le mot de passe est vide les notes protégées peuvent être librement ouvertes depuis "
    u"ce programme mais restent néanmoins en partie protégés car...\n1. Leur fichiers disque sont "
    u"cryptés.\n2. Elles ne peuvent être lues que depuis ce programme. \n\nDans la liste des "
    u"chapitres, les notes protégées sont écrites sur un fond vert et leur nom est souligné.";
// Labels of the two entries of the management dialog, the new password and its confirmation.
// EntriesDiffer is shown when they do not match.
inline constexpr char16_t NewPasswordLabel[] = u"Nouveau mot de passe";
inline constexpr char16_t RepeatPasswordLabel[] = u"Confirmer le mot de passe";
inline constexpr char16_t EntriesDiffer[] = u"Les deux saisies sont différentes";
inline constexpr char16_t MaskShort[] = u"Masquer la saisie";
// Confirmation asked before the password is removed.
inline constexpr char16_t ConfirmRemovePassword[] =
    u"Supprimer le mot de passe ?\n( Les notes protégées pourront être ouvertes sans mot de "
    u"passe )";
} // namespace ProtectionUiTexts
