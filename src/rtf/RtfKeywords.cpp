/*
 * Builds a hash table of every control word in RTF_KEYWORDS once, then looks words up in it.
 * Collisions go to the next free slot, wrapping at the end of the table. Each word's RtfKw value
 * is its position in the list plus one, because 0 is Unknown.
 */
#include "RtfKeywords.h"

#include <array>
#include <cstring>

namespace {

struct Entry {
    const char* name = nullptr;
    int len = 0;
    RtfKw kw = RtfKw::Unknown;
};

constexpr int kSlots = 1024; // a power of two, well above the number of words

unsigned hashLetters(const char* s, int len) {
    // Each byte is XORed into the hash, which is then multiplied, with unsigned 32-bit wraparound.
    unsigned h = 2166136261u;
    for (int i = 0; i < len; ++i)
        h = (h ^ static_cast<unsigned char>(s[i])) * 16777619u;
    return h;
}

struct Table {
    std::array<Entry, kSlots> slots{};
    Table() {
        static const char* const names[] = {
#define RTF_KW_NAME(name) #name,
            RTF_KEYWORDS(RTF_KW_NAME)
#undef RTF_KW_NAME
        };
        int id = 1;
        for (const char* n : names) {
            int len = int(std::strlen(n));
            // The trailing underscore of do_ is left out of the stored length, so the word matches
            // as 'do'.
            if (n[len - 1] == '_') --len;
            unsigned i = hashLetters(n, len) & (kSlots - 1);
            while (slots[i].name)
                i = (i + 1) & (kSlots - 1);
            slots[i] = Entry{n, len, static_cast<RtfKw>(id++)};
        }
    }
};

const Table& table() {
    static const Table t;
    return t;
}

} // namespace

RtfKw RtfLookupKeyword(const char* letters, int len) {
    const Table& t = table();
    unsigned i = hashLetters(letters, len) & (kSlots - 1);
    // The probe stops at the first empty slot. Because the table has more slots than there are
    // words, an empty slot is always reached.
    while (const char* n = t.slots[i].name) {
        if (t.slots[i].len == len && std::memcmp(n, letters, size_t(len)) == 0)
            return t.slots[i].kw;
        i = (i + 1) & (kSlots - 1);
    }
    return RtfKw::Unknown;
}
