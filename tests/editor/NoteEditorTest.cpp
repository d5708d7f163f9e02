/*
 * Drives a TNoteEditor placed in a shown window beside a line edit, acting on it through keys,
 * clicks and focus changes as a user would. The fixture swaps LinkOpener for a recorder, so
 * Ctrl+click links are collected in `opened` instead of being launched. `pointAt` turns a text
 * position into a viewport point, which the mouse clicks and LinkAt use. The tests cover the
 * editor's look and typing, its focus signal, ClearNote, the caret's shown line and column, link
 * detection, and reading and writing note files. Tests that need files make their own TestHome.
 */
#include "NoteEditor.h"

#include "CryCodec.h"
#include "Rtf.h"
#include "TestHome.h"

#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class NoteEditor : public ::testing::Test {
protected:
    QWidget window;
    TNoteEditor* edit = nullptr;
    QLineEdit* other = nullptr;
    QList<QUrl> opened;

    void SetUp() override {
        // The layout and both widgets are parented to the window, which owns and frees them.
        auto* layout = new QVBoxLayout(&window);
        edit = new TNoteEditor(&window);
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        // Returning true reports the link as opened.
        edit->LinkOpener = [this](const QUrl& url) {
            opened << url;
            return true;
        };
        window.resize(500, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // The viewport point over the middle of the character at Position.
    QPoint pointAt(int position) {
        QTextCursor c(edit->document());
        c.setPosition(position);
        // Worked: x is halfway between the caret rectangles before and after the character, and y
        // is the middle of its line, so the point falls on the character itself.
        const QRect left = edit->cursorRect(c);
        c.setPosition(position + 1);
        const QRect right = edit->cursorRect(c);
        return QPoint((left.x() + right.x()) / 2, left.center().y());
    }
};

} // namespace

TEST_F(NoteEditor, LooksAndTypesLikeTheNoteEditor) {
    EXPECT_EQ(edit->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_NE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    edit->setFocus();
    QTest::keyClicks(edit, "a");
    // Tab inserts a tab character rather than moving the focus, which the hasFocus check below
    // confirms.
    QTest::keyClick(edit, Qt::Key_Tab);
    QTest::keyClicks(edit, "b");
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("a\tb"));
    EXPECT_TRUE(edit->hasFocus());
    // The selection keeps its colours without the focus.
    const QPalette p = edit->palette();
    EXPECT_EQ(p.color(QPalette::Inactive, QPalette::Highlight),
              p.color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(p.color(QPalette::Inactive, QPalette::HighlightedText),
              p.color(QPalette::Active, QPalette::HighlightedText));
}

TEST_F(NoteEditor, ReportsWhenItGetsTheFocus) {
    QSignalSpy entered(edit, &TNoteEditor::Entered);
    // The window is made active so that focus changes produce real focus events.
    window.activateWindow();
    other->setFocus();
    edit->setFocus();
    // Entered is emitted once, when the focus moves from the line edit into the editor.
    EXPECT_EQ(entered.count(), 1);
}

TEST_F(NoteEditor, ClearNoteGivesAnEmptyUnmodifiedNoteWithTheWindowFont) {
    // The note starts centred, bold and italic, so the clear has to drop all three.
    edit->setHtml(QStringLiteral("<p align=center><b><i>gras</i></b></p>"));
    edit->ClearNote(QFont(QStringLiteral("Arial"), 9));
    EXPECT_TRUE(edit->toPlainText().isEmpty());
    EXPECT_FALSE(edit->document()->isModified());
    EXPECT_FALSE(edit->document()->isUndoAvailable());
    // The widget's own font is 10 points, while the typing attributes use the 9-point font passed
    // in.
    EXPECT_EQ(edit->font().pointSizeF(), 10);
    const TEditorCaretState s = edit->CaretState();
    EXPECT_FALSE(s.Bold || s.Italic || s.Underline || s.StrikeOut);
    EXPECT_EQ(s.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(s.FontSize, 9);
    EXPECT_EQ(s.Align, TParaAlign::Left);
    // What is typed next takes those attributes.
    edit->setFocus();
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(edit->CaretState().FontName, QStringLiteral("Arial"));
    EXPECT_FALSE(edit->CaretState().Bold);
    EXPECT_TRUE(edit->document()->isModified());
}

TEST_F(NoteEditor, CaretColumnAndLineCountShownLines) {
    edit->setPlainText(QStringLiteral("premier\nsecond"));
    QTextCursor c = edit->textCursor();
    c.setPosition(3);
    edit->setTextCursor(c);
    EXPECT_EQ(edit->CaretColumn(), 3);
    EXPECT_EQ(edit->CaretLine(), 1);
    c.setPosition(int(QStringLiteral("premier\nsec").size()));
    edit->setTextCursor(c);
    EXPECT_EQ(edit->CaretColumn(), 3);
    EXPECT_EQ(edit->CaretLine(), 2);
    // A wrapped paragraph counts its lines.
    edit->setLineWrapMode(QTextEdit::FixedColumnWidth);
    edit->setLineWrapColumnOrWidth(8);
    edit->setPlainText(QStringLiteral("un deux trois quatre\nfin"));
    // Zero-length wait lets the layout run before line counts are read.
    QTest::qWait(0);
    c = edit->textCursor();
    c.movePosition(QTextCursor::End);
    edit->setTextCursor(c);
    const int firstLines = edit->document()->firstBlock().layout()->lineCount();
    ASSERT_GT(firstLines, 1);
    // The caret at the end of "fin" is on the line after all the wrapped lines, at column 3.
    EXPECT_EQ(edit->CaretLine(), firstLines + 1);
    EXPECT_EQ(edit->CaretColumn(), 3);
}

TEST_F(NoteEditor, WebAddressesOpenWithCtrlClickWithoutChangingTheNote) {
    edit->setPlainText(QStringLiteral("voir www.exemple.fr et http://a.fr/b ici"));
    edit->document()->setModified(false);
    // The undo count is kept so the test can show that link highlighting adds no undo step.
    const int undoSteps = edit->document()->availableUndoSteps();
    QTest::qWait(0); // the highlighting runs once the text is in

    const QString text = edit->toPlainText();
    const int www = int(text.indexOf(u"www"));
    const int http = int(text.indexOf(u"http"));
    // Shown as links, in the layout only.
    const QTextBlock block = edit->document()->firstBlock();
    bool underlined = false;
    // The underline appears only among the layout's extra formats, starting at "www".
    for (const QTextLayout::FormatRange& r : block.layout()->formats())
        if (r.start == www && r.format.fontUnderline()) underlined = true;
    EXPECT_TRUE(underlined);
    // No character format in the document itself is underlined.
    for (auto it = block.begin(); !it.atEnd(); ++it)
        EXPECT_FALSE(it.fragment().charFormat().fontUnderline());

    EXPECT_EQ(edit->LinkAt(pointAt(www + 3)), QUrl(QStringLiteral("http://www.exemple.fr")));
    EXPECT_EQ(edit->LinkAt(pointAt(http + 10)), QUrl(QStringLiteral("http://a.fr/b")));
    // Position 1 is inside "voir", which is not a link.
    EXPECT_TRUE(edit->LinkAt(pointAt(1)).isEmpty());

    // A plain click places the caret; Ctrl + click opens.
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, pointAt(www + 3));
    EXPECT_TRUE(opened.isEmpty());
    QSignalSpy spy(edit, &TNoteEditor::LinkOpened);
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::ControlModifier, pointAt(http + 2));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QUrl(QStringLiteral("http://a.fr/b")));
    EXPECT_EQ(spy.count(), 1);
    // A Ctrl+click away from any link opens nothing.
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::ControlModifier, pointAt(1));
    EXPECT_EQ(opened.size(), 1);

    EXPECT_FALSE(edit->document()->isModified());
    EXPECT_EQ(edit->document()->availableUndoSteps(), undoSteps);
    // The written RTF carries no underline, so the link look never reaches the file.
    EXPECT_EQ(RtfWrite(*edit->document()).contains("\\ul"), false);

    // Without the detection nothing is a link.
    edit->SetAutoUrlDetect(false);
    EXPECT_TRUE(edit->LinkAt(pointAt(www + 3)).isEmpty());
}

TEST_F(NoteEditor, ReadsAndWritesItsNoteKeepingTheModifiedFlagOnFailure) {
    TestHome home;
    // The note is stored encoded with CryEncode.
    const QString file = home.writeFile(QStringLiteral("Carnet/Chap/Note.CRY"),
                                        CryEncode("{\\rtf1\\ansi premier\\par second\\par}"));
    edit->setPlainText(QStringLiteral("autre note"));
    ASSERT_TRUE(edit->ReadNote(file));
    EXPECT_EQ(edit->toPlainText().trimmed(), QStringLiteral("premier\nsecond"));
    // After reading, the caret is at the start, so the text typed later goes before "premier".
    EXPECT_EQ(edit->textCursor().position(), 0);
    EXPECT_FALSE(edit->document()->isModified());
    // A missing file returns false and leaves the shown note as it was.
    EXPECT_FALSE(edit->ReadNote(home.path(QStringLiteral("Carnet/Chap/Absente.rtf"))));
    EXPECT_EQ(edit->toPlainText().trimmed(), QStringLiteral("premier\nsecond"));

    edit->setFocus();
    QTest::keyClicks(edit, "ajout ");
    // The file is made read-only so the write fails; the modified flag stays set, so the change is
    // still marked as unsaved.
    QFile::setPermissions(file, QFileDevice::ReadOwner);
    EXPECT_FALSE(edit->WriteNote(file, false));
    EXPECT_TRUE(edit->document()->isModified());
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(edit->WriteNote(file, false));
    EXPECT_FALSE(edit->document()->isModified());
    // The written file is decoded and converted back to plain text to check that the typed words
    // come first.
    EXPECT_TRUE(RtfToPlainText(CryDecode(TestHome::readFile(file)))
                    .startsWith(QStringLiteral("ajout premier")));
}

TEST_F(NoteEditor, EachReadNoteShowsANewDocumentWithItsLinksAndSignals) {
    TestHome home;
    const QString first =
        home.writeFile(QStringLiteral("N/Un.rtf"), "{\\rtf1\\ansi voir www.exemple.fr\\par}");
    // An empty file still reads successfully.
    const QString empty = home.writeFile(QStringLiteral("N/Vide.rtf"), "");
    QSignalSpy modified(edit, &TNoteEditor::ModifiedChanged);

    edit->ClearNote(QFont(QStringLiteral("Arial"), 9));
    QPointer<QTextDocument> before = edit->document();
    ASSERT_TRUE(edit->ReadNote(first));
    QPointer<QTextDocument> shown = edit->document();
    // Each ReadNote puts in a new document instead of refilling the old one.
    EXPECT_NE(shown.data(), before.data());
    // Zero-length wait lets the highlighting run on the new document.
    QTest::qWait(0);
    // Position 7 is inside "www" ("voir " is five characters), so a link is found there.
    EXPECT_EQ(edit->LinkAt(pointAt(7)), QUrl(QStringLiteral("http://www.exemple.fr")));

    edit->setFocus();
    QTest::keyClicks(edit, "a");
    ASSERT_FALSE(modified.isEmpty());
    // ModifiedChanged carries the new flag as its first argument.
    EXPECT_TRUE(modified.last().at(0).toBool());

    // The next note replaces it; the one read before is freed.
    ASSERT_TRUE(edit->ReadNote(empty));
    EXPECT_TRUE(shown.isNull());
    // Reading a note emits ModifiedChanged with false.
    EXPECT_FALSE(modified.last().at(0).toBool());
    EXPECT_FALSE(edit->document()->isModified());
    // An empty note is typed in with the attributes ClearNote gave.
    QTest::keyClicks(edit, "b");
    // An empty file keeps the Arial 9 typing attributes that ClearNote set.
    EXPECT_EQ(edit->CaretState().FontName, QStringLiteral("Arial"));
    EXPECT_EQ(edit->CaretState().FontSize, 9);
    EXPECT_TRUE(modified.last().at(0).toBool());
}
