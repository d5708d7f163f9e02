// Any bytes decode without fault; what they decode to reads back the same once encoded, and
// decoding in chunks gives what decoding at once gives.
#include "CryCodec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray plain = CryDecode(input);
    if (CryDecode(CryEncode(plain)) != plain) std::abort();
    // Chunked decoding gives the same bytes as a whole-buffer decoding.
    QByteArray chunked;
    TCryDecoder decoder;
    for (qsizetype i = 0; i < input.size(); i += 7)
        decoder.Feed(input.sliced(i, qMin<qsizetype>(7, input.size() - i)), chunked);
    decoder.Finish(chunked);
    if (chunked != plain) std::abort();
    return 0;
}
