#pragma once
// RTF text being written: control words with their delimiters, escaped text in 7-bit
// ASCII, hex data, and CR LF line breaks placed where no reader can be misled.
#include <QByteArray>
#include <QStringView>

class RtfOutput {
public:
    explicit RtfOutput(qsizetype reserve = 0) { m_out.reserve(reserve); }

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

    QByteArray& bytes() { return m_out; }
    qsizetype size() const { return m_out.size(); }

private:
    void breakIfLong();
    void delimit();
    void unicode(char16_t c);
    void plain(const char16_t* p, const char16_t* end);

    QByteArray m_out;
    int m_column = 0;
    bool m_needDelimiter = false;
};
