#pragma once
// French texts of backup, restore, archiving and the user manual, exactly as the program
// shows them. The names of whole-base backups ("Base complête", "BasePlumo") and of the
// manual notebook are the store's (Store_Texts.h).

namespace BackupTexts {
// Backup.
inline constexpr char16_t BackupDirMissing[] =
    u"Le dossier de destination des sauvegardes n'est pas accessible\n( ce dossier a été "
    u"renommé, supprimé, ou est situé sur un disque non connecté )";
// A backup folder inside the base would be backed up with it.
inline constexpr char16_t BackupDirInsideBase[] =
    u"Le dossier de destination des sauvegardes ne peut pas être situé dans la base\n"
    u"( dossiers \"Bases\" et \"Archivage\" du programme )\n\nChoisissez un autre dossier...";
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
// A failed or interrupted restore changes nothing: the archive is extracted beside the live
// files and put in place only once complete.
inline constexpr char16_t RestoreFailedUnchanged[] =
    u"Une erreur est survenue pendant la restauration...\n\nAucun fichier n'a été "
    u"modifié\n( §0 )";
inline constexpr char16_t RestoreInterruptedUnchanged[] =
    u"Vous avez interrompu la restauration en cours...\n\nAucun fichier n'a été modifié";
inline constexpr char16_t RestoreDone[] = u"\nRestauration du fichier terminée...";
// Appended to the closing message when something could not go to the trash or back.
inline constexpr char16_t RestoreSetAside[] =
    u"\n\nDes fichiers ont été mis de côté dans le dossier\n\" §0 \"";

// Details of a failed backup or restore (in the log, and after the restore's message).
inline constexpr char16_t InvalidNotebookName[] = u"nom de bloc-notes invalide";
inline constexpr char16_t ReservedNotebookName[] = u"nom de bloc-notes réservé";
inline constexpr char16_t UnreadableArchive[] = u"archive illisible : ";
inline constexpr char16_t FolderNotFound[] = u"dossier introuvable : ";
inline constexpr char16_t CannotRename[] = u"impossible de renommer ";
inline constexpr char16_t CannotRemove[] = u"suppression impossible : ";
inline constexpr char16_t PreviousBackupKept[] =
    u"\nLa sauvegarde précédente est restée sous le nom\n\" §0 \"";
inline constexpr char16_t CannotCreateFolder[] = u"dossier impossible à créer : ";
inline constexpr char16_t CannotWrite[] = u"écriture impossible : ";
inline constexpr char16_t DiskFull[] = u"écriture impossible (disque plein ?)";
inline constexpr char16_t CannotFlush[] = u"écriture sur le disque impossible : ";
inline constexpr char16_t CannotPutInPlace[] = u"mise en place impossible : ";
inline constexpr char16_t CannotPutBack[] = u"remise en place impossible : ";
inline constexpr char16_t TooLarge[] =
    u"la sauvegarde se décompresse en plus de §0 Mo (limite : §1 Mo)";
inline constexpr char16_t LargerThanDeclared[] =
    u"§0 : contenu plus grand que la taille annoncée par la sauvegarde";
inline constexpr char16_t NotEnoughSpace[] =
    u"espace disque insuffisant : §0 Mo nécessaires, §1 Mo disponibles";
inline constexpr char16_t CommentTooLong[] = u"commentaire trop long";
inline constexpr char16_t OutsideRoot[] = u"fichier hors du dossier sauvegardé : ";

// libzip's errors.
inline constexpr char16_t ZipNoEntry[] = u"fichier introuvable";
inline constexpr char16_t ZipNotZip[] = u"ce n'est pas une archive ZIP";
inline constexpr char16_t ZipInconsistent[] = u"archive incohérente ou tronquée";
inline constexpr char16_t ZipBadCrc[] = u"contenu endommagé (CRC incorrect)";
inline constexpr char16_t ZipMethod[] = u"méthode de compression non prise en charge";
inline constexpr char16_t ZipEncrypted[] = u"archive chiffrée non prise en charge";
inline constexpr char16_t ZipCancelled[] = u"opération interrompue";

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
