#pragma once
// Rich-text note files (.rtf): reading them into a QTextDocument, writing a QTextDocument
// back, and pulling out the text a reader sees for the search.
//
// The reader understands what the Windows rich-edit control (WordPad) writes and the
// common part of what Word, LibreOffice and pandoc write. A file that does not start
// with "{\rtf" is read as plain text (UTF-16 or UTF-32 when a byte-order mark says so,
// else UTF-8 when valid, else Windows-1252); an empty file gives an empty document. The
// writer produces 7-bit RTF with CR LF lines that WordPad, Word and LibreOffice open, and
// writing a document read from our own output gives the same bytes again.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QTextFormat>

#include <functional>

class QTextDocument;

// True when Bytes start with "{\rtf" (after an optional UTF-8 byte-order mark and blanks).
bool LooksLikeRtf(QByteArrayView bytes);

// Replaces the content of Doc (undo history off while reading, document left
// unmodified). Returns false when the RTF was damaged (truncated, unbalanced): Doc then
// holds everything that could be read.
bool RtfRead(const QByteArray& bytes, QTextDocument& doc);

QByteArray RtfWrite(const QTextDocument& doc);

// The text of a note without building a document: paragraphs end with a line feed,
// table cells with a tab; field instructions, pictures, hidden text, bullet and number
// fallbacks are left out. Plain-text files are decoded like RtfRead does.
QString RtfToPlainText(QByteArrayView bytes);

// That text handed to Found a paragraph at a time, without the line feeds between them (a
// plain-text file comes whole); reading stops at the first paragraph Found accepts. True
// when one was accepted. A search need not read a note to its end once its word is found.
bool RtfPlainTextFind(QByteArrayView bytes, const std::function<bool(QStringView)>& found);

// Properties the reader puts on formats so that writing a note back loses nothing that
// the document model cannot hold. Code that copies pictures between documents keeps
// them; code that changes a picture's content (not its shown size) removes
// RtfPictureData, or the writer will write the old picture.
enum RtfFormatProperty {
    // On QTextImageFormat: the picture exactly as the file stored it (a metafile that
    // cannot be drawn, or PNG/JPEG bytes), its RtfPicture::Kind, its \picw \pich values
    // (pixels for bitmaps, HIMETRIC for metafiles) and its metafile mapping mode.
    RtfPictureData = QTextFormat::UserProperty + 0x5200,
    RtfPictureKind,
    RtfPictureNativeWidth,
    RtfPictureNativeHeight,
    RtfPictureMapMode,
    // On QTextListFormat: the first number of a numbered list, when it is not 1.
    RtfListStart,
};
