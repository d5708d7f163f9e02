#pragma once
// French texts of the store's dialogs, exactly as the program shows them.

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
inline constexpr char16_t ProtectBox[] = u"Protéger le bloc-notes";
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

inline constexpr char16_t ChapterDateHint[] = u"Initialiser le nom du chapitre à partir de la date";
inline constexpr char16_t NoteDateHint[] = u"Initialiser le nom de la note à partir de la date";

// New chapter.
inline constexpr char16_t NewBkCaption[] = u"Ajouter un nouveau chapitre au bloc note...";
inline constexpr char16_t NewBkInfo[] =
    u"Saisissez le nom du nouveau chapitre ( différent du nom de ceux existants )\nainsi que "
    u"le nom de sa 1ère note ( cette note sera automatiquement créée )";
inline constexpr char16_t NewBkChapter[] = u"Nom du nouveau chapitre";
inline constexpr char16_t NewBkNote[] = u"Nom de la première note";

// New note.
inline constexpr char16_t NewPgCaption[] = u"Ajouter une nouvelle note au bloc-notes...";
inline constexpr char16_t NewPgInfo[] =
    u"Le nom de la nouvelle note doit être différent de celui des notes qui existent déjà dans "
    u"le chapitre désigné. \nA la validation la note sera ajoutée à la fin chapitre indiqué.  "
    u"\nCe chapitre sera automatiquement créé s'il n'existe pas...";
inline constexpr char16_t NewPgNote[] = u"Nom de la note";
inline constexpr char16_t NewPgChapter[] = u"Chapitre";

// Rename.
inline constexpr char16_t RenameChapterCaption[] = u"Renommer le chapitre...";
inline constexpr char16_t RenameNoteCaption[] = u"Renommer la note...";
inline constexpr char16_t RenameNotebookCaption[] = u"Renommer le book...";
inline constexpr char16_t RenameField[] = u"Nouveau nom";

// Move a note to another chapter.
inline constexpr char16_t NewBookCaption[] = u"Déplacer la note dans un nouveau chapitre...";
inline constexpr char16_t NewBookInfo[] =
    u"Saisissez le nom du chapitre vers lequel la note doit être déplacée.\nCe chapitre sera "
    u"automatiquement ajouté s'il n'existe pas.";
inline constexpr char16_t NewBookChapter[] = u"Nom du chapitre";

// Move a note to another notebook.
inline constexpr char16_t DefBookCaption[] = u"Déplacer la note vers le bloc-notes...";
inline constexpr char16_t DefBookInfo[] =
    u"Sélectionnez un chapitre du bloc-notes ou saisissez le nom d'un nouveau chapitre qui sera "
    u"automatiquement créé à la validation de cet expert";
inline constexpr char16_t DefBookNotebooks[] = u"Bloc-Notes";
inline constexpr char16_t DefBookStatus[] = u"Statuts";
inline constexpr char16_t DefBookChapter[] = u"Chapitre";
inline constexpr char16_t DefBookNoChapter[] =
    u"Vous n'avez pas indiqué vers quel chapitre du bloc-notes\nla note doit être déplacée...";

// Initialising a new note from a file.
inline constexpr char16_t LoadFromFile[] =
    u"   Initialiser la note avec le contenu d'un fichier texte";
inline constexpr char16_t LoadDialogTitle[] = u"Charger le texte de la note depuis un fichier...";
inline constexpr char16_t LoadDialogFilter[] = u"Fichiers texte (*.* *.rtf *.txt *.csv *.pas)";
inline constexpr char16_t LookHint[] = u"Voir le contenu du fichier";
} // namespace StoreUiTexts
