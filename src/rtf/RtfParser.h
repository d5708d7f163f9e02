#pragma once
// The RTF tokenizer and group machine shared by the document reader and the plain-text
// extractor: groups and their state, destinations, code pages, \uN with its fallback
// skip, the font and colour tables, field instructions and picture data. What it does
// not handle itself (character and paragraph formatting, breaks, lists) goes to a sink;
// without a sink it collects the text a reader sees.
#include "RtfCodePages.h"
#include "RtfKeywords.h"
#include "RtfPicture.h"

#include <QByteArrayView>
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <functional>
#include <vector>

enum class RtfDest : std::uint8_t {
    Body,
    Skip,
    Upr, // \upr: its ANSI half is dropped, its \ud half is read
    FontTbl,
    ColorTbl,
    Pict,
    FldInst,
    Pn,
    PnTxtB,
    PnTxtA,
    ListTable,
    List,
    ListLevel,
    LevelText,
    ListOverrideTable,
    ListOverride,
};

struct RtfFont {
    int number = 0;
    QString name;
    int charset = 0;
    int codePage = 0; // \cpgN, 0 when absent
    RtfKw family = RtfKw::fnil;
};

class RtfSink {
public:
    virtual ~RtfSink() = default;
    // Text of the body (hidden text, field instructions and list fallbacks left out).
    virtual void onText(QStringView text) = 0;
    // Text of the numbering destinations (\pntxtb, \pntxta, \leveltext).
    virtual void onDestText(RtfDest dest, QStringView text) = 0;
    // A numbering or list-table destination begins (its group is already open).
    virtual void onDestStart(RtfDest dest) = 0;
    // A control word the parser does not consume itself; RtfParser::dest() tells where.
    virtual void onWord(RtfKw kw, int param, bool hasParam) = 0;
    virtual void onGroupOpen() = 0;
    virtual void onGroupClose(RtfDest closed) = 0;
    virtual void onPicture(RtfPicture&& picture) = 0;
    // A field result begins; Href is the hyperlink target or empty.
    virtual void onFieldResult(const QString& href) = 0;
    // A footnote or endnote begins; it ends when the group now open closes.
    virtual void onNoteStart() = 0;
    // The text of a text box begins or ends: it stands in paragraphs of its own.
    virtual void onTextBoxEdge() = 0;
};

class RtfParser {
public:
    explicit RtfParser(RtfSink* sink = nullptr);
    ~RtfParser();
    RtfParser(const RtfParser&) = delete;
    RtfParser& operator=(const RtfParser&) = delete;

    // Reads Bytes from their "{\rtf" on. Returns false when the input was damaged
    // (truncated, nested too deeply, a \bin running past the end); what could be read
    // has been delivered all the same.
    bool parse(QByteArrayView bytes);

    // Without a sink: the text read (paragraphs end with a line feed, cells with a tab).
    QString takePlainText();
    // Without a sink: Check is given each paragraph of that text as soon as it ends (without
    // its line feed) and the rest once the input is read; the first paragraph it accepts
    // stops the reading. True when one was accepted.
    bool scanPlainText(QByteArrayView bytes, const std::function<bool(QStringView)>& check);

    RtfDest dest() const { return st_.dest; }
    // Font N (-1 = the default font \deff); null when the table does not define it.
    const RtfFont* font(int number) const;
    // Colour table entry; invalid for "auto" (entry 0) and for indexes out of range.
    QColor color(int index) const;

private:
    enum class Mode : std::uint8_t { Drop, Decode, Hex, Colors };
    struct State {
        RtfDest dest = RtfDest::Body;
        RtfDest uprParent = RtfDest::Body;
        std::uint8_t uc = 1;
        // Bits, so that the state stays 16 bytes to copy at every group.
        bool hidden : 1 = false;
        bool shapeText : 1 = false; // in a shape whose text box is shown
        bool textBox : 1 = false;   // in the text of a text box
        int font = -1;
        const RtfCodePage* cp = nullptr;
    };
    struct Field {
        int depth = 0;
        QString instruction;
        bool result = false;
    };

    void groupOpen();
    void groupClose();
    void textRun(const unsigned char* p, const unsigned char* q);
    void hexRun(const unsigned char* p, const unsigned char* q);
    void controlSymbol(unsigned char c, const unsigned char*& p, const unsigned char* end);
    void word(RtfKw kw, int param, bool hasParam, const unsigned char*& p,
              const unsigned char* end);
    // Parts of word(), by concern; the bool ones say whether they used the word up.
    void binaryData(int param, const unsigned char*& p, const unsigned char* end);
    bool encodingWord(RtfKw kw, int param, bool hasParam);
    bool tableWord(RtfKw kw, int param);
    bool characterWord(RtfKw kw, int param, bool hasParam);
    void pictureWord(RtfKw kw, int param);
    void plainTextWord(RtfKw kw);
    bool consumeFallback();
    void enterDest(RtfKw kw);
    void setDest(RtfDest d);
    void updateMode();
    void putChar(char16_t c);
    void putByte(unsigned char b);
    void newLine(bool always);
    void textBoxEdge();
    void checkParagraph();
    void reserve(qsizetype n);
    void flush();
    void fontText(QStringView text);
    void commitFontDef();
    void commitColor();
    void refreshCodePage();
    const RtfCodePage* codePageOf(int font) const;

    RtfSink* sink_;
    const bool plain_;
    State st_;
    std::vector<State> stack_;
    int depth_ = 0;
    // Groups past the full-state depth: the state where they start, and for each of them
    // the destination and hidden flag to restore when it closes.
    int overflow_ = 0;
    State deepBase_;
    std::vector<std::uint8_t> deep_;
    qsizetype shapeBudget_ = 0;
    Mode mode_ = Mode::Decode;
    bool fresh_ = false; // nothing but \* read yet in the current group
    bool star_ = false;
    bool done_ = false;
    bool damaged_ = false;
    int skip_ = 0;         // fallback characters still to skip after \uN
    int pendingLead_ = -1; // first byte of a double-byte pair
    bool pendingNewLine_ = false;
    const std::function<bool(QStringView)>* check_ = nullptr; // scanPlainText's
    qsizetype checkedTo_ = 0; // start of the paragraph not yet checked
    bool accepted_ = false;

    QString text_; // decoded text not yet delivered (plain mode: all of it)
    char16_t* buf_ = nullptr;
    qsizetype len_ = 0;
    qsizetype base_ = 0;
    qsizetype cap_ = 0;

    int docCp_ = 1252;
    int deff_ = 0;
    std::vector<RtfFont> fonts_;
    QHash<int, int> fontIndex_;
    RtfFont fontDef_;
    bool fontDefActive_ = false;

    QList<QColor> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSet_ = false;

    std::vector<Field> fields_;
    RtfPicture pict_;
    int hexHigh_ = -1;
    RtfDoubleByteDecoder dbcs_;
};
