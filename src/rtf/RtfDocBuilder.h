#pragma once
// Builds a QTextDocument from what RtfParser reads: character and paragraph formatting,
// lists in both the rich-edit and the Word form, hyperlinks, pictures and tables.
#include "RtfParser.h"

#include <QHash>
#include <QSet>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextListFormat>
#include <QTextOption>
#include <memory>
#include <vector>

class QTextDocument;
class QTextList;
class QTextTable;

// Bounds of the list table a file may define.
constexpr int kRtfMaxLists = 4096;
constexpr int kRtfMaxLevels = 9;

class RtfDocBuilder final : public RtfSink {
public:
    explicit RtfDocBuilder(QTextDocument& doc);
    ~RtfDocBuilder() override;
    void setParser(const RtfParser* parser) { parser_ = parser; }
    // Ends the last paragraph and closes the edit block.
    void finish();

    void onText(QStringView text) override;
    void onDestText(RtfDest dest, QStringView text) override;
    void onDestStart(RtfDest dest) override;
    void onWord(RtfKw kw, int param, bool hasParam) override;
    void onGroupOpen() override;
    void onGroupClose(RtfDest closed) override;
    void onPicture(RtfPicture&& picture) override;
    void onFieldResult(const QString& href) override;
    void onNoteStart() override;
    void onTextBoxEdge() override;

private:
    struct CharProps {
        int font = -1;
        int halfPoints = 24;
        int fg = 0;
        int bg = 0;
        std::uint8_t underline = 0; // QTextCharFormat::UnderlineStyle
        std::int8_t valign = 0;     // 1 superscript, 2 subscript
        bool bold = false, italic = false, strike = false, caps = false, smallCaps = false;
        bool operator==(const CharProps&) const = default;
    };
    struct PnProps {
        enum Kind : std::uint8_t { None, Bullet, Number, Continue };
        Kind kind = None;
        int style = 0; // QTextListFormat::Style for numbers
        int font = -1;
        int start = 1;
        QString before, after;
        bool operator==(const PnProps&) const = default;
    };
    struct ParaProps {
        int align = 0; // 0 left, 1 centre, 2 right, 3 justify
        int li = 0, ri = 0, fi = 0, sb = 0, sa = 0, sl = 0;
        bool slmult = false;
        bool pageBreakBefore = false;
        bool inTable = false;
        int ls = 0, ilvl = 0;
        QTextOption::TabType nextTab = QTextOption::LeftTab;
        QList<QTextOption::Tab> tabs;
        PnProps pn;
    };
    struct State {
        CharProps c;
        ParaProps p;
        QString href;
    };
    struct LevelDef {
        int nfc = 0;
        int start = 1;
        int font = -1;
        QString text;
    };
    struct ListDef {
        int id = 0;
        std::vector<LevelDef> levels;
    };

    State& top() { return states_.back(); }
    void charWord(RtfKw kw, int param, bool hasParam);
    bool paraWord(RtfKw kw, int param, bool hasParam);
    void listWord(RtfDest dest, RtfKw kw, int param);
    void pnWord(RtfKw kw, int param);

    void ensureContext();
    void startTable();
    void openCell();
    void endTable();
    void endParagraph(bool cell);
    void pageBreak();
    void applyBlock();
    void flushRun();
    const QTextCharFormat& currentFormat();
    QTextCharFormat makeCharFormat(const State& s) const;
    QTextBlockFormat makeBlockFormat(const ParaProps& p, bool listItem) const;
    QTextList* listFor(const ParaProps& p, QTextListFormat& format, QTextList**& slot);
    QTextListFormat pnListFormat(const PnProps& pn) const;
    QTextListFormat levelListFormat(const LevelDef& level) const;
    QString fontName(int font) const;
    void swapFlow();
    void endNote();
    void appendNotes();

    QTextDocument& doc_;
    const RtfParser* parser_ = nullptr;
    QTextCursor cursor_;
    std::vector<State> states_;

    // The text waiting to be inserted and its format; the format of the current state.
    QString run_;
    QTextCharFormat runFormat_;
    QTextCharFormat format_;
    CharProps formatProps_;
    QString formatHref_;
    bool formatValid_ = false;

    bool pendingBreak_ = false; // a \par was read; the next content starts a block
    bool pageBreakNext_ = false;

    // Tables: the row definition being read and where the next cell goes.
    QTextTable* table_ = nullptr;
    std::vector<int> cellx_;
    int gap_ = 108;
    bool rowBorders_ = false;
    int row_ = 0, col_ = 0;
    bool cellOpen_ = false;
    bool rowUsed_ = false;

    // Lists.
    std::vector<ListDef> listDefs_;
    QHash<int, int> overrides_; // \lsN -> \listid
    int overrideLs_ = 0, overrideId_ = 0;
    QHash<qint64, QTextList*> wordLists_;
    QTextList* pnList_ = nullptr;
    PnProps pnListProps_;

    QSet<QString> resources_; // pictures already added to the document

    // Footnotes and endnotes are built in a document of their own and added at the end,
    // numbered in the order they come. While one is read, flow_ holds the body's place.
    struct Flow {
        QTextCursor cursor;
        bool pendingBreak = false, pageBreakNext = false;
        QTextTable* table = nullptr;
        int row = 0, col = 0;
        bool cellOpen = false, rowUsed = false;
        QHash<qint64, QTextList*> wordLists;
        QTextList* pnList = nullptr;
        PnProps pnListProps;
    };
    Flow flow_;
    std::unique_ptr<QTextDocument> notesDoc_;
    int notes_ = 0;
    size_t noteDepth_ = 0; // size of states_ in the note being read, 0 outside notes
    int noteStart_ = 0;
    bool noteNumbered_ = false;
};
