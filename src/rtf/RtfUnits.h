#pragma once
// Units shared by the reader and the writer. The document model works in pixels at
// 96 dpi; RTF in twips (1/1440 inch), so one pixel is 15 twips.
#include <QtGlobal>
#include <algorithm>
#include <cmath>

constexpr double kTwipsPerPixel = 15.0;
// A bullet hangs this far to the left of its list item's text (\fi-360), or less when the
// item's left indent is smaller (the program's own bullets hang by 288 twips).
constexpr int kRtfListHangTwips = 360;
inline int RtfListHang(int leftIndentTwips) {
    return std::clamp(leftIndentTwips, 0, kRtfListHangTwips);
}
// No indent or spacing beyond 22 inches is taken from a file, nor more tab stops, table
// columns or picture pixels than these.
constexpr int kRtfMaxTwips = 31680;
constexpr int kRtfMaxTabs = 64;
constexpr int kRtfMaxColumns = 64;
constexpr double kRtfMaxPictureSide = 4000;

inline double RtfTwipsToPixels(int twips) {
    return std::clamp(twips, -kRtfMaxTwips, kRtfMaxTwips) / kTwipsPerPixel;
}
inline int RtfPixelsToTwips(double pixels) {
    return int(std::lround(std::clamp(pixels * kTwipsPerPixel, -1e9, 1e9)));
}
// An indent or spacing in twips, bounded as the reader bounds it.
inline int RtfPixelsToIndent(double pixels) {
    return std::clamp(RtfPixelsToTwips(pixels), -kRtfMaxTwips, kRtfMaxTwips);
}
