#pragma once
// Switching a note file between its plain (.rtf) and protected (.cry) forms by encoding or
// decoding the stored bytes. The new file is complete before the old one goes, and an
// existing file at the new path is never replaced: a failure never leaves the note without a
// file.
#include <QString>

// Writes Target from Source, then deletes Source for good (the toolbox's recycle-bin rule).
// True when the note now lives at Target, even if Source could not be deleted afterwards.
// False, with nothing changed, when Target already exists (without regard to case) or the
// conversion fails.
bool EncodeNoteFile(const QString& source, const QString& target);
bool DecodeNoteFile(const QString& source, const QString& target);

// Source with its extension replaced by ".cry" / ".rtf".
QString CryPathOf(const QString& notePath);
QString RtfPathOf(const QString& notePath);
