/*
 * Puts a TrRuler above a QTextEdit in a 600 by 300 window with no margins, records each
 * OnTabChange as a pair of marker name and value, and drives the markers "ID", "LM" and "RM" with
 * synthetic mouse events. It checks marker pixels, indents, block formats, resizing and undo.
 */
#include "RTabRuler.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextList>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
struct RulerWindow {
    QWidget window;
    TrRuler* ruler;
    QTextEdit* editor;
    QList<std::pair<QString, int>> changes;

    RulerWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        ruler = new TrRuler(&window);
        editor = new QTextEdit(&window);
        layout->addWidget(ruler);
        layout->addWidget(editor);
        editor->setPlainText(QStringLiteral("Premier paragraphe\nSecond paragraphe"));
        window.resize(600, 300);
        window.show();
        QApplication::processEvents();
        // The handler is set before SetAssociate, yet a single drag yields exactly one change, so
        // associating the editor raises no OnTabChange.
        ruler->OnTabChange = [this](TrRuler*, const QString& typ, int value) {
            changes.append({typ, value});
        };
        ruler->SetAssociate(editor);
    }
    // Markers are child widgets found by object name; an unknown name gives nullptr.
    QWidget* marker(const char* name) const {
        return ruler->findChild<QWidget*>(QString::fromLatin1(name));
    }
    // Presses a marker, moves the pointer to RulerX and releases it.
    void drag(const char* name, int rulerX, Qt::KeyboardModifiers mods = {}) {
        QWidget* m = marker(name);
        const auto send = [&](QEvent::Type type, int x, Qt::MouseButtons buttons) {
            // Ruler x is mapped into the marker's own coordinates, 2 pixels below its top edge, so
            // each event lands on the marker whatever its place.
            const QPoint local = m->mapFrom(ruler, QPoint(x, m->mapTo(ruler, QPoint()).y() + 2));
            QMouseEvent e(type, local, m->mapToGlobal(local), Qt::LeftButton, buttons, mods);
            QApplication::sendEvent(m, &e);
        };
        // The press lands at the marker's centre, so after the move the marker's left edge sits
        // half its width left of rulerX.
        const int start = m->mapTo(ruler, QPoint()).x() + m->width() / 2;
        send(QEvent::MouseButtonPress, start, Qt::LeftButton);
        send(QEvent::MouseMove, rulerX, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, rulerX, Qt::NoButton);
    }
    int left(const char* name) const { return marker(name)->mapTo(ruler, QPoint()).x(); }
    QTextBlockFormat format() const { return editor->textCursor().blockFormat(); }
};
} // namespace

TEST(Ruler, MarkersStandForTheParagraphIndents) {
    RulerWindow w;
    // Ruler and editor share the layout with zero margins and spacing, so the editor's width is
    // also the ruler's width.
    EXPECT_EQ(w.left("ID"), 6);
    EXPECT_EQ(w.left("LM"), 6);
    EXPECT_EQ(w.left("RM"), RightMarkerPos(w.editor->width(), 0));
    QTextBlockFormat f;
    f.setLeftMargin(PointsToDocUnits(28));
    f.setTextIndent(PointsToDocUnits(-14));
    // Only the cursor's paragraph, the first one, gets the format, and SyncFromParagraph reads it
    // back.
    w.editor->textCursor().mergeBlockFormat(f);
    w.ruler->SyncFromParagraph();
    EXPECT_EQ(w.ruler->FirstIndent, 14);
    EXPECT_EQ(w.ruler->LeftIndent, 14);
    // ID at 14 pt gives 18.67 pixels, rounded to 19, plus 6 = 25. LM at 14 + 14 = 28 pt gives
    // 37.33, rounded to 37, plus 6 = 43.
    EXPECT_EQ(w.left("ID"), 25);
    EXPECT_EQ(w.left("LM"), 43);
}

TEST(Ruler, DraggingTheLeftMarkers) {
    RulerWindow w;
    // Half the marker's width left of the pointer: released at pixel 30.
    w.drag("LM", 34);
    ASSERT_EQ(w.changes.size(), 1);
    // Pixel 30 converts back to 18 pt. Only the left marker moves, so FirstIndent stays 0.
    EXPECT_EQ(w.changes.last(), std::make_pair(QStringLiteral("LM"), 18));
    EXPECT_EQ(w.ruler->FirstIndent, 0);
    EXPECT_EQ(w.ruler->LeftIndent, 18);

    w.drag("LM", 0); // stops at 6
    EXPECT_EQ(w.left("LM"), 6);
    w.drag("ID", 2000); // not past the right marker
    EXPECT_EQ(w.left("ID"), w.left("RM") - TrRuler::MarkerWidth);
    EXPECT_EQ(w.changes.last().first, QStringLiteral("ID"));

    // Shift moves both left markers; Ctrl keeps their distance.
    w.drag("ID", 54, Qt::ShiftModifier);
    // Dropped at 54 - 4 = 50.
    EXPECT_EQ(w.left("ID"), 50);
    EXPECT_EQ(w.left("LM"), 50);
    // This puts ID back at 30 while LM stays at 50, so the two stand 20 pixels apart for the Ctrl
    // drag.
    w.drag("ID", 34);
    w.drag("LM", 104, Qt::ControlModifier); // ID stood 20 pixels left of LM
    EXPECT_EQ(w.left("LM"), 100);
    EXPECT_EQ(w.left("ID"), 80);
}

TEST(Ruler, DraggingTheRightMarker) {
    RulerWindow w;
    const int width = w.ruler->width();
    w.drag("RM", width - 40);
    // Released at width - 40, the marker's left edge ends 4 pixels further left.
    EXPECT_EQ(w.left("RM"), width - 44);
    EXPECT_EQ(w.changes.last(),
              std::make_pair(QStringLiteral("RM"), RightIndentOfMarker(width, width - 44)));
    w.drag("LM", 200);
    w.drag("RM", 10); // right of the left markers
    // LM was dropped at 196, so RM stops one marker width to its right.
    EXPECT_EQ(w.left("RM"), 196 + TrRuler::MarkerWidth);
}

TEST(Ruler, DoubleClickSwitchesTheIndentOnAndOff) {
    RulerWindow w;
    // A double-click on the scale with no indent switches on a 14 pt first-line indent.
    QTest::mouseDClick(w.ruler->Scale(), Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_EQ(w.ruler->FirstIndent, 14);
    EXPECT_EQ(w.ruler->LeftIndent, 0);
    EXPECT_DOUBLE_EQ(w.format().leftMargin(), PointsToDocUnits(14));
    // This second double-click goes to the ruler itself at y 28 rather than to the scale, and
    // switches the indent off again.
    QTest::mouseDClick(w.ruler, Qt::LeftButton, {}, QPoint(200, 28));
    EXPECT_EQ(w.ruler->FirstIndent, 0);
    EXPECT_EQ(w.ruler->LeftIndent, 0);
    EXPECT_DOUBLE_EQ(w.format().leftMargin(), 0);

    // A bulleted paragraph hangs its other lines instead.
    w.editor->textCursor().createList(QTextListFormat::ListDisc);
    QTest::mouseDClick(w.ruler->Scale(), Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_EQ(w.ruler->FirstIndent, 0);
    EXPECT_EQ(w.ruler->LeftIndent, 14);
    // A negative text indent equal to the left indent makes the other lines hang.
    EXPECT_DOUBLE_EQ(w.format().textIndent(), PointsToDocUnits(-14));
    QTest::mouseDClick(w.ruler->Scale(), Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_EQ(w.ruler->LeftIndent, 0);
}

TEST(Ruler, TheRightIndentAppliesToTheWholeTextAndFollowsResizing) {
    RulerWindow w;
    const QString text = w.editor->toPlainText();
    // Every block gets the right margin. Text and selection are left as they were, so no selection
    // set for the change remains on the editor's cursor.
    w.ruler->SetRightIndentAll(30);
    for (QTextBlock b = w.editor->document()->begin(); b.isValid(); b = b.next())
        EXPECT_DOUBLE_EQ(b.blockFormat().rightMargin(), PointsToDocUnits(30));
    EXPECT_EQ(w.editor->toPlainText(), text);
    EXPECT_FALSE(w.editor->textCursor().hasSelection());

    // Without a right indent a resize only moves the marker.
    w.ruler->SetRightIndentAll(0);
    w.ruler->SyncFromParagraph();
    w.window.resize(700, 300);
    QApplication::processEvents();
    // With no right indent, the marker moves with the new width to the scale's right end.
    EXPECT_EQ(w.left("RM"), RightMarkerPos(w.ruler->width(), 0));

    // With one, the marker stays and the text takes the new indent 50 ms after the last
    // resize, so the text keeps its width.
    w.ruler->SetRightIndentAll(30);
    w.ruler->SyncFromParagraph();
    const int marker = w.left("RM");
    w.window.resize(760, 300);
    QApplication::processEvents();
    EXPECT_EQ(w.left("RM"), marker);
    // Just after the resize the margin is still 30, so the new indent comes later; qWaitFor allows
    // up to 5000 ms.
    EXPECT_DOUBLE_EQ(w.format().rightMargin(), PointsToDocUnits(30));
    const int expected = RightIndentOfMarker(w.ruler->width(), marker);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.ruler->RightIndent == expected; }, 5000));
    EXPECT_GT(expected, 30);
    const QTextBlock last = w.editor->document()->lastBlock();
    EXPECT_DOUBLE_EQ(last.blockFormat().rightMargin(), PointsToDocUnits(expected));
    // Viewport updates are on again once the deferred change is done.
    EXPECT_TRUE(w.editor->viewport()->updatesEnabled());
}

TEST(Ruler, OneUndoTakesBackTheRightIndentOfEveryParagraph) {
    RulerWindow w;
    // Each drag now applies the indents to the document, so the drag is what creates the undo
    // step.
    w.ruler->OnTabChange = [&w](TrRuler*, const QString&, int) { w.ruler->ApplyIndents(); };
    QTextCursor c = w.editor->textCursor();
    c.movePosition(QTextCursor::End);
    w.editor->setTextCursor(c);
    // The cursor sits in the last paragraph, yet the first block also gets a right margin, so the
    // right indent goes to every paragraph.
    w.drag("RM", w.ruler->width() - 60);
    ASSERT_GT(w.ruler->RightIndent, 0);
    const QTextDocument* doc = w.editor->document();
    ASSERT_NE(doc->firstBlock().blockFormat().rightMargin(), 0);
    w.editor->undo();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        EXPECT_EQ(b.blockFormat().rightMargin(), 0) << b.text().toStdString();
    // No undo is left, so one undo reverts the margins of every paragraph; setPlainText left no
    // undo steps of its own.
    EXPECT_FALSE(doc->isUndoAvailable());
}

TEST(Ruler, ForgetsADestroyedEditor) {
    TrRuler ruler;
    auto* editor = new QTextEdit;
    ruler.SetAssociate(editor);
    delete editor;
    // Deleting the editor clears the association, and the calls below must then work without it.
    EXPECT_EQ(ruler.Associate(), nullptr);
    ruler.ResetIndents(); // nothing to do, nothing breaks
    ruler.SyncFromParagraph();
}
