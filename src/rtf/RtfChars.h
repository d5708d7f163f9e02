#pragma once
// Characters that never belong in a note's text: control characters other than the tab
// (a line feed stands for a line break), stray object markers and non-characters. The
// reader drops them and the writer never writes them, so both agree on what a note holds.

inline bool RtfDropsChar(char16_t c) {
    return (c < 0x20 && c != u'\t' && c != u'\n') || c == 0x7F || c == 0xFFFC || c == 0xFFFE ||
           c == 0xFFFF;
}
