#pragma once
// Waits in slices of 50 ms (one shorter slice for a wait under 50 ms), processing pending
// events before and after each slice when asked: PauseLu(120, true) waits 3 x 50 ms.
void PauseLu(int milliseconds, bool processMessages = true);

class QDateTime;
// Waits one second more, events running, when the work begun at Start took less than
// Seconds: a progress window that closes at once could not be read.
void KeepShown(const QDateTime& start, int seconds);
