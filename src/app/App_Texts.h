/*
 * French strings for the main window, menus, dialogs and help, stored as UTF-16 constexpr arrays
 * in one namespace and turned into QString by the callers. FormatParams fills the placeholders §0,
 * §1 and §2, "#0" marks the number in the footer formats, and the help texts use [B]...[] for
 * bold. The plain char strings are messages of the single-instance channel, never shown. The
 * _WIN32 block only switches wording between naming Windows and naming the session.
 */
#pragma once
// French texts of the main window and the program entry, exactly as the program shows them.
// "§0" receives a name (FormatParams); "[B]" starts and "[]" ends a bold passage of a help text.

namespace AppTexts {
// The main window's caption.
inline constexpr char16_t MainCaption[] = u"Plumo";
// Name of the flag file that allows several instances, in the program folder.
inline constexpr char16_t MultiInstanceFlag[] = u"PlumoMulti.txt";
// The message a second start sends to the running instance.
inline constexpr char MessageActivate[] = "activate";

// Default status text, short hints of the window and of its lists.
// Right-click opens the notebook menu; F1 opens the help.
inline constexpr char16_t DefaultHint[] = u"F1 pour ouvrir l'aide contextuelle";
// The bracketed key names are part of the shown text, not markup.
inline constexpr char16_t WindowHint[] =
    u"( F1 ) Aide contextuelle ( Clic droit ) Menu de gestion des bloc-notes";
// The compiler joins adjacent literals into one array, so the spaces at the ends of the parts,
// single or double, all appear on screen.
inline constexpr char16_t NotebookListHint[] =
    u"Liste des blocs-notes. Sélectionnez le bloc-note à  ouvrir. ( F2 ) Renommer ( Suppr ) "
    u"Supprimer le bloc-notes sélectionné ( INS ) Nouveau";
// The keys listed here (F2, Suppr, F5, Inser) are the ones HelpTree details.
inline constexpr char16_t TreeHint[] = u"( F2 ) Renommer ( SUPPR ) Supprimer ( F5 ) Nouveau "
                                       u"chapitre ( INS ) Nouvelle note  ( F1 ) Mini aide  "
                                       u"contextuelle";

// Menus and bars.
inline constexpr char16_t MenuFiles[] = u"Gestion des bloc-notes";
inline constexpr char16_t MenuTools[] = u"Outils";
// In a Qt menu "&&" shows one ampersand; a single & would mark the next letter as the shortcut
// instead.
inline constexpr char16_t MenuBackups[] = u"Sauvegarde && Restauration";
inline constexpr char16_t MenuParam[] = u"Paramétrage";
inline constexpr char16_t MenuAbout[] = u"A Propos";
inline constexpr char16_t MenuChapters[] = u"Chapitres";
inline constexpr char16_t MenuNotes[] = u"Notes";
inline constexpr char16_t ChapterPanel[] = u"Chapitres du book";
inline constexpr char16_t ListPanel[] = u"Liste des bloc-notes";
// The trailing space is part of the text.
inline constexpr char16_t ListPanelMenuHint[] = u"Menu de gestion des bloc-notes ";
inline constexpr char16_t EnterPassword[] = u"Saisir le mot de passe...";

// Items of the menus.
inline constexpr char16_t Exit[] = u"Quitter Plumo ( ESC )";
inline constexpr char16_t Kit[] = u"Quitter Plumo";
inline constexpr char16_t Minimize[] = u"Réduire Plumo";
// Shown in the tray menu, where one item both shows and hides the window.
inline constexpr char16_t ShowPlumo[] = u"Afficher / Réduire Plumo ( gestion de bloc-notes )";
// §0 is the notebook name, set between spaced quotes as in the other messages.
inline constexpr char16_t StartEnd[] = u"Ouvrir le bloc-notes \" §0 \" sur sa dernière note";
// The F9 key matches the one HelpWindow lists for the password.
inline constexpr char16_t Extend[] = u"Mot de passe et durée de validité ( F9 )";
inline constexpr char16_t Multi[] = u"Pouvoir ouvrir plusieurs instances du programme";
// The shortcut options name the system the program runs on.
#ifdef _WIN32
inline constexpr char16_t StartW[] = u"Lancer Plumo au démarrage de Windows";
// The Windows wording; the #else branch names the desktop without a system.
inline constexpr char16_t Desktop[] = u"Afficher le raccourci de Plumo sur le bureau de Windows";
#else
// Elsewhere, the start option names the session instead of Windows.
inline constexpr char16_t StartW[] = u"Lancer Plumo au démarrage de la session";
inline constexpr char16_t Desktop[] = u"Afficher le raccourci de Plumo sur le bureau";
#endif
// TopMostOn and TopMostOff report the new state, and HelpNoteArea says the option is not kept
// between sessions.
inline constexpr char16_t TopMost[] = u"Plumo toujours au 1er plan de l'écran ( Ctrl + T )";
inline constexpr char16_t Bulles[] = u"Afficher / Masquer les infos-bulles";
inline constexpr char16_t HelpBase[] = u"Présentation rapide du programme";
// Paired with ConfirmManual and ManualNotInstalled below.
inline constexpr char16_t Manual[] = u"Installer le bloc-notes du manuel d'utilisation";
inline constexpr char16_t SaveNote[] = u"Enregistrer la note sélectionnée sous... ( CTRL + E )";

// Save dialog of the export.
inline constexpr char16_t SaveDialogTitle[] = u" Enregistrer la note sous...";
// Qt file-dialog filter syntax: a label followed by the patterns in parentheses.
inline constexpr char16_t SaveDialogFilter[] = u"Fichiers Rtf (*.rtf)";

// Buttons of the tree and of the editor's bar.
inline constexpr char16_t ShowRowFooterHint[] =
    u"Afficher / Masquer le nombre de notes de chaque chapitre";
// F8 and F7 match the keys that HelpTree gives for folding and unfolding.
inline constexpr char16_t CollapseHint[] = u"Replier tous les chapitres ( F8 )";
inline constexpr char16_t ExpandHint[] = u"Déplier tous les chapitres ( F7 )";
inline constexpr char16_t OrderHint[] = u"Ordre d'affichage des chapitres du bloc-notes";
// The text keeps its double space before the key.
inline constexpr char16_t UndoHint[] =
    u"Retour arrière sur les dernières modifications effectuées  ( CTRL + Z )";
inline constexpr char16_t RedoHint[] = u"Remettre sur les dernières modifications effectuées";
// Paired with the long text HelpCtrlSave, shown with F1 over the same button.
inline constexpr char16_t CtrlSaveHint[] = u"Enregistrer la note maintenant ( CTRL + E )";

// Footers of the tree.
inline constexpr char16_t ChapterCountFormat[] = u"#0 Chapitre(s)";
// "#0" is the count; "(s)" covers both singular and plural in one string.
inline constexpr char16_t NoteCountFormat[] = u"#0 Note(s)";

// Labels in place of the editor.
inline constexpr char16_t LabBaseProt[] =
    u"Le bloc-notes sélectionné est protégé par un mot de passe !\nDouble cliquez sur son nom "
    u"pour ouvrir la boite de saisie du mot de passe...";
// The \n splits each of these labels into a title line and an advice line.
inline constexpr char16_t LabIntro[] =
    u"Pas de note à afficher...\nVous êtes positionné sur une ligne de chapitre...";
// Shown when the base holds no notebook at all; LabNoneOpen covers a base that has notebooks but
// none open.
inline constexpr char16_t LabVide[] =
    u"Aucun bloc-note dans la base !\nCréez un bloc-Note depuis l'expert de gestion des "
    u"blocs-notes (  raccourci clavier F4 )";
// The base has notebooks but none is open; the open notebook has no chapter yet.
inline constexpr char16_t LabNoneOpen[] =
    u"Aucun bloc-notes ouvert...\nSélectionnez un bloc-notes dans la liste pour l'ouvrir "
    u"( raccourci clavier F4 pour la gestion des bloc-notes )";
// The F5 key matches NewBK.
inline constexpr char16_t LabNoChapter[] =
    u"Ce bloc-notes ne contient encore aucun chapitre...\nCréez un premier chapitre "
    u"( raccourci clavier F5 )";

// Questions and messages.
inline constexpr char16_t AskQuit[] = u"\nConfirmez que vous souhaitez quitter Plumo ?";
// Like AskQuit, these start with \n, so the message shows a blank first line.
inline constexpr char16_t TopMostOn[] = u"\nPlumo EST TOUJOURS au 1er plan de l'écran...";
inline constexpr char16_t TopMostOff[] = u"\nPlumo N'EST PLUS au 1er plan de l'écran...";
// §0 is the notebook name.
inline constexpr char16_t AskFirstChapter[] =
    u"Le bloc-notes \" §0 \" est vide...\nSouhaitez-vous créer une première note ?";

// A note that could not be written back (a read-only file, a full disk).
inline constexpr char16_t NoteNotSaved[] =
    u"La note \" §0 \" n'a pas pu être enregistrée.\nElle reste affichée pour que vos "
    u"modifications ne soient pas perdues : rendez son fichier modifiable puis recommencez.";
// §0 is the note name and §1 is the folder of the kept copy, on a line of its own.
inline constexpr char16_t QuitNoteNotSaved[] =
    u"La note \" §0 \" n'a pas pu être enregistrée.\nQuitter Plumo quand même ? Une copie des "
    u"dernières modifications sera gardée dans le dossier\n§1";
// §0 is the folder of the copies; §1 follows after a blank line.
inline constexpr char16_t RescueCopiesWaiting[] =
    u"Des notes n'ont pas pu être enregistrées à la fin d'une session précédente.\nUne copie de "
    u"chacune est gardée dans le dossier\n§0\n\n§1";
// §0 starts on the line after the sentence.
inline constexpr char16_t CloseWritesFailed[] =
    u"Ces fichiers n'ont pas pu être enregistrés à la fermeture :\n§0";
// This one quotes §0 with « » rather than the spaced straight quotes of the other messages.
inline constexpr char16_t FileNotWritten[] =
    u"Le fichier « §0 » n'a pas pu être enregistré.\n(Le disque est peut-être plein ou protégé "
    u"en écriture.)";
// §0 is placed right after the colon, before the reassurance line.
inline constexpr char16_t UnexpectedError[] =
    u"Une erreur inattendue s'est produite : §0\nVos notes enregistrées ne sont pas touchées.";
// §0 is the path that could not be written, on a line of its own.
inline constexpr char16_t ExportFailed[] = u"La note n'a pas pu être enregistrée dans\n§0";

// Tray icon.
inline constexpr char16_t TrayHint[] = u"Clic sur l'icône pour Afficher / Réduire Plumo";
// The title above the tray's pop-up messages, beside TrayHint as the icon's hint.
inline constexpr char16_t TrayBalloonTitle[] = u"Gestion de bloc-notes";

// Status bar.
inline constexpr char16_t StatusCaps[] = u"MAJ";
// Short status-bar tags, each shown for a keyboard state: MAJ, NUM, INS, and RFP for overwrite.
inline constexpr char16_t StatusNum[] = u"NUM";
inline constexpr char16_t StatusIns[] = u"INS";
inline constexpr char16_t StatusOverwrite[] = u"RFP";
// §0 follows "C" and §1 follows "L", four spaces apart.
inline constexpr char16_t StatusCaret[] = u"C §0    L §1";

// Title of the help window.
inline constexpr char16_t HelpTitle[] = u"Aide contextuelle";

// Long help texts (shown with F1).
inline constexpr char16_t HelpWindow[] =
    u"[B]Plumo : aide rapide[]\n\n"
    u"[B]Touches du programme[]\n"
    u"Echap : quitter Plumo (une confirmation est demandée)\n"
    u"Ctrl + T : garder Plumo au 1er plan de l'écran, ou ne plus le garder\n"
    u"F1 : cette aide, pour l'élément placé sous le pointeur de la souris\n"
    u"F3 : rechercher une expression dans les notes\n"
    u"F4 : gestion des bloc-notes (créer, renommer, supprimer...)\n"
    u"F2 : renommer le chapitre ou la note sélectionné\n"
    u"Inser : nouvelle note avant la note sélectionnée\n"
    u"Ctrl + Inser : nouvelle note à la fin du chapitre\n"
    u"Suppr : supprimer le chapitre ou la note sélectionné\n"
    u"F5 : nouveau chapitre\n"
    u"F9 : mot de passe et durée de validité\n"
    u"F11 : replier ou déplier le panneau des chapitres\n"
    u"Alt + C : historique du presse-papier\n"
    u"Alt + K : calculatrice\n"
    u"Alt + P : post-it\n\n"
    u"[B]Touches de l'éditeur[]\n"
    u"Les touches d'édition sont rappelées dans les infos-bulles des boutons de la barre "
    u"de l'éditeur.\n\n"
    u"[B]Notes protégées[]\n"
    u"Une note peut être protégée seule, avec toutes les notes de son chapitre, ou avec "
    u"tout son bloc-notes. La protection a deux niveaux :\n"
    u"- sans mot de passe, une note protégée s'ouvre librement, mais seulement depuis "
    u"Plumo : son fichier est codé sur le disque ;\n"
    u"- quand un mot de passe est défini (menu \"Paramétrage\"), elle ne s'ouvre qu'après "
    u"la saisie du mot de passe.\n"
    u"Les notes protégées ne sont jamais parcourues par la recherche.\n\n"
    u"Le manuel complet est le bloc-notes \"User Manual\".";
// In every help text each [B] is closed by [] before the next one opens, and a blank line
// separates the sections.
inline constexpr char16_t HelpNotebookList[] =
    u"[B]Liste des bloc-notes[]\n\n"
    u"Cliquez sur sa barre de titre pour ouvrir ou fermer la liste. Le bouton à droite du "
    u"titre ouvre le menu de gestion des bloc-notes.\n\n"
    u"[B]Touches[]\n"
    u"F2 : renommer le bloc-notes sélectionné\n"
    u"Suppr : supprimer ou archiver le bloc-notes sélectionné\n"
    u"Inser : nouveau bloc-notes\n"
    u"F4 : gestion des bloc-notes\n\n"
    u"La liste est toujours classée par ordre alphabétique. Tapez le début d'un nom pour "
    u"vous placer sur le bloc-notes correspondant.\n\n"
    u"Un double clic sur un bloc-notes protégé qui n'est pas ouvert demande le mot de "
    u"passe.";
// The key list here must stay in step with the shortcuts of the tree and its menu items (NewBK,
// NewPage, INSPg and the others).
inline constexpr char16_t HelpTree[] =
    u"[B]Chapitres et notes du bloc-notes[]\n\n"
    u"[B]Touches[]\n"
    u"F4 : gestion des bloc-notes\n"
    u"F3 : rechercher dans les notes\n"
    u"F2 : renommer (ou double clic sur une note)\n"
    u"F5 : nouveau chapitre\n"
    u"Inser : nouvelle note avant la note sélectionnée\n"
    u"Ctrl + Inser : nouvelle note à la fin du chapitre\n"
    u"Suppr : supprimer le chapitre ou la note sélectionné\n"
    u"F7 : déplier tous les chapitres\n"
    u"F8 : replier tous les chapitres\n\n"
    u"Le bouton d'ordre, sous la liste, inverse l'ordre d'affichage des chapitres.\n"
    u"Les notes se rangent avec les flèches sous la liste, ou en les faisant glisser "
    u"avec la souris, y compris vers un autre chapitre.\n"
    u"Le clic droit sur un chapitre ou une note ouvre le menu de ses commandes.";
// The 400-pixel cap on inserted images is stated in this text, so it must follow the image code if
// that limit changes.
inline constexpr char16_t HelpNoteArea[] =
    u"[B]Plumo, gestion de bloc-notes[]\n\n"
    u"Plumo range vos notes dans des bloc-notes, divisés en chapitres. Ni le nombre de "
    u"bloc-notes ni le nombre de notes ne sont limités.\n\n"
    u"Une note contient du texte mis en forme, des liens internet actifs et des images. "
    u"Elle est enregistrée automatiquement.\n\n"
    u"Le bouton image, au bout de la barre de l'éditeur, ou \"Insérer une image\" du clic "
    u"droit dans la note, insère une image à la place du curseur (réduite à 400 pixels au "
    u"plus). \"Ajouter le contenu d'un fichier texte\" (menu \"Notes\" ou clic droit) copie "
    u"un fichier texte ou RTF dans la note, à la place de son contenu ou à sa fin.\n\n"
    u"Le bloc-notes du manuel d'utilisation est créé à la première installation ; il peut "
    u"être installé de nouveau depuis le menu \"A Propos\".\n\n"
    u"L'option \"Plumo toujours au 1er plan de l'écran\" (Ctrl + T) n'est pas conservée "
    u"d'une session à l'autre.\n\n"
    u"\"Changer le skin d'affichage du programme\" (menu \"Paramétrage\") habille toutes les "
    u"fenêtres de l'un des skins du dossier AppSkins, essayé d'abord dans sa fenêtre de choix.";
// This explains the button whose short hint is CtrlSaveHint.
inline constexpr char16_t HelpCtrlSave[] =
    u"[B]Enregistrement de la note[]\n\n"
    u"Les notes sont enregistrées automatiquement dès que vous quittez la note, changez "
    u"de programme ou lancez une commande.\n"
    u"Ce bouton n'est qu'une mesure de sécurité : il enregistre la note tout de suite.";
// Notebook management.
inline constexpr char16_t NewBase[] = u"Gestion des bloc-notes : créer, renommer... ( F4 )";
// Chapter and note commands: menu items, buttons, questions.
inline constexpr char16_t NewBK[] = u"Nouveau chapitre ( F5 )";
inline constexpr char16_t RenameBook[] = u"Renommer le chapitre ( F2 )";
inline constexpr char16_t DelBook[] = u"Supprimer le chapitre ( Suppr )";
inline constexpr char16_t MoveToBK[] = u"Déplacer le chapitre vers un autre bloc-notes...";
// §0 is the chapter being moved; the second line asks for the target notebook.
inline constexpr char16_t PickChapterTarget[] =
    u"Déplacer le chapitre \" §0 \"\nSélectionnez le bloc-notes vers lequel ce chapitre doit "
    u"être déplacé";
// Each of the two sort items is confirmed by its own question, AskSortUp or AskSortDown.
inline constexpr char16_t NotesUp[] = u"Reclasser les notes du chapitre dans l'ordre alphabétique";
inline constexpr char16_t NotesDown[] =
    u"Reclasser les notes du chapitre dans l'ordre inverse de l'ordre alphabétique";
// Ctrl + Inser and Inser match the keys that HelpWindow and HelpTree list.
inline constexpr char16_t NewPage[] = u"Nouvelle note à la fin du chapitre ( Ctrl + Inser )";
inline constexpr char16_t INSPg[] = u"Insérer une note avant la note sélectionnée ( Inser )";
inline constexpr char16_t RenamePage[] = u"Renommer la note ( F2 )";
inline constexpr char16_t ToNewBk[] = u"Déplacer la note vers un autre chapitre...";
inline constexpr char16_t DelPage[] = u"Supprimer la note ( Suppr )";
inline constexpr char16_t Repare[] = u"Réparer le bloc-notes ouvert à l'écran";
// Hints of the two arrows under the list that HelpTree mentions for moving notes; the second ends
// with a space.
inline constexpr char16_t NHautHint[] = u"Remonter la note vers le haut";
inline constexpr char16_t NBasHint[] = u"Descendre la note vers le bas ";
// §0 is the chapter name; the second sentence says where the chapter and its notes go.
inline constexpr char16_t AskDelChapter[] =
    u"Confirmez la suppression du chapitre \" §0 \"\nCe chapitre et ses notes seront mis dans "
    u"la poubelle de windows";
// This also warns that deleting a chapter's last note deletes the chapter too.
inline constexpr char16_t AskDelNote[] =
    u"Confirmez la suppression de la note \" §0 \"\n\nCette note sera mise dans la poubelle de "
    u"windows\nS'il s'agit de la seule note du chapitre ce dernier sera lui aussi supprimé";
inline constexpr char16_t AskSortUp[] =
    u"Toutes les notes du chapitre vont être reclassées\ndans l'ordre alphabétique...\n\n"
    u"Attention : si vous aviez reclassé les notes manuellement, cet ordre sera perdu !...";
// The longer twin of AskSortUp, for reverse alphabetical order.
inline constexpr char16_t AskSortDown[] =
    u"Toutes les notes du chapitre vont être reclassées\ndans l'inverse de l'ordre "
    u"alphabétique...\n\nAttention : si vous aviez reclassé les notes manuellement, cet ordre "
    u"sera perdu !...";
// §0 is the notebook name, on a line of its own between spaced quotes.
inline constexpr char16_t AskRepair[] =
    u"Confirmez la réparation du bloc-notes\n\" §0 \"\n\nNe lancez cette réparation qui si vous "
    u"avez constaté l'absence de notes\nqui devraient être listées dans les chapitres...";
inline constexpr char16_t NoteToBk[] = u"Déplacer la note vers un autre bloc-notes...";
// §0 is the note, §1 the target chapter and §2 its notebook, each on its own line.
inline constexpr char16_t NoteMoved[] =
    u"La note \" §0 \" a été déplacée\nvers le chapitre \" §1 \"\ndu bloc-note \" §2 \"";
// §0 is the chapter and §1 the target notebook; the text starts and ends with \n.
inline constexpr char16_t MovingChapter[] =
    u"\nDéplacement du chapitre sélectionné \" §0 \"\nvers le bloc-notes \" §1 \"\n";
// §0 gives the reason on the second line.
inline constexpr char16_t OperationFailed[] = u"Opération impossible...\n§0";

// The "Outils" menu.
inline constexpr char16_t CalcItem[] = u"Calculatrice classique ou RPN  ( ALT + K )";
// Password and protection commands.
inline constexpr char16_t ManagePassword[] = u"Gestion du mot de passe";
// This item and SetBookProt toggle (On / Off); HelpWindow describes the two levels of protection.
inline constexpr char16_t Crypt[] = u"Protection de la note sélectionnée ( On / Off )";
inline constexpr char16_t MdpChap[] = u"Protéger toutes notes du chapitre";
inline constexpr char16_t UnMdpChap[] = u"Retirer la protection de toutes les notes du chapitre";
inline constexpr char16_t SetBookProt[] =
    u"Statut de protection du bloc-notes sélectionné ( On / Off )";
// §0 is the note; §1 comes after a blank line.
inline constexpr char16_t NoteProtectionFailed[] =
    u"La protection de la note \" §0 \" n'a pas pu être modifiée :\nla note reste dans son état "
    u"précédent.\n\n§1";
// §0 is the number of notes that failed, §1 the chapter and §2 the detail after a blank line.
inline constexpr char16_t ChapterProtectionFailed[] =
    u"§0 note(s) du chapitre \" §1 \" n'ont pas pu être converties :\nelles restent dans leur état "
    u"précédent.\n\n§2";
// File-conflict dialog (TFrm_WhatDo).
inline constexpr char16_t WhatDoCaption[] = u"  Confirmation...";
// §0 is the conflicting file's name; §1 follows on the next line.
inline constexpr char16_t WhatDoMessage[] =
    u"Le fichier \" §0 \" \nexiste déjà dans le dossier de destination...\n§1";
inline constexpr char16_t WhatDoQuestion[] = u"Validez l'option correspondant à votre choix  ?";
// The four choices of TFrm_WhatDo, each paired with a hint below.
inline constexpr char16_t WhatDoRename[] = u"Créer une copie de...";
inline constexpr char16_t WhatDoReplace[] = u"Remplacer";
inline constexpr char16_t WhatDoSkip[] = u"Sauter ce fichier";
inline constexpr char16_t WhatDoCancel[] = u"Abandonner";
// The check box that applies the choice to every later conflict, explained by WhatDoAllHint.
inline constexpr char16_t WhatDoAll[] = u"Appliquer ce choix à tous les fichiers suivants";
inline constexpr char16_t WhatDoRenameHint[] =
    u"Renomme automatiquement le nouveau fichier à l'aide du suffixe \"Copie de\"";
inline constexpr char16_t WhatDoReplaceHint[] =
    u"Mettre le fichier existant à la corbeille et le remplacer par le nouveau fichier";
inline constexpr char16_t WhatDoSkipHint[] =
    u"Ne rien faire. Ce fichier ne sera ni copié ni déplacé vers le dossier de destination";
inline constexpr char16_t WhatDoAllHint[] =
    u"Si vous cochez cette option le programme ne vous posera plus de question et appliquera "
    u"automatiquement le même choix au prochain conflit rencontré";
// The cancel button's hint names Escape as its key.
inline constexpr char16_t WhatDoCancelHint[] =
    u"Abandonner tous les enregistrements restant à effectuer ( ESC )";

// The post-it and the clipboard history (Main_DeskTools.cpp).
inline constexpr char16_t ClipItem[] = u"Historique du presse-papier  ( MAJ + C )";
inline constexpr char16_t PostitItem[] = u"Postit  ( MAJ +P )";
// F6 is the key of this item; CopyToPostitAsk then offers the choice below.
inline constexpr char16_t CopyToPostitItem[] =
    u"Copier la note sélectionnée dans le Post-it ( F6 )";
inline constexpr char16_t CopyToPostitAsk[] =
    u"Copier tout le contenu de la note sélectionnée dans le Post-it\nQue souhaitez-vous faire "
    u"?\n\n1. Remplacer le contenu actuel du Post-it\n2. Ajouter au contenu actuel du Post-it";
// Button captions separated by commas, in the order of the numbered choices of CopyToPostitAsk,
// followed by cancel.
inline constexpr char16_t CopyToPostitChoices[] = u"Remplacer,Ajouter,Abandonner";
// The About box.
inline constexpr char16_t About[] = u"A propos de Plumo...";
inline constexpr char16_t AboutCaption[] = u"A propos...";
// The name that TArtLabel paints, also used in the subject of Lab_SendClick's mail.
inline constexpr char16_t AboutTitle[] = u"Plumo";
inline constexpr char16_t AboutDescription[] = u"Gestion et édition de bloc-notes...";
// §0 receives PLUMO_VERSION in the About box's constructor.
inline constexpr char16_t AboutVersion[] = u"Version §0";
inline constexpr char16_t AboutSend[] = u"Me contacter par mail";
inline constexpr char16_t AboutSite[] = u"Site internet de Plumo";
inline constexpr char16_t AboutForum[] = u"Forum de Plumo";
inline constexpr char16_t AboutDownload[] = u"Télécharger la dernière version";
// Also the one button listed when the About box is handed to the dialog responder.
inline constexpr char16_t AboutOk[] = u"OK";
// Reinstalling the user manual.
inline constexpr char16_t ConfirmManual[] =
    u"Réinstaller le bloc-notes du manuel d'utilisation ?\n\nLe bloc-notes actuel \"§0\" "
    u"sera mis dans la corbeille\n( les notes que vous y avez ajoutées pourront y être "
    u"récupérées )";
// The second line confirms that the current manual notebook is left in place.
inline constexpr char16_t ManualNotInstalled[] =
    u"Le manuel d'utilisation n'a pas pu être réinstallé...\nLe bloc-notes actuel est "
    u"conservé.";
// A note changed by another program while it held typing (Main_Watch.cpp): §0 the note,
// §1 the new note that keeps the typing, or why it could not be written.
inline constexpr char16_t ConflictKept[] =
    u"La note \" §0 \" a été modifiée par un autre programme pendant que vous la "
    u"modifiiez.\nVotre saisie a été enregistrée dans la nouvelle note \" §1 \" du même "
    u"chapitre.";
// §0 is the note; §1 is the reason, on a line of its own between the two sentences.
inline constexpr char16_t ConflictNotKept[] =
    u"La note \" §0 \" a été modifiée par un autre programme pendant que vous la "
    u"modifiiez.\nVotre saisie n'a pas pu être enregistrée à part :\n§1\nElle reste affichée, "
    u"la note n'a pas été remplacée.";
// The single-instance channel's question: the folder of the notebook open in the window.
inline constexpr char MessageOpenNotebook[] = "notebook?";
// The change of skin (menu "Paramétrage").
inline constexpr char16_t ChangeSkin[] = u"Changer le skin d'affichage du programme";
// The single-instance channel's hand-over of a backup archive: the word, a space, the
// archive's percent-encoded path.
inline constexpr char MessageRestore[] = "restore";
} // namespace AppTexts
