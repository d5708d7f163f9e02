#pragma once
// TFrm_Main, the main window: the notebook list and the chapter/note tree of the open notebook
// on the left, the note in a rich-text editor on the right, menus, tool bars, status bar and
// tray icon. One class, its implementation split by concern:
//   Main_Frm.cpp        creation, close request, close
//   Main_Startup.cpp    the start steps run at the first show
//   Main_Layout.cpp     the widgets, menus and bars
//   Main_Status.cpp     keys, status bar, tray, application focus, context help, colours
//   Main_Options.cpp    the option switches and the menus' opening rules
//   Main_Notebooks.cpp  the notebook list, opening and switching notebooks
//   Main_NotebookCommands.cpp  the notebook management dialog and its effects on the window
//   Main_Chapters.cpp   the chapter/note tree and its buttons
//   Main_Commands.cpp   which commands are offered (RefreshCommands)
//   Main_Editor.cpp     loading, saving and exporting the shown note, the editor's bar
//   Main_Tools.cpp      the "Outils" menu: the calculator
//   Main_DeskTools.cpp  the post-it and the clipboard history
//   Main_Search.cpp     the search in notes: its command and the opening of a result
//   Main_Format.cpp     formatting the shown note: its bar, context menu and keys
//   Main_MenuKeys.cpp   Alt+letter on the menus, F10
//   Main_Protection.cpp the password and the protection switches
//   Main_Backup.cpp     the backup and restore commands
//   Main_Import.cpp     pictures and text files brought into the shown note
#include "ChapterTable.h"
#include "MdpCode.h"
#include "MdpScope.h"
#include "MemTable.h"
#include "NotePrint.h"
#include "NoteStamp.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QSystemTrayIcon;
class QToolBar;
class QToolButton;
class TNoteEditor;
class TFrm_Help;
class TFrm_Rech;
class TInstanceServer;
class TLuSizePanel;
class TLuThreadTimer;
class TPanelSplitter;
class TLuToolBox;
class TMainStatusBar;
class TPanelLu;
class TdxDBGridLu;
class TFrm_Calc;
class TFrm_Postit;
class TFrm_Clip;
enum class TCalcToNote;
class TrRuler;
class QFontComboBox;
class QKeyEvent;
class QSpinBox;
class TFrm_NoteFind;
class TLuColorPicker;
class TRtfEditFunctions;
struct TEditorCaretState;
struct TStoreResult;
struct TSearchHit;
struct TSearchOptions;
struct TLuNode;
struct TMdpContext;
struct TMdpAsk;
struct TProtectResult;
enum class TMdpAction;
class TPrintRun;
class TNotebookWatch;

class TFrm_Main : public QMainWindow {
    Q_OBJECT

public:
    explicit TFrm_Main(QWidget* parent = nullptr); // FormCreate
    ~TFrm_Main() override;

    // 1 once start-up is complete; 0 while the window starts, closes or rebuilds its tables:
    // every handler does nothing meanwhile.
    int Tag = 0;
    // Set by long operations that must not be interrupted by closing the window.
    bool Busy = false;

    // Tables.
    TLuMemTable Memd_LB; // notebook list
    TLuMemTable Memd_BK; // chapter/note table of the open notebook

    // Open notebook and shown note.
    QString CurrentNotebook;
    QString NotebookDir;
    QString OrderFile;
    QString CurrentNoteFile;
    QString CurrentChapter;
    bool NotebookProtected = false;
    bool NotebookHasCry = false;
    bool ChapterHasCry = false;
    int ChapterCount = 0;
    // Settings read at start-up.
    TNoteKey DefNote;
    QString DefBase;

    // Password and how long it stays valid.
    TMdpCode MdpCode;
    TMdpScope MdpScope;

    TLuToolBox* ToolBox = nullptr;

    // --- components --------------------------------------------------------------------
    QMenuBar* Main = nullptr;
    QMenu* Dxb_Files = nullptr;
    QMenu* Dxb_Param = nullptr;
    QMenu* dxBarSubItem2 = nullptr;
    QLabel* Dxb_Base = nullptr;
    QAction* Dxb_StartEnd = nullptr;
    QAction* Dxb_Extend = nullptr;
    QAction* Dxb_Minimize = nullptr;
    QAction* Dxb_Exit = nullptr;
    QAction* Dxb_Bulles = nullptr;
    QAction* Dxb_TopMost = nullptr;
    QAction* Dxb_Desktop = nullptr;
    QAction* Dxb_StartW = nullptr;
    QAction* Dxb_Multi = nullptr;
    QAction* Dxb_HelpBase = nullptr;
    QAction* Dxb_Manual = nullptr;
    QAction* Dxb_ShowPlumo = nullptr;
    QAction* Dxb_Kit = nullptr;
    QAction* Dxb_Prot = nullptr;
    QAction* Dxb_Save = nullptr;
    QAction* Dxb_Base2 = nullptr;
    QAction* Dxb_Page = nullptr;
    QMenu* Pop_NoBtn2 = nullptr;
    QMenu* Pop_Tray = nullptr;

    QToolBar* Mnu_Pg = nullptr;
    TLuSizePanel* Pan_Bk = nullptr;
    QMenuBar* Mnu_bk = nullptr;
    TLuSizePanel* Pan_List = nullptr;
    TdxDBGridLu* Dbg_LB = nullptr;
    QWidget* Pan_BG = nullptr;
    TdxDBGridLu* Dbg_Bk = nullptr;
    QWidget* Pan_BtnDBG = nullptr;
    QToolButton* Nbt_ShowRowFooter = nullptr;
    QToolButton* Nbt_Collapse = nullptr;
    QToolButton* Nbt_Expand = nullptr;
    QToolButton* Nbt_Ordre = nullptr;

    TPanelLu* Pan_Base = nullptr;
    QLabel* Lab_BaseProt = nullptr;
    QLabel* Lab_Intro = nullptr;
    QLabel* Lab_Vide = nullptr;
    TPanelLu* Pan_Text = nullptr;
    QToolBar* Tb_Rtf = nullptr;
    QToolButton* Nbt_Undo = nullptr;
    QToolButton* Nbt_Redo = nullptr;
    QToolButton* Nbt_CtrlSave = nullptr;
    TrRuler* rruler1 = nullptr;
    TNoteEditor* Chp_Rtf = nullptr;
    QWidget* Pan_Work = nullptr;
    TNoteEditor* Chp_Work = nullptr;

    TMainStatusBar* Stb_1 = nullptr;
    QSystemTrayIcon* Tray_Main = nullptr;
    TFrm_Help* FormHelp1 = nullptr;

    TLuThreadTimer* Tmr_UR = nullptr;
    TLuThreadTimer* Tmr_StartHint = nullptr;

    // --- life cycle (Main_Frm.cpp) ------------------------------------------------------
    // The close request: false while busy; otherwise stops the timers, writes the note, the
    // settings and the order file.
    bool FormCloseQuery();
    void FormClose();
    void Dxb_ExitClick();
    // The system or the session ends the program: what a close writes is written and nothing
    // is asked, since no one may be there to answer. The caller then leaves the event loop.
    void EndSession();
    void Dxb_KitClick();
    // The local server of the single-instance rule (its requests restore this window).
    void SetInstanceServer(TInstanceServer* server);
    void ActivateFromOtherInstance();

    // --- keys, status, tray, focus (Main_Status.cpp) ---------------------------------------
    // Window-wide keys, before the focused control; true when the key was used.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void ShowContextHelp();
    void ShowHelpText(const QString& longHint);
    void Tray_MainLButtonDown();
    void Dxb_MinimizeClick() { Tray_MainLButtonDown(); }
    void Dxb_ShowPlumoClick() { Tray_MainLButtonDown(); }
    void Tray_MainMinimizeApp();
    void Tray_MainRestoreApp();
    void Tmr_StartHintTimer();
    bool InTray() const { return inTray_; }
    void App_MainActivate();
    void App_MainDeactivate();
    void Skn_MainAfterSkinForm();
    void Pan_TextResized();
    void Pop_NoBtnPopup();
    void Pan_ListHelpClick() { Pop_NoBtnPopup(); }
    // Text of status panel 4 and its width.
    void SetCaretPanel(const QString& text, int width);
    QString StatusHintText() const;

    // --- options and menus (Main_Options.cpp) ---------------------------------------------
    void Dxb_MultiClick();
    void Dxb_StartWClick();
    void Dxb_DesktopClick();
    void Dxb_StartEndClick();
    void Dxb_TopMostClick();
    void Dxb_BullesClick();
    void Dxb_ParamPopup();
    void Dxb_FilesPopup();
    void dxBarSubItem2Popup();
    void Dxb_ManualClick();
    void Dxb_HelpBaseClick();

    // --- notebooks (Main_Notebooks.cpp) ---------------------------------------------------
    int LoadNotebookList(const QString& name);
    void ReloadNotebookList(const QString& name);
    void Dbg_LBChangeNodeEx();
    void Dbg_LBDblClick();
    // Opens the notebook of the focused list row, after the password when it is protected.
    void SwitchNotebook();
    void OpenNotebook(bool keepPosition, QString chapter = QString(), int rowOffset = 0,
                      QString ext = QString(), QString page = QString());
    void CloseNotebookView();
    // The open notebook's name in the menu bar and in the tool bar.
    void ShowNotebookName(const QString& name);
    void Dxb_ProtClick();
    void Dxb_ExtendClick();
    // The focused notebook row; -1 when none.
    int FocusedNotebookRow() const;
    bool FocusedNotebookProtected() const;
    // `AskMdp` of the main window: the password dialog, and the scope it leaves.
    bool AskMdp(const QString& message, int mode);

    // --- tree (Main_Chapters.cpp) ---------------------------------------------------------
    void LoadChapterTable();
    void PositionOnStartNote();
    int CountChapters() const;
    bool ChapterHasProtected() const;
    void AskFirstChapter();
    // Path of the note file of the current record; empty when none.
    QString NoteFilePath() const;
    // The focused record as the tree names it (a chapter row: its first note).
    TNoteKey FocusedNoteKey() const;
    bool FocusedIsNote() const;
    bool TreeHasRows() const;
    void SetChapterOrder(bool descending);
    void Dbg_BkChangeNodeEx();
    void Dbg_BkClick();
    void Dbg_BkExpandedOrCollapsed();
    void Nbt_ExpandClick();
    void Nbt_CollapseClick();
    void Nbt_ShowRowFooterClick();
    void Nbt_OrdreClick();

    // --- commands (Main_Commands.cpp) -------------------------------------------------------
    void RefreshCommands();

    // --- editor (Main_Editor.cpp) -----------------------------------------------------------
    void SaveCurrentNote();
    // After a failed write-back of the shown note: focuses its row again and says so, so that
    // nothing typed is lost; false when there is nothing to hold.
    bool HoldUnsavedNote();
    // Logs an exception caught around a command and tells the user (not while the session
    // ends); What is its message, null when unknown.
    void ReportUnexpected(const char* what);
    // What the start could not do: settings not written, rescued notes waiting.
    void ShowStartWarnings();
    // Tells the user that File could not be written (or removed).
    void WarnFileNotWritten(const QString& file);
    void ClearEditor();
    void LoadSelectedNote(bool noPrompt = false);
    void Tmr_URTimer();
    void Nbt_CtrlSaveClick();
    void Nbt_UndoClick() { stepHistory(false); }
    void Nbt_RedoClick() { stepHistory(true); }
    void Dxb_SaveClick();
    void Chp_RtfSelectionChange();
    void Chp_RtfEnter();
    bool EditorModified() const;
    // The note of the current table record, in protected form when its extension or the
    // notebook says so.
    bool NoteIsProtected(const QString& path) const;

    // --- notebook management (Main_NotebookCommands.cpp) ---------------------------------
    QAction* Dxb_NewBase = nullptr;
    // F4, the menu item and the list's keys Insert, Delete, F2: the management dialog.
    void Dxb_NewBaseClick();
    // The same dialog as a notebook picker: Title shown, Ok reads "Déplacer vers...". True and
    // Name = the chosen notebook when the user confirmed.
    bool PickNotebook(const QString& title, QString& name);
    // --- chapter and note commands (Main_ChapterCommands.cpp, Main_NoteCommands.cpp) ------
    QMenu* Dxb_GesBk = nullptr; // "Chapitres"
    QMenu* Dxb_GesPg = nullptr; // "Notes"
    QMenu* Pop_Chap = nullptr;
    QMenu* Pop_Pg = nullptr;
    QAction* Dxb_NewBK = nullptr;
    QAction* Dxb_RenameBook = nullptr;
    QAction* Dxb_DelBook = nullptr;
    QAction* Dxb_MoveToBK = nullptr;
    QAction* Dxb_NotesUp = nullptr;
    QAction* Dxb_NotesDown = nullptr;
    QAction* Dxb_NewPage = nullptr;
    QAction* Dxb_INSPg = nullptr;
    QAction* Dxb_RenamePage = nullptr;
    QAction* Dxb_ToNewBk = nullptr;
    QAction* Dxb_NoteToBk = nullptr;
    QAction* Dxb_DelPage = nullptr;
    QAction* Dxb_Repare = nullptr;
    QMenu* Dxb_Sauvegardes = nullptr;
    QToolButton* Nbt_NHaut = nullptr;
    QToolButton* Nbt_NBas = nullptr;
    void createStoreCommands();
    void RefreshStoreCommands();
    // Keys of the tree; true when the key was used.
    bool Dbg_BkKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void Dbg_BkDblClick();
    void Pop_BKPopup(const QPoint& pos);
    void Dxb_NewBKClick();
    void Dxb_RenameBookClick();
    void Dxb_DelBookClick();
    void Dxb_NewPageClick();
    void Dxb_INSPgClick();
    void Dxb_RenamePageClick();
    void Dxb_DelPageClick();
    void Dxb_ToNewBkClick();
    void Dxb_NoteToBkClick();
    void Nbt_NHautClick();
    void Nbt_NBasClick();
    void Dxb_NotesUpClick();
    void Dxb_NotesDownClick();
    void Dxb_RepareClick();
    // Dragging a note in the tree (Main_TreeDrag.cpp): the note being moved, the notebook a
    // chapter was dropped on.
    TNoteKey DragSourceRow;
    QString DroppedNotebook;
    TLuThreadTimer* Tmr_Scroll = nullptr;
    void createTreeDrag();
    // Tree viewport mouse events while a drag may start or runs; true when used.
    bool Dbg_BkMouse(QEvent* event);
    void Dbg_BkDragOver(const QPoint& viewportPos);
    void Dbg_BkDragDrop(const QPoint& viewportPos);
    void Dbg_BkEndDrag();
    void Tmr_ScrollTimer();
    // The chapter of the focused row moved to DroppedNotebook (a drop on the notebook list).
    void Dxb_MoveToBKClick();
    // The key of a tree row; a chapter row gives its chapter only.
    TNoteKey NodeKey(const TLuNode& node) const;

    // Writes the shown note back and forgets its path before its file is renamed, moved or
    // removed; false (and the note held on screen) when it could not be written.
    bool ReleaseShownNote();
    // Reloads the tree on what the operation names and shows the selected note; a failure
    // only reloads the note and says why.
    void ApplyStoreResult(const TStoreResult& result);
    // The rich text of a file chosen to start a new note, read through the hidden editor;
    // empty without a file.
    QByteArray SourceContent(const QString& file);
    // The empty-notebook question; Yes runs the new-chapter command.
    void AskNewChapterWhenEmpty();

    // --- tools (Main_Tools.cpp) -----------------------------------------------------------
    QMenu* Dxb_Tools = nullptr; // "Outils"
    QAction* Dxb_Calc = nullptr;
    TFrm_Calc* Frm_Calc = nullptr; // created on first use, hidden when closed
    void createToolCommands();
    // Alt+K and the other keys of the tools; true when the key was used.
    bool ToolsKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void Dxb_CalcClick();
    // The calculator's copy into the shown note.
    TCalcToNote CalcToNote(const QString& text);
    // --- post-it and clipboard history (Main_DeskTools.cpp) ----------------------------
    QAction* Dxb_Postit = nullptr;
    QAction* Dxb_CopyToPostit = nullptr;
    TFrm_Postit* Frm_Postit = nullptr; // created on first use, hidden when closed
    QAction* Dxb_Clip = nullptr;
    TFrm_Clip* Frm_Clip = nullptr; // created hidden with the window; records once started
    void Dxb_ClipClick();
    void createDeskCommands();
    void RefreshDeskCommands();
    void Dxb_PostitClick();
    void Dxb_CopyToPostitClick();
    // F6: the copy when a note is on screen; true when the key was used.
    bool Dxb_CopyToPostitKey();
    // Writes a changed post-it; false when it could not be written.
    bool SavePostit();
    // Closes and frees the desk tools at the close of the window.
    void CloseDeskTools();
    // The visible desk tools above the other windows again (the window comes back).
    void RaiseDeskTools();
    // --- search in notes (Main_Search.cpp) ------------------------------------------------
    QAction* Dxb_RechBk = nullptr;
    TFrm_Rech* Frm_Rech = nullptr; // created once, only hidden when closed
    void createSearchCommands();
    void RefreshSearchCommands();
    // F3, the chapter menus and the note bar: the search dialog.
    void Dxb_RechBkClick();
    // Shows the note of a result with its first occurrence selected; false when the note is
    // no longer where it was found.
    bool OpenSearchResult(const TSearchHit& hit, const TSearchOptions& options);
    // Selects the first occurrence in the shown note.
    void SelectOccurrence(const TSearchOptions& options);
    // --- formatting of the note (Main_Format.cpp) ----------------------------------------
    // One action per command, shared by the bar Tb_Rtf, the menu Pop_RTf and the keys.
    QAction* Act_Bold = nullptr;
    QAction* Act_Italic = nullptr;
    QAction* Act_UnderLine = nullptr;
    QAction* Act_StrikeOut = nullptr;
    QAction* Act_Font = nullptr;
    QAction* Act_Bullet = nullptr;
    QAction* Act_Left = nullptr;
    QAction* Act_Center = nullptr;
    QAction* Act_Right = nullptr;
    QAction* Act_Rech = nullptr;
    QAction* Act_Replace = nullptr;
    QAction* Act_Surligner = nullptr;
    QAction* Act_Gomme = nullptr;
    QAction* Act_Retrait = nullptr;
    QToolButton* Nbt_Bold = nullptr;
    QToolButton* Nbt_Italic = nullptr;
    QToolButton* Nbt_UnderLine = nullptr;
    QToolButton* Nbt_StrikeOut = nullptr;
    QToolButton* Nbt_Font = nullptr;
    QToolButton* Nbt_Bullet = nullptr;
    QToolButton* Nbt_Left = nullptr;
    QToolButton* Nbt_Center = nullptr;
    QToolButton* Nbt_Right = nullptr;
    QToolButton* Nbt_Rech = nullptr;
    QToolButton* Nbt_Replace = nullptr;
    QToolButton* Nbt_Surligner = nullptr;
    QToolButton* JvSpeedButton1 = nullptr;
    QToolButton* Nbt_Retrait = nullptr;
    QToolBar* Tb_RtfFont = nullptr; // the second row of Tb_Rtf
    QFontComboBox* Chp_Font = nullptr;
    TLuColorPicker* Chp_Color = nullptr;
    QSpinBox* Chp_Size = nullptr;
    TLuColorPicker* Chp_BGColor = nullptr;
    // The keys and the context menu Pop_RTf with its items Dxb_Rtf..., shared with the post-it.
    TRtfEditFunctions* RtfEdit = nullptr;
    QMenu* Pop_RTf = nullptr;
    TFrm_NoteFind* Frm_NoteFind = nullptr;
    void createFormatBar();
    // Alt+letter on each menu of the menu bars and F10 (Main_MenuKeys.cpp), once all exist.
    void applyMenuKeys();
    // The bar's font, size, colour, style and alignment at the caret (from Tmr_URTimer).
    void RefreshFormatBar(const TEditorCaretState& s);
    // Keys of the editor before it sees them; true when the key was used.
    bool Chp_RtfKeyDown(QKeyEvent* event);
    void Pop_RTfPopup(const QPoint& pos);
    void Nbt_BoldClick();
    void Nbt_ItalicClick();
    void Nbt_UnderLineClick();
    void Nbt_StrikeOutClick();
    void Nbt_FontClick();
    void Chp_FontCloseUp();
    void Chp_SizeChange();
    void Chp_ColorSelectColor();
    void Nbt_BulletClick();
    void Nbt_LeftClick();
    void Nbt_CenterClick();
    void Nbt_RightClick();
    void Nbt_RechClick();
    void Nbt_ReplaceClick();
    void Nbt_SurlignerClick();
    void JvSpeedButton1Click();
    void Nbt_RetraitClick();
    // --- password and protection (Main_Protection.cpp) ---------------------------------
    QAction* Dxb_Mdp = nullptr;
    QAction* Dxb_Crypt = nullptr;
    QAction* Dxb_MdpChap = nullptr;
    QAction* Dxb_UnMdpChap = nullptr;
    QAction* Dxb_SetBookProt = nullptr;
    void createProtectionCommands();
    void RefreshProtectionCommands();
    // The one entry point of every guarded action: asks the password, or the confirmation
    // that replaces it, as the action and the current scope require; false when refused.
    bool Authorise(TMdpAction action, const TMdpContext& context);
    bool Authorise(TMdpAction action, const TMdpContext& context, const TMdpAsk& ask);
    // Printing every note of the open notebook (Authorise filled in from the window).
    bool AskMdpPrintNotebook();
    // A notebook is open and shown (not only its password given).
    bool OpenNotebookShown() const;
    // After a protection switch: the shown note's file may have taken its other form (the
    // editor writes there next); the chapter and the protected-note marks follow R.
    void FollowSwitchedNotes(const TProtectResult& r);
    void Dxb_MdpClick();
    void Dxb_GesPgPopup();
    void Dxb_CryptClick();
    void Dxb_MdpChapClick();
    void Dxb_UnMdpChapClick();
    void SwitchChapterNotes(bool on);
    void Dxb_FilesProtPopup();
    void Dxb_SetBookProtClick();
    // --- backup and restore (Main_Backup.cpp) ------------------------------------------
    QAction* Dxb_Zip = nullptr;
    QAction* Dxb_SaveBase = nullptr;
    QAction* Dxb_RestoBase = nullptr;
    QAction* Dxb_RestoProprioBk = nullptr;
    void createBackupCommands();
    void RefreshBackupCommands();
    void Dxb_ZipClick();
    void Dxb_SaveBaseClick();
    void Dxb_RestoBaseClick();
    void Dxb_RestoProprioBkClick();
    // Asks the archive's name and writes the backup of the open notebook (Kind its name) or
    // of the base ("base"), behind the progress window.
    void BackupTo(const QString& kind);
    // Extracts the archive behind the progress window, then shows what it restored.
    void RestoreArchiveFile(const QString& path, int type);

    // --- printing (Main_Print.cpp) --------------------------------------------------------
    QAction* Dxb_PrintPg = nullptr;
    QAction* Dxb_PrintBook = nullptr;
    TPrintOptions PrintOptions; // section `PRINT`, read at start-up
    void createPrintCommands();
    void RefreshPrintCommands();
    void Dxb_PrintPgClick();
    void Dxb_PrintBookClick();
    // The print dialog, then the PDF file when the PDF entry was chosen; false when cancelled.
    bool AskPrintTarget(bool notebook, const QString& name, QString& printer, QString& pdfFile);
    // Reads a note file into Chp_Work and prints it; false when it was not printed.
    bool PrintNoteFile(TPrintRun& run, const QString& file);
    // Ends the run and tells what went wrong, or what an interruption left.
    void ReportPrintEnd(TPrintRun& run, bool interrupted);
    // Every note file of the open notebook in the tree's order.
    QStringList NotesInTreeOrder() const;
    // --- About box, archived notebooks, backup folder (Main_Archives.cpp) ----------------
    QAction* Dxb_About = nullptr;
    QAction* Dxb_Desarch = nullptr;
    QAction* Dxb_SaveDir = nullptr;
    void createArchiveCommands();
    void Dxb_AboutClick();
    // The menu "Sauvegarde && Restauration" shows the archives' item only while one exists.
    void Dxb_SauvegardesPopup();
    void Dxb_DesarchClick();
    void Dxb_SaveDirClick();
    // --- changes made by other programs (Main_Watch.cpp) --------------------------------
    TNotebookWatch* Watch_Bk = nullptr; // the open notebook's folders, created on first use
    TFileStamp ShownNoteStamp;          // the shown note's file as read or last written
    TFileStamp OrderFileStamp;          // the order file as the table was read from it
    // Watches the notebook the table was just loaded from (none when no notebook is open).
    void WatchOpenNotebook();
    // The watch's signal, coalesced: postponed while a command runs.
    void Watch_BkChanged();
    // Brings the shown note and the tree up to date with the disk.
    void CatchUpOutsideChanges();
    // Called between the catch-up's walk of the note files and its synchronisation (tests
    // land a change there).
    std::function<void()> CatchUpWalked;
    // Before a write-back: true when the typing may go to CurrentNoteFile (which follows the
    // note into its other form or another chapter); false when the file was changed by
    // another program and the typing went to a conflict note instead (or stays on screen).
    bool ShownNoteWritable();
    // Keeps the typing as a conflict note beside the shown one and says so; false (typing
    // kept on screen, modified) when it could not be written.
    bool KeepTypingAsConflict();
    // Reads the shown note again, caret and scroll kept as far as the new text allows.
    void ReloadShownNoteInPlace();
    // The table written back at close, unless another program changed the order file since
    // it was read: that file is reconciled with the note files instead.
    bool WriteOrderFileAtClose();

    // --- pictures and text import (Main_Import.cpp) --------------------------------------
    QAction* Act_AddImg = nullptr; // the bar's button Nbt_AddImg
    QToolButton* Nbt_AddImg = nullptr;
    QAction* Dxb_AddImage = nullptr; // the editor's menu
    QAction* Dxb_AddText = nullptr;  // menu "Notes" and the note bar
    QAction* Dxb_AddText2 = nullptr; // the editor's menu
    void createImportCommands();
    void RefreshImportCommands();
    // A picture file chosen with the image chooser, at the caret (over the selection).
    void Nbt_AddImgClick();
    // A text or rich-text file replacing the note's content or added after it.
    void Dxb_AddTextClick();
    // --- Finish: splitters, empty-tree label, insert key (Main_Finish.cpp) ----------------
    TPanelSplitter* Spl_Bk = nullptr;   // sets the width of the chapter panel
    TPanelSplitter* Spl_List = nullptr; // sets the height of the notebook list
    void createSplitters();
    // A first start opens large on the screen's free area, centred; a stored placement
    // replaces it.
    void PlaceOnScreen();
    // A window larger than its screen's free area shrinks to it (down to its minimum size).
    void FitOnScreen();
    // Until the user sets its width, the chapter panel widens to show the open notebook's
    // chapter names whole, never below its default width and within a share of the window.
    // True when the width changed.
    bool FitChapterPanel();
    // The label in place of an empty tree says why it is empty.
    void RefreshEmptyLabel();
    bool FinishKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void KeepFocusedRowInView();
    // A backup archive opened with the program (a double click on a .hzp file): the restore
    // dialog, on that archive alone.
    void OfferRestoreOf(const QString& archive);
    // --- Hand-over from a later start (Main_HandOver.cpp) ------------------------------------
    // An archive a later start was given: the window comes forward and offers it for restore
    // as soon as it is free (started, not busy, no dialog open).
    void OfferHandedArchive(const QString& archive);
    // --- Skins (Main_Skin.cpp) ---------------------------------------------------------------
    QAction* dxBarButton1 = nullptr;
    void createSkinCommands();
    // Saves the note, closes the visible desk tools, lets the user choose a skin, applies
    // it, and shows the desk tools again.
    void dxBarButton1Click();
    // Applies the skin file to every window and derives the colours; an unusable file
    // leaves the look as it is and says why. False then.
    bool ApplySkin(const QString& file);
    // --- start-up (Main_Startup.cpp) ----------------------------------------------------
    // The first show runs the start steps before the window is drawn, so that its first
    // frame is already final; the questions of the start come once it is on screen.
    void setVisible(bool visible) override;
    void ShowStartState();
    void FinishStartup();
    // The note panel's first resize comes from the start's own layout, for the size the start
    // placed the tree for: true (once) when the panel still has that size.
    bool KeepStartPlacement();
    bool startShown_ = false;
    QSize startTextSize_;

signals:
    // The start-up has run: the first note is shown and the start questions are answered.
    void StartupFinished();
    // A guarded action asks whether it may run (Authorise).
    void Authorising(TMdpAction action);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool hourglass_ = false;
    QAction* sepSave_ = nullptr; // separators of Mnu_Pg, shown with the items they part
    QAction* sepPage_ = nullptr;
    bool inTray_ = false;
    bool balloonShown_ = false; // the start-hint timer's Tag
    bool closing_ = false;
    bool closed_ = false;
    bool ending_ = false;              // EndSession: the close asks nothing
    bool startSettingsWritten_ = true; // the settings changes of the start reached the file
    QPointer<TInstanceServer> instanceServer_;
    QPoint dragStart_; // where the left button went down on a note row, else null
    QPoint dragPos_;   // the pointer's last place over the tree during a drag
    bool dragging_ = false;
    int listVisibleRows_ = 0;
    bool bkWidthKept_ = false; // the user set the chapter panel's width
    int bkDefault_ = 0;        // the chapter panel's default width
    int noteAreaMin_ = 0;      // what the designed window leaves beside the chapter panel

    void createLayout();
    void createMenus();
    void createLeftSide();
    void createNoteArea();
    void createTray();
    void createTimers();
    void createNotebookCommands();
    void applyStartupHints();
    void applySkinFile();
    QAction* newAction(const QString& name, const QString& caption,
                       void (TFrm_Main::*handler)() = nullptr);
    QMenu* newMenu(const QString& name, const QString& caption, void (TFrm_Main::*onPopup)());
    void stepHistory(bool forward);
};
