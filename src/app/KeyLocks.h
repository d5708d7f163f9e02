#pragma once
// The state of the Caps Lock and Num Lock keys, read from the windowing system (X11 through
// libX11 when it can be loaded). Unknown states read false.
struct TKeyLocks {
    bool CapsLock = false;
    bool NumLock = false;
    bool operator==(const TKeyLocks&) const = default;
};

TKeyLocks ReadKeyLocks();
