/*
 * Reads and writes the calculator's decimals, mode and window placement in the "Calc" section
 * through the program's ini helpers. The placement bytes are stored as Base64 text, and each store
 * returns the helper's success result.
 */
#include "CalcSettings.h"

#include "Settings.h"

namespace {
const QString kSection = QStringLiteral("Calc");
const QString kFixKey = QStringLiteral("Fix");
const QString kModeKey = QStringLiteral("Mode");
const QString kPlacementKey = QStringLiteral("Placement");
} // namespace

int ReadCalcDecimals(int defaultValue) {
    return IniReadInt(kSection, kFixKey, defaultValue);
}

TCalcMode ReadCalcMode(TCalcMode defaultValue) {
    const int mode = IniReadInt(kSection, kModeKey, static_cast<int>(defaultValue));
    // Any stored value other than 0 reads as Classic.
    return mode == 0 ? TCalcMode::Rpn : TCalcMode::Classic;
}

bool StoreCalcDecimals(int decimals) {
    return IniWriteInt(kSection, kFixKey, decimals);
}

bool StoreCalcMode(TCalcMode mode) {
    return IniWriteInt(kSection, kModeKey, static_cast<int>(mode));
}

QByteArray ReadCalcPlacement() {
    return QByteArray::fromBase64(IniReadString(kSection, kPlacementKey).toLatin1());
}

bool StoreCalcPlacement(const QByteArray& geometry) {
    return IniWriteString(kSection, kPlacementKey, QString::fromLatin1(geometry.toBase64()));
}
