/*
 * Copies the whole content of one document into another at a cursor. The source's pictures are
 * first copied into the target's resources under the same names. The source then goes in as a
 * fragment inside one edit block, so a single undo removes it. ReplaceDocument does the same over
 * a selection of the whole target.
 */
#include "NoteMerge.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

namespace {
// A fragment carries the pictures' names only: the pictures go along as resources.
void CopyPictures(const QTextDocument& source, QTextDocument& target) {
    // Every fragment of every block is visited. Only image formats are used, and a name that the
    // source holds no resource for is skipped.
    for (QTextBlock b = source.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat()) continue;
            const QUrl name(f.toImageFormat().name());
            const QVariant picture = source.resource(QTextDocument::ImageResource, name);
            if (picture.isValid()) target.addResource(QTextDocument::ImageResource, name, picture);
        }
}
} // namespace

void InsertDocument(QTextCursor& cursor, const QTextDocument& source) {
    // The resources go in before the fragment, so the image names the fragment brings already have
    // their pictures in the target.
    CopyPictures(source, *cursor.document());
    cursor.beginEditBlock();
    cursor.insertFragment(QTextDocumentFragment(&source));
    cursor.endEditBlock();
}

void ReplaceDocument(QTextDocument& target, const QTextDocument& source) {
    QTextCursor all(&target);
    all.select(QTextCursor::Document);
    InsertDocument(all, source);
}
