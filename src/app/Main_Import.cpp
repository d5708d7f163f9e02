// Outside content in the shown note: a picture at the caret (the note bar's button, the
// editor's menu) and the content of a text or rich-text file, replacing the note or after
// it (menu "Notes", the note bar, the editor's menu).
#include "DialogResponder.h"
#include "Dialogs.h"
#include "Import_Texts.h"
#include "Main_Frm.h"
#include "MdpScope.h"
#include "NoteEditor.h"
#include "NoteMerge.h"
#include "NotePicture.h"
#include "OpenImg_Frm.h"
#include "ProgramFolders.h"
#include "RtfEditFunctions.h"
#include "Settings.h"
#include "TextUtils.h"
#include "WindowUtils.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QStyle>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>

namespace T = ImportTexts;

namespace {
// Builds a QString from a UTF-16 text of the ImportTexts namespace, read up to its terminating
// zero; every caption, hint and message in this file goes through it.
QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

const QString PictureSection = QStringLiteral("Applicaation"); // spelled so in the settings
// The folder of the last picture chosen is kept under this section and key and becomes the start
// folder of the next image chooser.
const QString PictureKey = QStringLiteral("ImageFrom");
const QString TextSection = QStringLiteral("NewNote");
// The folder of the last text file read successfully, kept apart from the picture folder.
const QString TextKey = QStringLiteral("InitialDir");

// The choice of the text-file question, by button.
enum TImportChoice { icCancel = 0, icAppend = 1, icReplace = 2 };

// A framed landscape: the button of the picture insertion (16 x 16).
QIcon PictureIcon() {
    QPixmap pm(16, 16);
    // The pixmap starts fully transparent, so only the frame, hills and sun are drawn and the
    // corners stay clear.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(200, 230, 255));
    // Half-pixel coordinates put the 1-pixel pen on whole pixels: the frame runs from x 0.5 to
    // 15.5, so its lines fill columns 0 and 15 sharply despite antialiasing.
    p.drawRect(QRectF(0.5, 2.5, 15, 11));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 150, 60));
    p.drawPolygon(QPolygonF(
        {QPointF(1, 13), QPointF(6, 7), QPointF(10, 11), QPointF(12, 9), QPointF(15, 13)}));
    p.setBrush(QColor(250, 200, 0));
    p.drawEllipse(QPointF(11.5, 5.5), 1.8, 1.8);
    return QIcon(pm);
}

// `Opn_Text` in Folder; the file chosen, empty when cancelled. Scripted: a Text answer is
// the file.
QString AskTextFile(QWidget* owner, const QString& folder) {
    // A scripted answer takes the place of the file dialog, so a test can run the import without a
    // window opening.
    TDialogResponder& responder = TDialogResponder::Instance();
    TShownDialog shown;
    shown.Kind = QStringLiteral("Opn_Text");
    shown.Title = Text(T::OpenTextTitle);
    // The start folder goes into the shown dialog's text, where a script can read where the
    // question would open.
    shown.Text = folder;
    if (const auto answer = responder.Intercept(shown)) {
        // Only a Text answer carries a file name. Any other kind yields an empty string, which
        // records mrCancel and makes the caller stop.
        const QString file = answer->Kind == TAnswerKind::Text ? answer->Text : QString();
        responder.SetResult(file.isEmpty() ? mrCancel : mrOk, file);
        return file;
    }
    const QString file =
        QFileDialog::getOpenFileName(owner, shown.Title, folder, Text(T::OpenTextFilter));
    BringToFrontByHandle(owner);
    return file;
}
} // namespace

void TFrm_Main::createImportCommands() {
    // The bar button and the editor's menu item run the same handler through two separate actions;
    // RefreshImportCommands enables both by the same rule.
    Act_AddImg =
        newAction(QStringLiteral("Act_AddImg"), Text(T::AddImage), &TFrm_Main::Nbt_AddImgClick);
    Act_AddImg->setIcon(PictureIcon());
    Act_AddImg->setToolTip(Text(T::AddImgHint));
    // The button takes click, icon, hint and enabled state from Act_AddImg. NoFocus keeps a click
    // from taking focus from the editor.
    Nbt_AddImg = new QToolButton(Tb_Rtf);
    Nbt_AddImg->setObjectName(QStringLiteral("Nbt_AddImg"));
    Nbt_AddImg->setDefaultAction(Act_AddImg);
    Nbt_AddImg->setAutoRaise(true);
    Nbt_AddImg->setFocusPolicy(Qt::NoFocus);
    SetHintLu(Nbt_AddImg, Text(T::AddImgHint));
    Tb_Rtf->addWidget(Nbt_AddImg); // after the right-indent button
    Dxb_AddImage =
        newAction(QStringLiteral("Dxb_AddImage"), Text(T::AddImage), &TFrm_Main::Nbt_AddImgClick);

    Dxb_AddText =
        newAction(QStringLiteral("Dxb_AddText"), Text(T::AddText), &TFrm_Main::Dxb_AddTextClick);
    Dxb_AddText->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    // A second action for the editor's menu: it is shown together with Dxb_AddText but has its own
    // enabled rule.
    Dxb_AddText2 =
        newAction(QStringLiteral("Dxb_AddText2"), Text(T::AddText), &TFrm_Main::Dxb_AddTextClick);
    // The note bar: after the chapter's rename, before the new note.
    Mnu_Pg->insertAction(Dxb_NewPage, Dxb_AddText);
    // One action appears in both menus and the note bar, so enabling or hiding it changes every
    // place at once.
    for (QMenu* menu : {Dxb_GesPg, Pop_Pg}) {
        menu->addSeparator();
        menu->addAction(Dxb_AddText);
    }
    // The editor's menu: the text after the clipboard items, the picture before the link.
    Pop_RTf->insertAction(RtfEdit->Dxb_RtfClearLine, Dxb_AddText2);
    Pop_RTf->insertSeparator(RtfEdit->Dxb_RtfClearLine);
    Pop_RTf->insertAction(RtfEdit->Dxb_RtfInsObj, Dxb_AddImage);
}

void TFrm_Main::RefreshImportCommands() {
    // A notebook counts as open only when its name is set and differs from MdpOpenMarker.
    const bool open = !CurrentNotebook.isEmpty() && CurrentNotebook != MdpOpenMarker;
    const bool noteShown = !CurrentNoteFile.isEmpty();
    Dxb_AddText->setEnabled(noteShown);
    Dxb_AddText->setVisible(noteShown);
    // The editor's text item is visible with any shown note, yet enabled only when a notebook is
    // open and the tree has rows.
    Dxb_AddText2->setEnabled(open && TreeHasRows());
    Dxb_AddText2->setVisible(noteShown);
    Act_AddImg->setEnabled(noteShown);
    Dxb_AddImage->setEnabled(noteShown);
}

void TFrm_Main::Nbt_AddImgClick() {
    // Returns at once while Tag is 0, with no shown note, or with a read-only editor.
    // Dxb_AddTextClick opens with the same test.
    if (Tag == 0 || CurrentNoteFile.isEmpty() || Chp_Rtf->isReadOnly()) return;
    TOpenImgio io;
    io.StartDir = IniReadString(PictureSection, PictureKey);
    if (!ChooseImage(this, io)) return;
    const QString file = io.ResultFile;
    // The folder is stored before the picture is loaded, so a file that then fails to load still
    // becomes the next start folder.
    CheckSettingsWritten(
        this, IniWriteString(PictureSection, PictureKey, QFileInfo(file).absolutePath()));
    QString error;
    const QImage picture = LoadNotePicture(file, &error);
    // A null image means loading failed. The message names the file and the reason LoadNotePicture
    // gave, and the note stays unchanged.
    if (picture.isNull()) {
        MessageDlgLu(
            this,
            FormatParams(Text(T::PictureUnread), QVariantList{QFileInfo(file).fileName(), error}),
            dkWarning, mbOK, mrOk);
        return;
    }
    // Straight into the note: whatever the clipboard held before never takes its place.
    QTextCursor cursor = Chp_Rtf->textCursor();
    InsertPicture(cursor, picture);
    // The cursor that InsertPicture worked on is given back to the editor as its caret.
    Chp_Rtf->setTextCursor(cursor);
    // After the insertion, the same picture is also left on the clipboard.
    QApplication::clipboard()->setImage(picture);
    Chp_Rtf->setFocus();
}

void TFrm_Main::Dxb_AddTextClick() {
    if (Tag == 0 || CurrentNoteFile.isEmpty() || Chp_Rtf->isReadOnly()) return;
    // Without a stored folder, the question opens in the user's Documents folder.
    const QString folder =
        IniReadString(TextSection, TextKey, SpecialFolder(TSpecialFolder::Documents));
    const QString file = AskTextFile(this, folder);
    if (file.isEmpty()) return;
    // Chp_Work is a scratch editor. It is cleared before reading so no earlier content mixes in,
    // and the guard clears it again on every way out of this method.
    const auto clear = qScopeGuard([this] { Chp_Work->clear(); });
    Chp_Work->clear();
    QString error;
    if (!Chp_Work->ReadNote(file, &error)) {
        MessageDlgLu(
            this,
            FormatParams(Text(T::TextUnread), QVariantList{QFileInfo(file).fileName(), error}),
            dkWarning, mbOK, mrOk);
        return;
    }
    // Unlike the picture folder, this folder is stored only after a successful read.
    CheckSettingsWritten(this,
                         IniWriteString(TextSection, TextKey, QFileInfo(file).absolutePath()));
    // Any answer other than icReplace or icAppend, icCancel included, reaches the final return and
    // leaves the note untouched.
    const int choice =
        ChoiceDlg(this, Text(T::ImportChoice), dkConfirmation, Text(T::ImportButtons), icCancel);
    if (choice == icReplace) {
        ReplaceDocument(*Chp_Rtf->document(), *Chp_Work->document());
    } else if (choice == icAppend) {
        // For an append, a copy of the caret is moved to the end and the read document goes in
        // there. The caret then takes that cursor's position.
        QTextCursor end = Chp_Rtf->textCursor();
        end.movePosition(QTextCursor::End);
        InsertDocument(end, *Chp_Work->document());
        Chp_Rtf->setTextCursor(end);
    } else {
        return;
    }
    // Both branches mark the note as changed; a cancel has already returned.
    Chp_Rtf->document()->setModified(true);
    Chp_Rtf->setFocus();
}
