#pragma once
// French texts of the toolbox's windows: message, choice and progress dialogs.

namespace ToolboxUiTexts {
// Titles of the dialog kinds (the custom kind takes the application title).
inline constexpr char16_t TitleWarning[] = u"Avertissement";
inline constexpr char16_t TitleError[] = u"Erreur";
inline constexpr char16_t TitleInformation[] = u"Information";
inline constexpr char16_t TitleConfirmation[] = u"Confirmation";

// Button captions, in the fixed left-to-right order of the message dialogs.
inline constexpr char16_t BtnYes[] = u"Oui";
inline constexpr char16_t BtnNo[] = u"Non";
inline constexpr char16_t BtnOk[] = u"OK";
inline constexpr char16_t BtnCancel[] = u"Annuler";
inline constexpr char16_t BtnAbort[] = u"Abandonner";
inline constexpr char16_t BtnRetry[] = u"Réessayer";
inline constexpr char16_t BtnIgnore[] = u"Ignorer";
inline constexpr char16_t BtnAll[] = u"Tout";
inline constexpr char16_t BtnNoToAll[] = u"Non pour tous";
inline constexpr char16_t BtnYesToAll[] = u"Oui pour tous";
inline constexpr char16_t BtnHelp[] = u"Aide";

// Title of a dialog that any key closes.
inline constexpr char16_t AnyKeyTitle[] = u"Une touche pour continuer...";

// Progress window.
inline constexpr char16_t GaugeAbortNote[] =
    u"L'abandon n'est pas toujours immédiat...\n( le programme termine toujours la tâche en "
    u"cours )";
inline constexpr char16_t GaugeEscapeTitle[] = u"Touche \"Echap\" pour abandonner...";
inline constexpr char16_t GaugeAbortButton[] = u"Abandonner";
inline constexpr char16_t GaugeAbortQuestion[] = u"Abandonner le travail en cours ?";

// Measurement units offered by the windows, in this order.
inline constexpr char16_t UnitPixels[] = u"Pixels";
inline constexpr char16_t UnitInches[] = u"Pouces";
inline constexpr char16_t UnitCm[] = u"Cm";
inline constexpr char16_t UnitMm[] = u"Mm";

// Picture shown by the image dialogs for a missing picture, in the Datas folder.
inline constexpr char16_t ImgNotFoundName[] = u"ImgNotFound.Jpg";

// A settings write that failed (§0: the settings file).
inline constexpr char16_t SettingsNotWritten[] =
    u"Les réglages n'ont pas pu être enregistrés dans « §0 ».\n(Le disque est peut-être plein "
    u"ou protégé en écriture.)";
// The image chooser.
inline constexpr char16_t OpenImgTitle[] = u" Ouvrir une image ...";
inline constexpr char16_t OpenImgOk[] = u"Ok";
inline constexpr char16_t OpenImgCancel[] = u"Abandonner";

// The skin chooser.
inline constexpr char16_t SkinCaption[] = u" Choisir le skin du programme..";
inline constexpr char16_t SkinOk[] = u"Ok";
inline constexpr char16_t SkinCancel[] = u"Abandonner";
inline constexpr char16_t SkinPreview[] = u"Aperçu";
inline constexpr char16_t SkinSampleLabel[] = u"Texte d'exemple";
inline constexpr char16_t SkinSampleField[] = u"Zone de saisie";
inline constexpr char16_t SkinSampleCheck[] = u"Case à cocher";
inline constexpr char16_t SkinSampleButton[] = u"Bouton";
} // namespace ToolboxUiTexts
