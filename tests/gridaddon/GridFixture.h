#pragma once
// A chapter/note tree as the main window builds it: records grouped by chapter, the note
// column alone visible, no header, the colours of the program's lists.
#include "dxDBGridLu.h"

#include <QWidget>
#include <memory>

struct ChapterGrid {
    TLuMemTable table{{{QStringLiteral("Book"), 128},
                       {QStringLiteral("Page"), 128},
                       {QStringLiteral("Ext"), 32}}};
    std::unique_ptr<QWidget> window;
    TdxDBGridLu* grid = nullptr;

    // Chapters named by their letter, each with its notes "<letter>1" ... "<letter>n".
    explicit ChapterGrid(const QList<int>& notesPerChapter = {}, int visibleRows = 8);
    void fill(const QList<int>& notesPerChapter);
    TLuNode node(const QString& page) const;
    QString focusedPage() const;
    TLuNode top() const { return grid->TopVisibleNode(); }
    QString pageOf(TLuNode node) const;
};
