#pragma once
// French texts of the backup and restore windows and of their menu items, exactly as the
// program shows them.

namespace BackupUiTexts {
// The menu "Sauvegarde && Restauration".
inline constexpr char16_t Zip[] = u"Sauvegarder le bloc-notes ouvert à l'écran";
inline constexpr char16_t SaveBase[] = u"Sauvegarder la base ( tous les bloc-notes existants )";
inline constexpr char16_t RestoBase[] = u"Restaurer depuis un fichier de sauvegarde";
inline constexpr char16_t RestoProprioBk[] =
    u"Restaurer depuis un fichier à rechercher sur le disque";

// The backup name dialog.
inline constexpr char16_t BackupCaption[] = u" Sauvegarder...";
inline constexpr char16_t BackupLabel[] =
    u"Sauvegarde §0\nPour pouvoir valider, vous devez saisir un nom de sauvegarde sans "
    u"extension...";
inline constexpr char16_t BackupName[] = u"Nom de la sauvegarde";
inline constexpr char16_t Ok[] = u"Ok";
inline constexpr char16_t Cancel[] = u"Abandonner";

// The restore list.
inline constexpr char16_t RestoreCaption[] = u"Sélectionnez le fichier à restaurer...";
inline constexpr char16_t RestoreTypes[] = u"   Type de restauration à effectuer   ";
inline constexpr char16_t ColumnFile[] = u"Fichier de sauvegarde";
inline constexpr char16_t ColumnContent[] = u"Contenu";
inline constexpr char16_t ColumnDate[] = u"Date de sauvegarde";
inline constexpr char16_t FooterFiles[] = u"#0 Fichiers";
inline constexpr char16_t DeleteBackup[] = u"Supprimer la sauvegarde sélectionnée";
inline constexpr char16_t DeleteBackupHint[] = u"Supprimer le fichier de sauvegarde sélectionné";
inline constexpr char16_t RestoreOkHint[] =
    u"Quitter en validant la restauration du fichier sélectionné ( idem double clic sur la "
    u"ligne )";
inline constexpr char16_t RestoreGridHint[] =
    u"Cliquer sur le titre des colonnes pour modifier l'ordre d'affichage. Double clic ou "
    u"\"Ok\" pour valider la sauvegarde sélectionnée";
inline constexpr char16_t CannotDeleteBackup[] =
    u"Le fichier de sauvegarde n'a pas pu être mis dans la poubelle...\n\" §0 \"";

// Picking an archive on disk.
inline constexpr char16_t PickTitle[] = u"Sélectionner le fichier à restaurer...";
inline constexpr char16_t PickFilter[] = u"Fichier de sauvegarde *.hzp (*.hzp)";

// The archived-notebook list.
inline constexpr char16_t Desarch[] = u"Désarchivage et gestion des blocs-notes archivés";
inline constexpr char16_t DesarchCaption[] = u"Liste des blocs-notes archivés...";
inline constexpr char16_t ColumnArchive[] = u"Fichiers d'archivage";
inline constexpr char16_t ColumnArchiveDate[] = u"Date d'archivage";
inline constexpr char16_t DeleteArchive[] = u"Supprimer le fichier d'archivage sélectionné";
inline constexpr char16_t Unarchive[] = u"Désarchiver";
inline constexpr char16_t UnarchiveHint[] =
    u"Quitter en validant le désarchivage du bloc-notes sélectionné ( idem double clic sur la "
    u"ligne )";
inline constexpr char16_t CannotDeleteArchive[] =
    u"Le fichier d'archivage n'a pas pu être mis dans la poubelle...\n\" §0 \"";
inline constexpr char16_t UnarchiveOverLive[] =
    u"Un bloc-notes \"§0\" existe déjà dans la base...\nLe désarchivage remplacera ses "
    u"fichiers par ceux de l'archive et y ajoutera les notes archivées\n\nConfirmez-vous le "
    u"désarchivage ?";

// The folder chooser, its history and the new-folder dialog.
inline constexpr char16_t SaveDir[] = u"Dossier de destination des sauvegardes";
inline constexpr char16_t DirectoryCaption[] = u" Sélectionner un dossier...";
inline constexpr char16_t NewDirHint[] = u"Créer un nouveau dossier";
inline constexpr char16_t HistoHint[] = u"Historique des dossiers récents";
inline constexpr char16_t HistoCaption[] = u" Historique des dossiers récents...";
inline constexpr char16_t NewDirCaption[] = u" Créer un nouveau dossier...";
inline constexpr char16_t NewDirIn[] = u"Créer un sous-dossier dans....";
inline constexpr char16_t NewDirName[] = u"Nom du sous-dossier";
inline constexpr char16_t CannotCreateDir[] = u"Le dossier n'a pas pu être créé...\n\" §0 \"";
inline constexpr char16_t FolderHome[] = u"Dossier personnel";
inline constexpr char16_t FolderDocuments[] = u"Documents";
inline constexpr char16_t HistoryNotWritten[] =
    u"L'historique des dossiers récents n'a pas pu être enregistré...\n\" §0 \"";
} // namespace BackupUiTexts
