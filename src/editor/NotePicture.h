#pragma once
// Pictures inserted into notes: read from a file at the size a note shows them (the longer
// side at most NotePictureMaxSide pixels, the proportions kept), resampled with the
// Lanczos-3 filter.
//
//     QString error;
//     const QImage picture = LoadNotePicture(file, &error);
//     if (picture.isNull()) tell the user error; else InsertPicture(cursor, picture);
#include <QImage>
#include <QSize>
#include <QString>

class QMimeData;
class QTextCursor;

inline constexpr int NotePictureMaxSide = 400;

// The size a picture of Size is inserted at: unchanged when neither side is above MaxSide,
// else the longer side becomes MaxSide (the width when it is the larger) and the other keeps
// the proportion (at least 1 pixel).
QSize NotePictureSize(QSize size, int maxSide = NotePictureMaxSide);

// Image resampled to Size with the Lanczos-3 filter (separable, alpha premultiplied while
// filtering). The result is in ARGB32 premultiplied form; a null image or an empty size
// gives a null image.
QImage ResampleLanczos3(const QImage& image, QSize size);

// The picture of File at NotePictureSize, in its stored orientation. A JPEG far larger than
// that is decoded at a reduced scale by the decoder itself (never below twice the final
// size) before the Lanczos-3 pass. A file that cannot be read (missing, corrupt, unknown
// format, above the reader's allocation limit) gives a null image and the reader's reason
// in Error.
QImage LoadNotePicture(const QString& file, QString* error = nullptr);

// Image at NotePictureSize, resampled as LoadNotePicture does (a picture that fits is kept
// as it is).
QImage FitNotePicture(const QImage& image);

// Pasted or dropped Data brings a picture: it holds an image and no text (text that comes
// with an image, as from a spreadsheet, is pasted as text). Cheap: nothing is decoded.
bool HoldsNotePicture(const QMimeData& data);
// That picture at NotePictureSize; null when there is none or it cannot be decoded.
QImage NotePictureFromMime(const QMimeData& data);

// Picture replaces the cursor's selection (or goes in at its place) as one undoable change,
// shown at its own size in pixels; the document keeps the picture as a resource, which the
// RTF writer stores in the note.
void InsertPicture(QTextCursor& cursor, const QImage& picture);
