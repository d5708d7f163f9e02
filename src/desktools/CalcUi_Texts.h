/*
 * Holds the calculator window's French titles, captions, hints and menu entries as UTF-16 constant
 * arrays, each turned into a QString when a widget is built or updated. Several are chosen by mode
 * at run time: applyMode picks the title, the Enter hint and the mode entry, and ClearCaption
 * shows only in classic mode. The key names in parentheses match the shortcuts FormKeyDown
 * handles, so a shortcut changed there needs its text changed here. BackgroundHint goes on the
 * background panel, and F1 or the menu's help entry passes its long part to ShowHelp.
 */
#pragma once
// French texts of the calculator window, exactly as the window shows them.

namespace CalcUiTexts {
// Titles.
inline constexpr char16_t TitleRpn[] = u"Calculatrice RPN";
// applyMode sets one of the two titles as the window title: the RPN one when the engine is in RPN
// mode, this one otherwise.
inline constexpr char16_t TitleClassic[] = u"Calculatrice Classique";

// Displays and their labels.
inline constexpr char16_t YHint[] = u"1er terme de l'opération à effectuer";
// The Ctrl+C named here copies the display text of X, and only when X is not 0.
inline constexpr char16_t XHint[] = u"Résultat ou 2ème terme de l'opération à effectuer ( CTRL + "
                                    u"C pour copier dans le presse-papier )";
// Hint of Chp_M, the memory display.
inline constexpr char16_t MHint[] = u"Contenu de mémoire";
// Hint of the decimals spin box, whose range runs from 0 to the engine's maximum decimals.
inline constexpr char16_t FixHint[] = u"Nombre maximum de décimales affichées";
// Label of the decimals spin box, shown only in classic mode.
inline constexpr char16_t FixLabel[] = u"Décims";
inline constexpr char16_t RegistersTitle[] = u"Registres";
// Joined under RegistersTitle by a newline to make the register panel's title.
inline constexpr char16_t RegistersSubtitle[] = u"Pile opérationnelle X Y Z T";

// Button captions.
inline constexpr char16_t EnterCaption[] = u"Entrée";
// Caption of the clear key in classic mode; in RPN mode the key carries an icon instead.
inline constexpr char16_t ClearCaption[] = u"Clear";
// Caption of the bar's mode button; its hint is the text of the mode menu entry.
inline constexpr char16_t ModeCaption[] = u"Mode";
inline constexpr char16_t ToNoteCaption[] = u"Copier";

// Button hints.
inline constexpr char16_t PlusHint[] = u"Addition Y + X";
inline constexpr char16_t MinusHint[] = u"Soustraction Y - X";
inline constexpr char16_t MultHint[] = u"Multiplication Y x X";
inline constexpr char16_t DivHint[] = u"Division Y / X";
inline constexpr char16_t PerHint[] = u"X pourcent de Y";
// applyMode gives Nbt_Enter this hint in RPN mode and EnterHintClassic otherwise.
inline constexpr char16_t EnterHintRpn[] =
    u"Termine la saisie du nombre et introduit celle du nombre suivant";
inline constexpr char16_t EnterHintClassic[] =
    u"Termine l'opération en cours et en affiche le résultat";
inline constexpr char16_t PmHint[] = u"Inverse le signe de la valeur affichée dans X";
// Suppr, the Delete key, presses clx; with CTRL it presses clear, as ClearAllHint says.
inline constexpr char16_t ClxHint[] = u"Effacer le contenu de X ( Suppr )";
inline constexpr char16_t ClearAllHint[] = u"Réinitialiser la calculette ( CTRL + Suppr ) Vide "
                                           u"base de registres et la pile opérationnelle";
inline constexpr char16_t BsHint[] = u"Effacement arrière";
inline constexpr char16_t IntHint[] = u"Effacer les décimales";
inline constexpr char16_t FrcHint[] = u"Effacer la partie entière";
inline constexpr char16_t RndHint[] = u"Arrondi monétaire ( 2 chiffres après la virgule )";
inline constexpr char16_t MPlusHint[] = u"Ajouter X à la valeur contenue dans la mémoire";
inline constexpr char16_t MMinusHint[] = u"Retirer X de la valeur contenue dans la mémoire";
inline constexpr char16_t MRHint[] = u"Affecter la valeur contenue de la mémoire à X";
inline constexpr char16_t MCHint[] = u"Remettre la mémoire à \"0\"";
// Ctrl+X also swaps X and Y, but only in RPN mode.
inline constexpr char16_t XyHint[] = u"Echanger les contenus de X et Y";
inline constexpr char16_t InvHint[] = u"Inverse de X";
inline constexpr char16_t X2Hint[] = u"Carré de X";
inline constexpr char16_t X3Hint[] = u"X Puissance 3";
inline constexpr char16_t SqrtHint[] = u"Extraire la racine carrée de X";
inline constexpr char16_t FactHint[] = u"Factorielle de X";
inline constexpr char16_t PowHint[] = u"Y Puissance X";
inline constexpr char16_t MoyHint[] = u"Moyenne de Y et X";
inline constexpr char16_t ModHint[] = u"Y Modulo X  ( Reste de la division entière Y DIV X )";
inline constexpr char16_t DivEHint[] = u"Division entière  Y DIV  X";
// The arrow keys roll the stack only in RPN mode; in classic mode they are taken and do nothing.
inline constexpr char16_t RotHHint[] =
    u"Rotation de la pile opérationnelle vers le haut ( Flèche Haut )";
inline constexpr char16_t RotBHint[] =
    u"Rotation de la pile opérationnelle vers le bas  ( Flèche Bas )";
// F3 acts only in RPN mode, the only mode in which this button shows.
inline constexpr char16_t ShowStackHint[] = u"Afficher / Masquer la base de registres ( F3 )";
// Nbt_LastX carries this hint; it is enabled only while the engine reports LastXEnabled.
inline constexpr char16_t LastXHint[] = u"Rappel de la valeur affichée dans X avant la dernière "
                                        u"fonction de calcul exécutée";
// Followed by the text of pi and PiHintEnd.
inline constexpr char16_t PiHintStart[] = u"Pi ( ";
// createButtons joins PiHintStart, pi as formatted by FormatCalcNumber, and PiHintEnd to make
// Nbt_Pi's hint.
inline constexpr char16_t PiHintEnd[] = u" )";
// Ctrl+N does the same as the Copier button; once the text is inserted, the calculator hides.
inline constexpr char16_t ToNoteHint[] =
    u"Copie le résultat dans la note en cours ( CTRL + N ).Ce nombre remplace le texte "
    u"sélectionné ou est inséré à la position du curseur";
// Used by Nbt_Exit; Dxb_Close uses CloseItem, which has the same text.
inline constexpr char16_t ExitHint[] = u"Fermer la calculatrice ( ESC )";
inline constexpr char16_t MenuHint[] = u"Affichage, paramétrage et aide de la calculatrice";

// The pop-up menu.
inline constexpr char16_t ModeToRpn[] = u"Utiliser la calculatrice en mode RPN";
// applyMode shows the entry for the other mode: ModeToClassic while in RPN mode, ModeToRpn in
// classic mode.
inline constexpr char16_t ModeToClassic[] = u"Utiliser la calculatrice en mode classique";
inline constexpr char16_t ShowStackItem[] =
    u"Afficher / Masquer les registres de la calculatrice ( F3 )";
// F1 and this entry both call Dxb_HClick, which does nothing while ShowHelp is unset.
inline constexpr char16_t HelpItem[] = u"Mini aide de prise en main ( F1 )";
// Ctrl+T toggles this checkable entry, so the key and the menu stay in step.
inline constexpr char16_t TransItem[] = u"Calculatrice transparente ( CTRL + T )";
inline constexpr char16_t CloseItem[] = u"Fermer la calculatrice ( ESC )";

// Copy into the note without a note on screen.
inline constexpr char16_t NoNoteShown[] = u"Copie impossible...\nIl n'y a pas de note affichée à "
                                          u"l'écran !";

// The hint of the background panel: its long part is the mini help.
inline constexpr char16_t BackgroundHint[] =
    u"Calculatrice RPN ( notation polonaise inverse )|[B]Calculatrice classique ou RPN[] ( "
    u"notation polonaise inverse )\r\n\r\n[B]Les principaux boutons étant directement associées à "
    u"des touches du clavier, la calculatrice peut être utilisée depuis le clavier.\r\n\r\nCTRL + "
    u"C[] copie le contenu de \" X \"  dans le presse-papier.\r\n[B]CTRL + T[] Bascule entre "
    u"calculatrice transparente ou pas\r\n[B]ESC[]  Fermer la calculatrice\r\n\r\nLe bouton "
    u"\"mode\" permet de basculer entre  les modes \"Clasique\" ou \"RPN\"\r\nPour une rapide "
    u"prise en main du mode RPN prenez le temps de lire le manuel\r\n\r\nLorsque elle est réduite "
    u"la calculatrice reste accessible depuis son icône à droite de la barre des tâches";
} // namespace CalcUiTexts
