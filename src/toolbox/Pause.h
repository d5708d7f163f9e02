#pragma once
// Waits in slices of 50 ms (one shorter slice for a wait under 50 ms), processing pending
// events before and after each slice when asked: PauseLu(120, true) waits 3 x 50 ms.
void PauseLu(int milliseconds, bool processMessages = true);
