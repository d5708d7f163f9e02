#pragma once
// Switching a note file between its plain (.rtf) and protected (.cry) forms by encoding or
// decoding the stored bytes. The new file is complete and on disk before the old one goes,
// and an existing file at the new path is never replaced: a failure never leaves the note
// without a file. A stopped switch is finished by running it again: a new file that already
// holds exactly the conversion of the old one is kept and the old one removed.
#include <QString>

// Writes Target from Source, then deletes Source for good. True when the note now lives at
// Target only. False, with the note left at Source, when another file already exists at
// Target (without regard to case), the conversion fails, Source cannot be removed (Target
// is then removed again), or, decoding, Source is not one Base64 run or does not decode to
// rich text or plain text (a damaged or foreign file is never turned into a note).
[[nodiscard]] bool EncodeNoteFile(const QString& source, const QString& target);
[[nodiscard]] bool DecodeNoteFile(const QString& source, const QString& target);

// Source with its extension replaced by ".cry" / ".rtf".
QString CryPathOf(const QString& notePath);
QString RtfPathOf(const QString& notePath);
// The same note in its other form (.rtf for .cry and the reverse); empty for other files.
QString OtherFormPath(const QString& notePath);
