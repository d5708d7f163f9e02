// Any sequence of calculator keys (the words of the input, as the key names of ApplyCalcKey):
// numbers typed, read back and carried through every operation never fault the program,
// and the stack keeps its four registers.
#include "CalcKeys.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString keys =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).simplified();
    TCalcEngine engine;
    TCalcFault fault = TCalcFault::None;
    for (const QStringView key : QStringView(keys).split(u' ', Qt::SkipEmptyParts)) {
        ApplyCalcKey(engine, key, fault);
        if (engine.Registers().size() < 4) std::abort();
        engine.DisplayText();
        engine.YDisplayText();
        engine.MemoryDisplayText();
    }
    return 0;
}
