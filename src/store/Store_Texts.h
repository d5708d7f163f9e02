#pragma once
// French texts of the notebook store, exactly as the program shows or writes them.

namespace StoreTexts {
// Names given to the first chapter and note of a notebook when the user leaves them blank.
inline constexpr char16_t DefaultChapter[] = u"Chapitre 1";
inline constexpr char16_t DefaultNote[] = u"Note 1";
// Status of a protected notebook in the notebook lists.
inline constexpr char16_t Protected[] = u"Protégé";
// Status column of the default notebook in the management dialog.
inline constexpr char16_t DefaultNotebook[] = u"Par défaut";
// The user-manual notebook (compared without regard to case).
inline constexpr char16_t UserManual[] = u"User Manual";
// Names used by whole-base backups, refused for a new notebook.
inline constexpr char16_t WholeBaseBackup[] = u"BasePlumo";
inline constexpr char16_t WholeBase[] = u"Base complête";
// Suffix of a chapter moved into a notebook that already has one of that name.
inline constexpr char16_t ChapterCopySuffix[] = u" (§0)";

// Why an operation failed (TStoreResult::Error); §0 names the file, folder or name.
inline constexpr char16_t ErrBadName[] = u"Nom invalide : « §0 »";
inline constexpr char16_t ErrNotFound[] = u"Introuvable : « §0 »";
inline constexpr char16_t ErrOrderFile[] = u"Le fichier d'ordre n'a pas pu être écrit : §0";
inline constexpr char16_t ErrFolder[] = u"Le dossier n'a pas pu être créé : §0";
inline constexpr char16_t ErrWrite[] = u"La note n'a pas pu être écrite : §0";
inline constexpr char16_t ErrRename[] = u"Le renommage a échoué : §0";
inline constexpr char16_t ErrMove[] = u"Le déplacement a échoué : §0";
inline constexpr char16_t ErrDelete[] = u"La suppression a échoué : §0";
inline constexpr char16_t ErrFilesLeft[] = u"Des fichiers sont restés dans §0";
inline constexpr char16_t ErrSameChapter[] = u"La note est déjà dans le chapitre « §0 »";
inline constexpr char16_t ErrNoNeighbour[] = u"Aucune note dans cette direction";
inline constexpr char16_t ErrSettings[] = u"Les réglages n'ont pas pu être enregistrés dans §0";
inline constexpr char16_t ErrMarker[] = u"Le marqueur du bloc-notes n'a pas pu être écrit : §0";
inline constexpr char16_t ErrArchive[] =
    u"L'archive du bloc-notes n'a pas pu être écrite : §0.hzp\nLe bloc-notes est conservé.";
inline constexpr char16_t ErrNoArchiver[] = u"L'archivage n'est pas disponible";
// Name of the note that keeps typing its note file could no longer take (changed by
// another program): §0 the note, §1 the date and time.
inline constexpr char16_t ConflictSuffix[] = u"§0 (conflit §1)";
} // namespace StoreTexts
