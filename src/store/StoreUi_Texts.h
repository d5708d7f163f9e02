#pragma once
// French texts of the notebook dialogs, exactly as the program shows them.

namespace StoreUiTexts {
// The notebook management dialog.
inline constexpr char16_t GesBookCaption[] = u"Liste des bloc-notes...";
inline constexpr char16_t GesBookTitle[] =
    u"Double cliquer sur un bloc-notes non protégé pour le définir ou le retirer comme "
    u"bloc-notes à ouvrir par défaut à l'ouverture du programme";
inline constexpr char16_t ColumnNotebook[] = u"Bloc-Notes";
inline constexpr char16_t ColumnStatus[] = u"Statuts";
inline constexpr char16_t Open[] = u"Ouvrir";
inline constexpr char16_t MoveTo[] = u"Déplacer vers...";
inline constexpr char16_t New[] = u"Nouveau";
inline constexpr char16_t Rename[] = u"Renommer";
inline constexpr char16_t Protection[] = u"Protection";
inline constexpr char16_t Delete[] = u"Supprimer";
inline constexpr char16_t Quit[] = u"Quitter";
inline constexpr char16_t ManualNoRename[] =
    u"La manuel d'utilisation du programme ne peut pas être renommé...";
inline constexpr char16_t ManualNoProtect[] =
    u"La manuel d'utilisation du programme ne peut pas être protégé...";
inline constexpr char16_t DeleteChoices[] = u"Archiver,Supprimer,Abandonner";
inline constexpr char16_t AskDelete[] =
    u"Suppression du bloc-notes \"§0\"\nValidez le bouton correspondant au type de suppression "
    u"que vous souhaitez\n( Les sauvegardes référencées de ce bloc-notes seront aussi "
    u"supprimées )\n\n1. Archivage avec possibilité de restauration du bloc-notes\n2. "
    u"Suppression définitive ( fichiers mis dans la poubelle de Windows )";
inline constexpr char16_t WorkArchive[] =
    u"Archivage du bloc-notes en cours...\nSi besoin ce bloc-notes pourra être ultérieurement "
    u"restauré";
inline constexpr char16_t WorkDelete[] =
    u"Suppression du bloc-notes en cours...\nCe bloc-notes est mis dans la corbeille de Windows";
inline constexpr char16_t CurrentNotebook[] = u"bloc-notes en cours : ";
// What went wrong, after the reason the operation gave.
inline constexpr char16_t Impossible[] = u"Opération impossible...\n§0";
inline constexpr char16_t NotConverted[] =
    u"\n\nAttention : §0 note(s) n'ont pas pu être converties :\n§1";

// The creation dialog.
inline constexpr char16_t CreaBaseCaption[] = u"Créer un nouveau book...";
inline constexpr char16_t NotebookName[] = u"Nom du bloc-notes";
inline constexpr char16_t FirstChapter[] = u"Nom du 1er chapitre";
inline constexpr char16_t FirstNote[] = u"Nom du la 1ère note";
inline constexpr char16_t ProtectBox[] = u"Potéger le bloc-notes";
inline constexpr char16_t LoadBox[] = u"   Initialiser la note avec le contenu d'un fichier texte";
inline constexpr char16_t NameHelp[] =
    u"Ce nom doit être différent de celui de tous les blocs-notes existants ou archivés dans la "
    u"base .Si vous validez avec un nom de chapitre ou de note vides le programme leur donnera "
    u"un nom par défaut...";
inline constexpr char16_t OkHelp[] = u"La création ne peut être validée que lorsque le nom du "
                                     u"nouveau bloc-notes est accepté par le programme...";
inline constexpr char16_t LoadTitle[] = u"Charger le texte de la note depuis un fichier...";
inline constexpr char16_t LoadFilter[] = u"Fichiers texte (*.* *.rtf *.txt *.csv *.pas)";
inline constexpr char16_t Look[] = u"Voir...";
inline constexpr char16_t Ok[] = u"Ok";
inline constexpr char16_t Cancel[] = u"Abandonner";

// The rename dialog.
inline constexpr char16_t RenameBookCaption[] = u"Renommer le book...";
inline constexpr char16_t NewName[] = u"Nouveau nom";
} // namespace StoreUiTexts
