#pragma once
// French texts of backup, restore, archiving and the user manual, exactly as the program
// shows them. The names of whole-base backups ("Base complête", "BasePlumo") and of the
// manual notebook are the store's (Store_Texts.h).

namespace BackupTexts {
// Backup.
inline constexpr char16_t BackupDirMissing[] =
    u"Le dossier de destination des sauvegardes n'est pas accessible\n( ce dossier a été "
    u"renommé, supprimé, ou est situé sur un disque non connecté )";
inline constexpr char16_t BackupBaseKind[] = u"la base ( tous les bloc-notes existants )";
inline constexpr char16_t BackupNotebookKind[] = u"le bloc-notes";
inline constexpr char16_t BackupNotebookProgress[] =
    u"Sauvegarde du bloc_note \" §0 \" en cours...";
inline constexpr char16_t BackupBaseProgress[] =
    u"Sauvegarde de la base ( tous les bloc-notes ) en cours...";
inline constexpr char16_t AbandonWork[] = u"Abandonner le travail en cours ?";
inline constexpr char16_t BackupDone[] =
    u"La sauvegarde terminée...\n\nFichier de sauvegarde\n\" §0 \"";
inline constexpr char16_t BackupFailed[] =
    u"La sauvegarde n'a pas pu être réalisée...\n( Erreur pendant a compression des "
    u"fichiers )";

// Restore.
inline constexpr char16_t RestoreTypeCaptions[5][80] = {
    u"Toujours remplacer les fichiers existants",
    u"Ne jamais remplacer les fichiers existants",
    u"Ne remplacer un fichier existant que si celui à restaurer est plus récent",
    u"Ne remplacer un fichier existant que si celui à restaurer est plus ancien",
    u"Remettre exactement la base telle qu'elle a été sauvegardée",
};
inline constexpr char16_t InvalidBackup[] = u"Sauvegarde non valide";
inline constexpr char16_t NoBackupFound[] =
    u"Aucun fichier \".hzp\" dans le dossier de sauvegarde paramétré\nou bien ce dossier "
    u"n'est pas accessible...\n\nSouhaitez-vous rechercher le fichier à restaurer ?";
inline constexpr char16_t PickedFileMissing[] =
    u"Pour pouvoir valider cette boite de dialogue...\nVous devez d'abord sélectionner un "
    u"fichier \".hzp\" existant !...";
inline constexpr char16_t PickedFileNotHzp[] =
    u"Restauration impossible...\nLe fichier \" §0 \" n' pas une sauvegarde du programme\n\n"
    u"( les sauvegardes du programme ont une extension \".hzp\" )";
inline constexpr char16_t PickedFileNoComment[] =
    u"Le fichier sélectionné \" §0 \"\nn'est pas un fichier de sauvegarde valide !\n\nSeuls "
    u"les fichiers sauvegardés avec une version du programme\nsupérieure ou égale à \"2\" "
    u"peuvent être restaurés...";
inline constexpr char16_t ConfirmExactRestore[] =
    u"Ce type de restauration met les fichiers actuels à la poubelle\navant de réinstaller "
    u"ceux de la sauvegarde...\n\nConfirmez que c'est bien ce que vous souhaitez faire !\n"
    u"( les notes ajoutées depuis la sauvegarde seront perdues )";
inline constexpr char16_t ConfirmDeleteBackup[] =
    u"Confirmez la suppression de la sauvegarde sélectionnée\n\"§0\"\n( Ce fichier de "
    u"sauvegarde sera mis dans la poubelle de Windows )";
inline constexpr char16_t RestoreBaseProgress[] =
    u"Restauration de la base en cours ( tous le bloc-notes )...";
inline constexpr char16_t RestoreNotebookProgress[] =
    u"Restauration du bloc-notes en cours ( §0 )...";
inline constexpr char16_t RestoreFailed[] =
    u"Une erreur est survenue pendant la restauration...\n\nIl se peut qu'une partie des "
    u"fichiers aient été restaurés\nPrenez le temps de vérifier le résultat...";
inline constexpr char16_t RestoreInterrupted[] =
    u"Vous avez interrompu la restauration en cours...\n\nIl se peut qu'une partie des "
    u"fichiers aient été restaurés\nPrenez le temps de vérifier le résultat...";
inline constexpr char16_t RestoreDone[] = u"\nRestauration du fichier terminée...";

// Archiving.
inline constexpr char16_t NoArchiveFound[] =
    u"Aucune archive de bloc-notes trouvée\nLa base d'archivage est vide...";
inline constexpr char16_t ConfirmDeleteArchive[] =
    u"Confirmez la suppression de l'archive sélectionnée\n\"§0\"\n( Ce fichier d'archivage "
    u"sera mis dans la poubelle de Windows )";
inline constexpr char16_t ArchivingProgress[] =
    u"Archivage du bloc-notes en cours...\nSi besoin ce bloc-notes pourra être "
    u"ultérieurement restauré";
} // namespace BackupTexts
