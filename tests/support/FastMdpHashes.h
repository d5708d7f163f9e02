#pragma once
// For tests that use a password but are not about hashing: while it lives, new password
// hashes take a handful of PBKDF2 iterations (or the count given), so each costs
// microseconds instead of a good part of a second. A hash keeps its own count, so it is
// checked the same way as one the program makes.
#include "MdpCode.h"

class TFastMdpHashes {
public:
    static constexpr int Iterations = 16;

    explicit TFastMdpHashes(int iterations = Iterations) : saved_(MdpHashIterations()) {
        SetMdpHashIterationsForTests(iterations);
    }
    ~TFastMdpHashes() { SetMdpHashIterationsForTests(saved_); }
    TFastMdpHashes(const TFastMdpHashes&) = delete;
    TFastMdpHashes& operator=(const TFastMdpHashes&) = delete;

private:
    int saved_;
};
