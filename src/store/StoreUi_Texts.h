#pragma once
// French texts of the store's dialogs, exactly as the program shows them.

namespace StoreUiTexts {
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
