#pragma once
// Helpers shared by the RTF tests: fixtures, reading into a fresh document, and a
// description of a document's content and formatting for comparisons.
#include <QByteArray>
#include <QString>
#include <QTextDocument>
#include <memory>

QByteArray RtfFixture(const QString& name);
// "{\rtf1...{\fonttbl...}{\colortbl...}\pard " + Body + "}": fonts 0 Arial, 1 Arial CE
// (1250), 2 Arial Cyr (1251), 3 Symbol, 4 MS Mincho (932), 5 Wingdings; colours 1 red,
// 2 blue, 3 yellow.
QByteArray RtfWrap(const QByteArray& body);
// An Outlook message converted from HTML, of Paragraphs paragraphs "Ligne N déjà lue" with
// "lue" in bold: every tag in a hidden group, the RTF-only parts in \htmlrtf groups that
// close only at the end, two for each paragraph.
QByteArray RtfOutlookHtmlMessage(int paragraphs);
std::unique_ptr<QTextDocument> RtfDoc(const QByteArray& bytes);
// The text of every block (table cells included) joined by line feeds; line separators
// become line feeds too.
QString RtfDocText(const QTextDocument& doc);
// One line per block and per fragment with everything the writer keeps.
QString RtfDescribe(const QTextDocument& doc);
