#pragma once
// French texts of the picture insertion and the text import of the note editor.

namespace ImportTexts {
inline constexpr char16_t AddImgHint[] =
    u"Ajouter une image. L'image remplacera le texte sélectionné ou par défaut sera insérée à "
    u"la position du curseur dans la note";
inline constexpr char16_t AddImage[] = u"Insérer une image";
inline constexpr char16_t AddText[] = u"Ajouter le contenu d'un fichier texte";
inline constexpr char16_t OpenTextTitle[] = u"Charger le texte depuis un fichier...";
inline constexpr char16_t OpenTextFilter[] = u"Fichiers texte (*.* *.rtf *.txt *.csv *.pas)";
inline constexpr char16_t ImportChoice[] =
    u"Copier le contenu du fichier sélectionnée dans la note\nQue souhaitez-vous faire ?\n\n1. "
    u"Remplacer le contenu actuel de la note\n2. Ajouter au contenu actuel de la note";
inline constexpr char16_t ImportButtons[] = u"Remplacer,Ajouter,Abandonner";
// A picture file that cannot be read (§0: its name, §1: the reader's reason).
inline constexpr char16_t PictureUnread[] =
    u"L'image \" §0 \" n'a pas pu être lue :\n§1\n\nLa note n'a pas été modifiée.";
// A text file that cannot be read (§0: its name, §1: why).
inline constexpr char16_t TextUnread[] =
    u"Le fichier \" §0 \" n'a pas pu être lu :\n§1\n\nLa note n'a pas été modifiée.";
} // namespace ImportTexts
