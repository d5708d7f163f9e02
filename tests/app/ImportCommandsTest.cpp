// Pictures and text files brought into the shown note from where the window offers them:
// the editor's bar and menu, the menu "Notes" and the note bar.
#include "DialogTypes.h"
#include "MainFixture.h"
#include "NoteEditor.h"
#include "RtfEditFunctions.h"
#include "Settings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QToolBar>
#include <QToolButton>

namespace {
const QString Chooser = QStringLiteral("TDlgOpenImg");

class ImportCommandsTest : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        makeTwoNoteAlpha();
        start();
        dialogsShown();
    }
    QString picture(const QString& name, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(20, 120, 200));
        QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), QColor(240, 200, 40));
        const QString file = home.path(QStringLiteral("Photos/") + name);
        QDir().mkpath(QFileInfo(file).absolutePath());
        EXPECT_TRUE(image.save(file));
        return file;
    }
    // The picture chosen in the chooser, through the bar's button.
    void insertPicture(const QString& file) {
        dialogs->QueueText(file);
        main->Nbt_AddImg->click();
    }
    QList<QSize> pictureSizes() const {
        QList<QSize> sizes;
        const QTextDocument* doc = main->Chp_Rtf->document();
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                if (f.isImageFormat())
                    sizes << QSize(int(f.toImageFormat().width()), int(f.toImageFormat().height()));
            }
        return sizes;
    }
    static QString names(const QList<QAction*>& actions) {
        QStringList list;
        for (QAction* a : actions)
            list << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
        return list.join(u' ');
    }
    // The note shown again from its file.
    void reload() {
        selectNote(QStringLiteral("A"), QStringLiteral("Deux"));
        selectNote(QStringLiteral("A"), QStringLiteral("Un"));
    }
};
} // namespace

TEST_F(ImportCommandsTest, TheCommandsAreWhereTheWindowOffersThem) {
    EXPECT_EQ(main->Tb_Rtf->widgetForAction(main->Tb_Rtf->actions().constLast()),
              main->Nbt_AddImg); // last of the bar, after the right indent
    EXPECT_EQ(main->Nbt_AddImg->toolTip(),
              QStringLiteral("Ajouter une image. L'image remplacera le texte sélectionné ou par "
                             "défaut sera insérée à la position du curseur dans la note"));
    EXPECT_EQ(names(main->Pop_RTf->actions()),
              QStringLiteral("Dxb_RtfCut Dxb_RtfCopy Dxb_RtfPaste | Dxb_AddText2 | "
                             "Dxb_RtfClearLine Dxb_RtfResetStyle | Dxb_RtfInd Dxb_RtfRCPuce | "
                             "Dxb_AddImage Dxb_RtfInsObj"));
    EXPECT_EQ(main->Dxb_AddImage->text(), QStringLiteral("Insérer une image"));
    for (QAction* a : {main->Dxb_AddText, main->Dxb_AddText2}) {
        EXPECT_EQ(a->text(), QStringLiteral("Ajouter le contenu d'un fichier texte"));
        EXPECT_TRUE(a->isVisible() && a->isEnabled());
    }
    EXPECT_TRUE(main->Dxb_GesPg->actions().contains(main->Dxb_AddText));
    // Without a note shown they go.
    selectNote(QStringLiteral("A"));
    EXPECT_FALSE(main->Dxb_AddText->isVisible());
    EXPECT_FALSE(main->Dxb_AddText2->isVisible());
    EXPECT_FALSE(main->Nbt_AddImg->isEnabled());
}

TEST_F(ImportCommandsTest, PicturesComeInAtTheirNoteSizeAndStaySoInTheNoteFile) {
    const struct {
        QSize In, Out;
    } cases[] = {{{300, 200}, {300, 200}},
                 {{800, 600}, {400, 300}},
                 {{600, 800}, {300, 400}},
                 {{1000, 1000}, {400, 400}}};
    QList<QSize> expected;
    for (const auto& c : cases) {
        const QString file = picture(QStringLiteral("p%1.png").arg(c.In.width()), c.In);
        insertPicture(file);
        EXPECT_EQ(dialogs->Last().Kind, Chooser);
        expected << c.Out;
        EXPECT_EQ(pictureSizes(), expected);
        // The clipboard keeps the picture; the chooser's folder is remembered.
        EXPECT_EQ(QApplication::clipboard()->image().size(), c.Out);
        EXPECT_EQ(QDir(IniReadString(QStringLiteral("Applicaation"), QStringLiteral("ImageFrom"))),
                  QDir(home.path(QStringLiteral("Photos"))));
    }
    EXPECT_TRUE(main->Chp_Rtf->document()->isModified());
    // At the caret, which a note shown anew has at its start.
    EXPECT_EQ(editorText(), QString(4, QChar(0xFFFC)) + QStringLiteral("texte un"));
    // The chooser opens in the folder of the last picture.
    EXPECT_EQ(QDir(dialogs->Last().Text), QDir(home.path(QStringLiteral("Photos"))));
    reload();
    EXPECT_EQ(pictureSizes(), expected);
}

TEST_F(ImportCommandsTest, APictureReplacesTheSelectionAndAnUnreadableOneChangesNothing) {
    QTextCursor c = main->Chp_Rtf->textCursor();
    c.setPosition(0);
    c.setPosition(5, QTextCursor::KeepAnchor); // "texte"
    main->Chp_Rtf->setTextCursor(c);
    dialogs->QueueText(picture(QStringLiteral("petite.png"), {40, 30}));
    main->Dxb_AddImage->trigger(); // from the editor's menu
    EXPECT_EQ(editorText(), QStringLiteral("\uFFFC un"));
    main->SaveCurrentNote();

    // A corrupt picture: a message, the note as it was, the clipboard's text not pasted.
    QApplication::clipboard()->setText(QStringLiteral("presse-papier"));
    const QString corrupt = home.writeFile(QStringLiteral("Photos/abîmée.png"), "\x89PNG\r\n");
    dialogsShown();
    insertPicture(corrupt);
    EXPECT_EQ(dialogsShown(), (QStringList{Chooser, QStringLiteral("DLGMESS")}));
    EXPECT_EQ(editorText(), QStringLiteral("\uFFFC un"));
    EXPECT_FALSE(main->Chp_Rtf->document()->isModified());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("presse-papier"));

    // Nothing chosen: nothing happens.
    dialogs->QueueEscape();
    main->Nbt_AddImg->click();
    EXPECT_EQ(dialogsShown(), QStringList{Chooser});
    EXPECT_FALSE(main->Chp_Rtf->document()->isModified());
}

TEST_F(ImportCommandsTest, ATextFileReplacesTheNoteOrIsAddedAfterItOrNothing) {
    // Windows-1252 text, then rich text.
    const QString txt = home.writeFile(QStringLiteral("Textes/liste.txt"), "\xE9t\xE9\r\nhiver");
    const QString rtf = home.writeFile(QStringLiteral("Textes/riche.rtf"),
                                       "{\\rtf1\\ansi\\ansicpg1252 {\\b gras} normal\\par}");
    const auto import = [this](const QString& file, const QString& button) {
        dialogs->QueueText(file);
        dialogs->QueueClick(button);
        main->Dxb_AddText->trigger();
    };
    import(txt, QStringLiteral("Abandonner"));
    ASSERT_EQ(dialogs->Shown().size(), 2);
    EXPECT_EQ(dialogs->Shown()[0].Kind, QStringLiteral("Opn_Text"));
    EXPECT_EQ(dialogs->Shown()[0].Title, QStringLiteral("Charger le texte depuis un fichier..."));
    EXPECT_EQ(dialogs->Shown()[1].Buttons,
              (QStringList{QStringLiteral("Remplacer"), QStringLiteral("Ajouter"),
                           QStringLiteral("Abandonner")}));
    EXPECT_TRUE(dialogs->Shown()[1].Text.startsWith(
        QStringLiteral("Copier le contenu du fichier sélectionnée dans la note\nQue souhaitez")));
    EXPECT_EQ(editorText(), QStringLiteral("texte un"));
    EXPECT_FALSE(main->Chp_Rtf->document()->isModified());
    EXPECT_TRUE(main->Chp_Work->document()->isEmpty());
    EXPECT_EQ(QDir(IniReadString(QStringLiteral("NewNote"), QStringLiteral("InitialDir"))),
              QDir(home.path(QStringLiteral("Textes"))));

    // Added after the last character; the file dialog opens where the last file was.
    dialogsShown();
    import(txt, QStringLiteral("Ajouter"));
    EXPECT_EQ(editorText(), QStringLiteral("texte unété\nhiver"));
    EXPECT_TRUE(main->Chp_Rtf->document()->isModified());
    EXPECT_TRUE(main->Chp_Work->document()->isEmpty());
    EXPECT_EQ(QDir(dialogs->Shown()[0].Text), QDir(home.path(QStringLiteral("Textes"))));

    dialogsShown();
    import(rtf, QStringLiteral("Remplacer"));
    EXPECT_TRUE(dialogs->Problems().isEmpty()) << dialogs->Problems().join(u'\n').toStdString();
    EXPECT_EQ(editorText(), QStringLiteral("gras normal"));
    QTextCursor at(main->Chp_Rtf->document());
    at.setPosition(2);
    EXPECT_TRUE(at.charFormat().fontWeight() >= QFont::Bold);
    reload();
    EXPECT_EQ(editorText(), QStringLiteral("gras normal"));
}

TEST_F(ImportCommandsTest, AFileThatCannotBeReadIsNamedWithWhyAndTheNoteStays) {
    const QString loop = home.path(QStringLiteral("Textes/boucle.txt"));
    QDir().mkpath(QFileInfo(loop).absolutePath());
    ASSERT_TRUE(QFile::link(loop, loop)); // opening it fails, whoever runs the program
    const struct {
        QString File, Name, Reason;
    } cases[] = {
        {home.path(QStringLiteral("Textes/effacé.txt")), QStringLiteral("effacé.txt"),
         QStringLiteral("ce fichier n'existe pas (ou plus).")},
        {home.path(QStringLiteral("Textes")), QStringLiteral("Textes"),
         QStringLiteral("c'est un dossier, pas un fichier.")},
        {loop, QStringLiteral("boucle.txt"), QStringLiteral("ce lien ne mène à aucun fichier.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File.toStdString());
        dialogsShown();
        dialogs->QueueText(c.File);
        main->Dxb_AddText->trigger();
        EXPECT_EQ(dialogs->Last().Text,
                  QStringLiteral("Le fichier \" %1 \" n'a pas pu être lu :\n%2"
                                 "\n\nLa note n'a pas été modifiée.")
                      .arg(c.Name, c.Reason));
        EXPECT_EQ(dialogsShown(),
                  (QStringList{QStringLiteral("Opn_Text"), QStringLiteral("DLGMESS")}));
        EXPECT_EQ(editorText(), QStringLiteral("texte un"));
        EXPECT_FALSE(main->Chp_Rtf->document()->isModified());
    }
}

TEST_F(ImportCommandsTest, APictureOnTheClipboardOrDroppedGoesInAtItsNoteSize) {
    QImage photo(1000, 500, QImage::Format_RGB32);
    photo.fill(QColor(20, 120, 200));
    QApplication::clipboard()->setImage(photo);
    // The editor's menu offers to paste it.
    main->RtfEdit->Popup(QPoint(5, 5));
    EXPECT_TRUE(main->RtfEdit->Dxb_RtfPaste->isEnabled());
    main->Pop_RTf->hide();

    QTextCursor c = main->Chp_Rtf->textCursor();
    c.setPosition(0);
    c.setPosition(6, QTextCursor::KeepAnchor); // "texte "
    main->Chp_Rtf->setTextCursor(c);
    QTest::keyClick(main->Chp_Rtf, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editorText(), QStringLiteral("\uFFFCun"));
    EXPECT_EQ(pictureSizes(), QList<QSize>{QSize(400, 200)});
    EXPECT_TRUE(main->Chp_Rtf->document()->isModified());
    // One step to undo.
    main->Chp_Rtf->undo();
    EXPECT_EQ(editorText(), QStringLiteral("texte un"));
    main->Chp_Rtf->redo();

    // The picture the picture command left there, through the menu's item.
    main->Chp_Rtf->moveCursor(QTextCursor::Start);
    insertPicture(picture(QStringLiteral("petite.png"), {40, 30}));
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(40, 30));
    main->Chp_Rtf->moveCursor(QTextCursor::End);
    main->RtfEdit->Dxb_RtfPaste->trigger();
    EXPECT_EQ(pictureSizes(), (QList<QSize>{{40, 30}, {400, 200}, {40, 30}}));

    // Dropped from another program, where the pointer is.
    QMimeData dragged;
    dragged.setImageData(QImage(300, 900, QImage::Format_RGB32));
    QWidget* area = main->Chp_Rtf->viewport();
    const QPoint at = main->Chp_Rtf->cursorRect(QTextCursor(main->Chp_Rtf->document())).center();
    QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &drop);
    const QList<QSize> expected{{133, 400}, {40, 30}, {400, 200}, {40, 30}};
    EXPECT_EQ(pictureSizes(), expected);
    EXPECT_EQ(editorText(), QStringLiteral("\uFFFC\uFFFC\uFFFCun\uFFFC"));

    // Kept in the note file at their sizes.
    reload();
    EXPECT_EQ(pictureSizes(), expected);

    // A note that cannot be changed takes nothing.
    main->Chp_Rtf->setReadOnly(true);
    QApplication::clipboard()->setImage(photo);
    QTest::keyClick(main->Chp_Rtf, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pictureSizes(), expected);
}
