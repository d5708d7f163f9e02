/*
 * Shrinks pictures for notes and puts them into a text document. LoadNotePicture and
 * NotePictureFromMime both end in FitNotePicture, which takes the target size from NotePictureSize
 * and runs ResampleLanczos3 only when that size differs. The resampler is separable. MakeTaps
 * precomputes, for each axis, the source span and normalised weights of every destination pixel. A
 * horizontal pass then writes float rows, and a vertical pass combines those rows into the
 * premultiplied result. InsertPicture registers the image as a document resource before inserting
 * the image format that names it.
 */
#include "NotePicture.h"

#include <QImageReader>
#include <QMimeData>
#include <QSysInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Radius of the kernel in destination pixels; it becomes source pixels once multiplied by the
// stretch.
constexpr double kLobes = 3.0;

// The kernel is sinc(x)·sinc(x/3) and is zero from 3 outward. Near 0 it returns 1 directly,
// because the formula divides by x squared.
double Lanczos3(double x) {
    x = std::abs(x);
    if (x >= kLobes) return 0.0;
    if (x < 1e-9) return 1.0;
    const double px = std::numbers::pi * x;
    return kLobes * std::sin(px) * std::sin(px / kLobes) / (px * px);
}

// The source pixels and weights of every destination pixel along one axis.
struct Taps {
    std::vector<int> first; // first source index of each destination pixel
    std::vector<int> count; // how many source pixels it reads
    int stride = 0;         // weights per destination pixel in Weights
    std::vector<float> weights;
};

// Example: 800 source pixels to 400 gives scale 0.5, stretch 2, support 6 and stride 13. For
// destination pixel 0, centre = 0.5/0.5 = 1.0, lo = max(0, floor(-5)) = 0, hi = min(799, ceil(7))
// = 7, so n = 8. The weights are normalised to sum to 1, so a flat colour stays flat.
Taps MakeTaps(int src, int dst) {
    const double scale = double(dst) / src;
    // Shrinking widens the filter so that every source pixel counts.
    const double stretch = std::max(1.0, 1.0 / scale);
    const double support = kLobes * stretch;
    Taps t;
    t.stride = int(std::ceil(support)) * 2 + 1;
    t.first.resize(size_t(dst));
    t.count.resize(size_t(dst));
    t.weights.assign(size_t(dst) * size_t(t.stride), 0.0f);
    for (int i = 0; i < dst; ++i) {
        // Maps the destination pixel's centre into source coordinates. Source pixel lo+j has its
        // centre at lo+j+0.5, and dividing the distance by the stretch widens the kernel when
        // shrinking.
        const double centre = (i + 0.5) / scale;
        const int lo = std::max(0, int(std::floor(centre - support)));
        const int hi = std::min(src - 1, int(std::ceil(centre + support)));
        // Capping n at the stride keeps one pixel's weights inside its own slots of Weights.
        const int n = std::min(hi - lo + 1, t.stride);
        double sum = 0;
        std::vector<double> w(static_cast<size_t>(n));
        for (int j = 0; j < n; ++j) {
            w[size_t(j)] = Lanczos3((lo + j + 0.5 - centre) / stretch);
            sum += w[size_t(j)];
        }
        t.first[size_t(i)] = lo;
        t.count[size_t(i)] = n;
        float* out = &t.weights[size_t(i) * size_t(t.stride)];
        for (int j = 0; j < n; ++j)
            out[j] = float(sum != 0 ? w[size_t(j)] / sum : (j == 0));
    }
    return t;
}

// The sides of a JPEG decoded at 1/Denominator of its size, as the decoder rounds them.
QSize Reduced(QSize size, int denominator) {
    // Rounds up, so a side of 3001 reduced by 8 gives 376.
    return {(size.width() + denominator - 1) / denominator,
            (size.height() + denominator - 1) / denominator};
}

} // namespace

// Example: 1600×1200 with 400 gives 400×300, and 100×5000 gives lround(100·400/5000) = 8, so
// 8×400. A square takes the width branch.
QSize NotePictureSize(QSize size, int maxSide) {
    if (size.width() <= maxSide && size.height() <= maxSide) return size;
    if (size.width() >= size.height())
        return {maxSide,
                std::max(1, int(std::lround(double(size.height()) * maxSide / size.width())))};
    return {std::max(1, int(std::lround(double(size.width()) * maxSide / size.height()))), maxSide};
}

QImage ResampleLanczos3(const QImage& image, QSize size) {
    if (image.isNull() || size.isEmpty()) return {};
    // Premultiplied 32-bit pixels are four bytes each, which the passes index as p[0] to p[3].
    // Premultiplying keeps the colour of transparent pixels from bleeding into their neighbours.
    const QImage src = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int sw = src.width(), sh = src.height();
    const int dw = size.width(), dh = size.height();
    const Taps across = MakeTaps(sw, dw);
    const Taps down = MakeTaps(sh, dh);

    // Across every source row first, into floats: four channels per pixel.
    const size_t rowFloats = size_t(dw) * 4;
    // mid holds sh rows of dw pixels, because the first pass changes only the width.
    std::vector<float> mid(size_t(sh) * rowFloats);
    for (int y = 0; y < sh; ++y) {
        const uchar* in = src.constScanLine(y);
        float* out = &mid[size_t(y) * rowFloats];
        for (int x = 0; x < dw; ++x) {
            const float* w = &across.weights[size_t(x) * size_t(across.stride)];
            // p starts at this destination pixel's first source pixel and moves four bytes per
            // tap.
            const uchar* p = in + size_t(across.first[size_t(x)]) * 4;
            float c0 = 0, c1 = 0, c2 = 0, c3 = 0;
            for (int j = 0, n = across.count[size_t(x)]; j < n; ++j, p += 4) {
                c0 += w[j] * p[0];
                c1 += w[j] * p[1];
                c2 += w[j] * p[2];
                c3 += w[j] * p[3];
            }
            out[x * 4] = c0;
            out[x * 4 + 1] = c1;
            out[x * 4 + 2] = c2;
            out[x * 4 + 3] = c3;
        }
    }

    // Then down every column, a whole row at a time.
    QImage result(dw, dh, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull()) return {};
    // acc is one destination row in floats, rebuilt for each output row from weighted rows of mid.
    std::vector<float> acc(rowFloats);
    // The byte of the alpha channel in a pixel as it lies in memory.
    const int alpha = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? 3 : 0;
    for (int y = 0; y < dh; ++y) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        const float* w = &down.weights[size_t(y) * size_t(down.stride)];
        for (int j = 0, n = down.count[size_t(y)]; j < n; ++j) {
            const float* row = &mid[size_t(down.first[size_t(y)] + j) * rowFloats];
            const float wj = w[j];
            for (size_t k = 0; k < rowFloats; ++k)
                acc[k] += wj * row[k];
        }
        uchar* out = result.scanLine(y);
        for (int x = 0; x < dw; ++x) {
            float* px = &acc[size_t(x) * 4];
            // The filter's negative lobes overshoot: back into range, and no colour above
            // its pixel's opacity.
            const float a = std::clamp(px[alpha], 0.0f, 255.0f);
            for (int c = 0; c < 4; ++c) {
                // Example: an accumulated alpha of 200 with red at 210 stores red as 200, since a
                // premultiplied channel cannot exceed its alpha.
                const float v = c == alpha ? a : std::clamp(px[c], 0.0f, a);
                out[x * 4 + c] = uchar(std::lround(v));
            }
        }
    }
    return result;
}

QImage LoadNotePicture(const QString& file, QString* error) {
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    // Only a JPEG whose stored size is known gets decoder scaling; anything else is read whole.
    if (stored.isValid() && reader.format() == "jpeg") {
        const QSize target = NotePictureSize(stored);
        // The largest reduction is tried first, and the first one leaving both sides at least
        // twice the target is used. Example: 4000×3000 has target 400×300. Reducing by 8 gives
        // 500×375, which falls short of 800×600; reducing by 4 gives 1000×750, which is decoded
        // and then resampled to 400×300.
        for (int denominator : {8, 4, 2}) {
            const QSize reduced = Reduced(stored, denominator);
            if (reduced.width() >= 2 * target.width() && reduced.height() >= 2 * target.height()) {
                reader.setScaledSize(reduced);
                break;
            }
        }
    }
    QImage image = reader.read();
    if (image.isNull()) {
        // The reason is only written when the caller passed a place for it.
        if (error) *error = reader.errorString();
        return {};
    }
    return FitNotePicture(image);
}

QImage FitNotePicture(const QImage& image) {
    const QSize size = NotePictureSize(image.size());
    // A picture already within the limit comes back as given, in its own format. Only resampled
    // pictures become ARGB32 premultiplied.
    return size == image.size() ? image : ResampleLanczos3(image, size);
}

bool HoldsNotePicture(const QMimeData& data) {
    // Any non-empty text makes the data count as text; an empty text does not.
    return data.hasImage() && !(data.hasText() && !data.text().isEmpty());
}

QImage NotePictureFromMime(const QMimeData& data) {
    if (!HoldsNotePicture(data)) return {};
    const QImage image = qvariant_cast<QImage>(data.imageData());
    // Image data that does not decode gives a null image, without resampling.
    return image.isNull() ? QImage() : FitNotePicture(image);
}

void InsertPicture(QTextCursor& cursor, const QImage& picture) {
    QTextDocument* doc = cursor.document();
    // One name per picture: the document keeps what it shows under that name.
    const QUrl name(QStringLiteral("plumo-picture:%1").arg(picture.cacheKey()));
    doc->addResource(QTextDocument::ImageResource, name, picture);
    QTextImageFormat format;
    format.setName(name.toString());
    // Setting width and height fixes the shown size at the picture's own pixels.
    format.setWidth(picture.width());
    format.setHeight(picture.height());
    // The edit block makes removing the selection and inserting the image one undo step.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    cursor.insertImage(format);
    cursor.endEditBlock();
}
