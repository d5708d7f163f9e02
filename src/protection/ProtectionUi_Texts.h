#pragma once
// French texts of the protection windows, exactly as the program shows them.

namespace ProtectionUiTexts {
// The password dialog.
inline constexpr char16_t CtrlMdpCaption[] = u"Mot de passe...";
inline constexpr char16_t PasswordLabel[] = u"Mot de passe";
inline constexpr char16_t CaseWarning[] =
    u"Attention : le mot de passe tient compte de la casse des caractères";
inline constexpr char16_t ScopeTitle[] = u"Indiquer la durée de validité du mot de passe saisi";
inline constexpr char16_t ScopeAlwaysAsk[] =
    u"Toujours demander le mot de passe lorsque c'est nécesaire";
inline constexpr char16_t ScopeChapter[] =
    u"Ne plus demander le mot de passe tant que je reste dans ce chapitre";
inline constexpr char16_t ScopeNotebook[] =
    u"Ne plus demander le mot de passe tant que je reste dans ce bloc-note";
inline constexpr char16_t ScopeRun[] =
    u"Ne plus demander le mot de passe pour cette session de travail dans \"Plumo\"";
inline constexpr char16_t MaskEntry[] = u"Masquer la saisie du mot de passe";
inline constexpr char16_t Ok[] = u"Ok";
inline constexpr char16_t Abandon[] = u"Abandonner";
} // namespace ProtectionUiTexts
