#pragma once
// Units shared by the reader and the writer. The document model works in pixels at
// 96 dpi; RTF in twips (1/1440 inch), so one pixel is 15 twips.
#include <QtGlobal>
#include <algorithm>
#include <cmath>

constexpr double kTwipsPerPixel = 15.0;
// A bullet hangs this far to the left of its list item's text.
constexpr int kRtfListHangTwips = 360;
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
