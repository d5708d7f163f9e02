#pragma once
// RTF text being written: control words with their delimiters, escaped text in 7-bit
// ASCII, hex data, and CR LF line breaks placed where no reader can be misled.
#include <QByteArray>
#include <QStringView>

class RtfOutput {
public:
    explicit RtfOutput(qsizetype reserve = 0) { out_.reserve(reserve); }

    void word(const char* name);
    void word(const char* name, int value);
    void open();  // {
    void close(); // }
    void newLine();
    // Text: Windows-1252 characters as \'hh, others as \uN? (surrogate pairs as two).
    // In a symbol font every character goes as \uN so that no reader maps it again.
    void text(QStringView text, bool symbolFont = false);
    // One byte of a font's own code page (bullets in symbol fonts).
    void byte(unsigned char b);
    void hex(const QByteArray& data);

    QByteArray& bytes() { return out_; }
    qsizetype size() const { return out_.size(); }

private:
    void breakIfLong();
    void delimit();
    void unicode(char16_t c);
    void plain(const char16_t* p, const char16_t* end);

    QByteArray out_;
    int column_ = 0;
    bool needDelimiter_ = false;
};
