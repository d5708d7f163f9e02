#pragma once
// Units shared by the reader and the writer. The document model works in pixels at
// 96 dpi; RTF in twips (1/1440 inch), so one pixel is 15 twips.
#include <QtGlobal>
#include <algorithm>
#include <cmath>

constexpr double kTwipsPerPixel = 15.0;
// A bullet hangs this far to the left of its list item's text.
constexpr int kRtfListHangTwips = 360;
// No indent or spacing beyond 22 inches is taken from a file.
constexpr int kRtfMaxTwips = 31680;

inline double RtfTwipsToPixels(int twips) {
    return std::clamp(twips, -kRtfMaxTwips, kRtfMaxTwips) / kTwipsPerPixel;
}
inline int RtfPixelsToTwips(double pixels) {
    return int(std::lround(
        std::clamp(pixels * kTwipsPerPixel, double(-kRtfMaxTwips) * 4, double(kRtfMaxTwips) * 4)));
}
