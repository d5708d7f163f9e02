/*
 * Keeps the run's password validity level and derives the dialog's radio state from the mode.
 * Grant applies the same rules, so a choice the dialog would disable is replaced by that mode's
 * initial choice. Levels are clamped into 0..3 first.
 */
#include "MdpScope.h"

#include <algorithm>

namespace {
int clampLevel(int level) {
    return std::clamp(level, int(MdpAlwaysAsk), int(MdpThisRun));
}
} // namespace

int MdpDialogInitialChoice(int mode, int current) {
    current = clampLevel(current);
    switch (mode) {
    case MdpModeNotebook:
        return MdpThisNotebook;
    case MdpModeNoChapter:
        // Current 1 opens with 0 checked; every other level opens as it is.
        return current == MdpThisChapter ? int(MdpAlwaysAsk) : current;
    default:
        return current;
    }
}

bool MdpDialogChoiceEnabled(int mode, int level) {
    switch (mode) {
    case MdpModeNotebook:
        return level >= MdpThisNotebook;
    case MdpModeNoChapter:
        return level != MdpThisChapter;
    default:
        return true;
    }
}

bool MdpDialogShowsScopes(int mode) {
    return mode != MdpModePasswordOnly;
}

void TMdpScope::Grant(int mode, int chosen) {
    if (mode == MdpModePasswordOnly) return;
    chosen = clampLevel(chosen);
    // For example, mode 2 with chosen 0 becomes 2, and mode 3 with chosen 1 becomes 0.
    if (!MdpDialogChoiceEnabled(mode, chosen)) chosen = MdpDialogInitialChoice(mode, chosen);
    value_ = chosen;
}

void TMdpScope::EnterChapter(const QString& currentChapter, const QString& newChapter) {
    if (currentChapter != newChapter && value_ <= MdpThisChapter) value_ = MdpAlwaysAsk;
}

void TMdpScope::OpenAnotherNotebook(const QString& currentNotebook) {
    if (value_ < MdpThisRun && currentNotebook != MdpOpenMarker) value_ = MdpAlwaysAsk;
}

void TMdpScope::NotebookProtectionSwitched(bool on, bool isOpen) {
    if (!isOpen) return;
    // Switching on only raises the level; switching off drops 0 or 1 to always-ask and leaves 2
    // and 3.
    if (on)
        AtLeast(MdpThisNotebook);
    else if (value_ < MdpThisNotebook)
        value_ = MdpAlwaysAsk;
}

void TMdpScope::AtLeast(int level) {
    value_ = std::max(value_, clampLevel(level));
}

void TMdpScope::keepOnlyRun() {
    if (value_ != MdpThisRun) value_ = MdpAlwaysAsk;
}
