#pragma once
// Pictures met in RTF (\pict groups): what the group said, and how to show it.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>

struct RtfPicture {
    // The stored values are written into documents: never renumber.
    enum Kind : int {
        None = 0,
        Png = 1,
        Jpeg = 2,
        Emf = 3,
        Wmf = 4,
        Dib = 5,
        WBitmap = 6,
        PmMetafile = 7,
        MacPict = 8
    };
    Kind kind = None;
    int mapMode = 0; // \wmetafileN
    int picw = 0;    // pixels for bitmaps, HIMETRIC (0.01 mm) for metafiles
    int pich = 0;
    int goalw = 0; // twips
    int goalh = 0;
    int scalex = 100; // percent
    int scaley = 100;
    int bitsPixel = 1; // \wbitmap only
    int planes = 1;
    int widthBytes = 0;
    QByteArray data;

    bool isMetafile() const {
        return kind == Emf || kind == Wmf || kind == PmMetafile || kind == MacPict;
    }
};

// The size the picture is shown at, in pixels (1 px = 15 twips), bounded so that no
// picture can ask for an absurd amount of room.
QSizeF RtfPictureDisplaySize(const RtfPicture& picture, QSize imageSize);

// Bytes that QImage can load for the picture (PNG, JPEG or a BMP file built from a DIB,
// from a bitmap held in a metafile, or from a device-dependent bitmap); empty when the
// picture cannot be drawn. Only headers are checked: nothing is decoded here.
QByteArray RtfPictureImageBytes(const RtfPicture& picture);

// A packed DIB (BITMAPINFO + bits) given a 14-byte file header, when its header is sane.
QByteArray RtfDibToBmp(QByteArrayView dib);

// The DIB drawn by a metafile that only stretches one bitmap (what the Windows rich-edit
// control writes for pasted pictures); empty when there is none.
QByteArray RtfWmfBitmap(QByteArrayView wmf);
QByteArray RtfEmfBitmap(QByteArrayView emf);

// The visible stand-in for a picture that cannot be drawn.
QImage RtfPlaceholderImage(QSize size);
