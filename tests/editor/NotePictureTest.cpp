/*
 * Tests how pictures enter notes. NotePictureSize shrinks a size so its longer side is at most 400
 * pixels, and ResampleLanczos3 does the resampling. LoadNotePicture, InsertPicture and
 * NotePictureFromMime bring pictures from files and from clipboard data into a document at that
 * size. A note file must keep each picture's shown size when written and read back, and when
 * merged into another document with InsertDocument or ReplaceDocument. Unreadable files give a
 * null image and a reason.
 */
#include "NotePicture.h"

#include "NoteFile.h"
#include "NoteMerge.h"
#include "TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <gtest/gtest.h>

namespace {

// The pictures of a document, by size.
QList<QSize> PictureSizes(const QTextDocument& doc) {
    // Walks every fragment of every block; a picture is a fragment with an image format, and the
    // size taken is the width and height set on that format, the size shown in the note.
    QList<QSize> sizes;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat())
                sizes << QSize(int(f.toImageFormat().width()), int(f.toImageFormat().height()));
        }
    return sizes;
}

// A photo-like picture: a gradient with a dark disc, so that scaling errors show.
QImage Photo(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(30, 120, 200));
    g.setColorAt(1, QColor(250, 220, 90));
    p.fillRect(image.rect(), g);
    p.setBrush(QColor(40, 40, 40));
    // A dark disc centred on a gradient, with radii a fifth of each side, so the centre and corner
    // pixels compared below differ clearly.
    p.drawEllipse(QPoint(size.width() / 2, size.height() / 2), size.width() / 5, size.height() / 5);
    return image;
}

class NotePicture : public ::testing::Test {
protected:
    TestHome home;
    QString save(const QImage& image, const QString& name, const char* format = nullptr) {
        const QString file = home.path(name);
        EXPECT_TRUE(image.save(file, format));
        return file;
    }
};

} // namespace

TEST(NotePictureSize, FitsTheLongerSideIntoTheLimit) {
    const struct {
        QSize In, Out;
    } cases[] = {
        {{300, 200}, {300, 200}},   {{800, 600}, {400, 300}},   {{600, 800}, {300, 400}},
        {{1000, 1000}, {400, 400}}, {{400, 400}, {400, 400}},   {{401, 1}, {400, 1}},
        {{3, 5000}, {1, 400}},      {{4000, 3000}, {400, 300}}, {{401, 400}, {400, 399}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NotePictureSize(c.In), c.Out) << c.In.width() << "x" << c.In.height();
}

TEST(ResampleLanczos3, KeepsFlatColoursAndFollowsARamp) {
    // Flat colours, transparency included, come out exactly: the weights add up to 1.
    for (const QColor colour : {QColor(200, 100, 50), QColor(10, 200, 30, 128)}) {
        QImage flat(1000, 700, QImage::Format_ARGB32);
        flat.fill(colour);
        const QImage out = ResampleLanczos3(flat, {400, 280});
        ASSERT_EQ(out.size(), QSize(400, 280));
        // The source pixel converted to the output's format is the expected value, whatever format
        // ResampleLanczos3 returns.
        const QRgb same = flat.convertToFormat(out.format()).pixel(0, 0);
        for (const QPoint at : {QPoint(0, 0), QPoint(399, 279), QPoint(200, 140), QPoint(17, 263)})
            EXPECT_EQ(out.pixel(at), same) << at.x() << "," << at.y();
    }
    // A horizontal ramp is sampled at the centres of the new pixels, left to right.
    QImage ramp(1000, 10, QImage::Format_RGB32);
    for (int x = 0; x < 1000; ++x)
        for (int y = 0; y < 10; ++y)
            ramp.setPixel(x, y, qRgb(x * 255 / 999, 0, 255 - x * 255 / 999));
    const QImage out = ResampleLanczos3(ramp, {400, 4});
    for (int i = 10; i < 390; i += 7) {
        // The factor is 1000 / 400 = 2.5: output pixel i is centred at (i + 0.5) * 2.5 in source
        // coordinates, source pixel (i + 0.5) * 2.5 - 0.5; for i = 10 that is 25.75. Only columns
        // 10 to 389 are checked, away from both edges, within 1.5 levels.
        const double source = (i + 0.5) * 2.5 - 0.5;
        EXPECT_NEAR(qRed(out.pixel(i, 2)), source * 255 / 999, 1.5) << i;
        EXPECT_NEAR(qBlue(out.pixel(i, 2)), 255 - source * 255 / 999, 1.5) << i;
    }
    // A sharp edge rings a little, but stays in range and on its side.
    QImage edge(800, 8, QImage::Format_RGB32);
    edge.fill(Qt::black);
    QPainter(&edge).fillRect(400, 0, 400, 8, Qt::white);
    const QImage e = ResampleLanczos3(edge, {400, 4});
    // The edge at source column 400 falls at output 200; columns 50 and 350 are far enough away to
    // stay pure black and pure white.
    EXPECT_EQ(qRed(e.pixel(50, 1)), 0);
    EXPECT_EQ(qRed(e.pixel(350, 1)), 255);
    // A null image gives a null result instead of an image of the asked size.
    EXPECT_TRUE(ResampleLanczos3(QImage(), {4, 4}).isNull());
}

TEST_F(NotePicture, FilesAreReadAtTheirNoteSize) {
    const struct {
        QSize In, Out;
        const char* Format;
    } cases[] = {
        {{300, 200}, {300, 200}, "png"},   {{800, 600}, {400, 300}, "png"},
        {{600, 800}, {300, 400}, "jpg"},   {{1000, 1000}, {400, 400}, "bmp"},
        {{4000, 3000}, {400, 300}, "jpg"}, {{1200, 3300}, {145, 400}, "jpg"},
    };
    for (const auto& c : cases) {
        const QString file = save(Photo(c.In), QStringLiteral("p%1x%2.%3")
                                                   .arg(c.In.width())
                                                   .arg(c.In.height())
                                                   .arg(QLatin1String(c.Format)));
        QString error;
        const QImage picture = LoadNotePicture(file, &error);
        EXPECT_EQ(picture.size(), c.Out) << file.toStdString() << " " << error.toStdString();
        // The reduced decoding of large JPEGs shows the same picture as a full one.
        const QImage reference =
            QImage(file).scaled(c.Out, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QPoint centre(c.Out.width() / 2, c.Out.height() / 2);
        EXPECT_LT(qAbs(qGray(picture.pixel(centre)) - qGray(reference.pixel(centre))), 12);
        EXPECT_LT(qAbs(qGray(picture.pixel(5, 5)) - qGray(reference.pixel(5, 5))), 12);
    }
    // What cannot be read gives no picture and the reader's reason.
    QByteArray corrupt = TestHome::readFile(save(Photo({50, 50}), QStringLiteral("ok.png")));
    // A valid PNG cut to its first 60 bytes, so only the decoding fails.
    corrupt.truncate(60);
    const QString broken = home.writeFile(QStringLiteral("broken.png"), corrupt);
    const QString text = home.writeFile(QStringLiteral("texte.png"), "pas une image");
    // 40000 x 40000 pixels: more than the reader may allocate.
    const QString huge = TestHome::dataPath(QStringLiteral("editor/TropGrande.png"));
    // QImageReader gets the size from the header alone, so the fixture's size is checked without
    // decoding it.
    ASSERT_EQ(QImageReader(huge).size(), QSize(40000, 40000));
    for (const QString& file : {broken, text, huge, home.path(QStringLiteral("absente.png"))}) {
        QString error;
        EXPECT_TRUE(LoadNotePicture(file, &error).isNull()) << file.toStdString();
        EXPECT_FALSE(error.isEmpty()) << file.toStdString();
    }
}

TEST_F(NotePicture, InsertedOverASelectionAndKeptAtItsSizeInTheNoteFile) {
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("avant MOT après"));
    QTextCursor c(&doc);
    // Positions 6 to 9 select "MOT"; the picture replaces it as a single object replacement
    // character U+FFFC.
    c.setPosition(6);
    c.setPosition(9, QTextCursor::KeepAnchor);
    InsertPicture(c, LoadNotePicture(save(Photo({800, 600}), QStringLiteral("paysage.png"))));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("avant \uFFFC après"));
    EXPECT_EQ(PictureSizes(doc), QList<QSize>{QSize(400, 300)});
    // One undo brings the word back, so removing the word and inserting the picture are one edit;
    // redo puts the picture back before saving.
    doc.undo();
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("avant MOT après"));
    doc.redo();

    const QString note = home.path(QStringLiteral("Note.rtf"));
    ASSERT_TRUE(WriteRtfNote(doc, note));
    QTextDocument back;
    ASSERT_TRUE(ReadNoteFile(back, note));
    EXPECT_EQ(PictureSizes(back), QList<QSize>{QSize(400, 300)});
    EXPECT_EQ(back.toPlainText(), doc.toPlainText());

    // Another document takes the note whole, pictures included, replacing or after its text.
    QTextDocument other;
    other.setPlainText(QStringLiteral("fin"));
    QTextCursor end(&other);
    end.movePosition(QTextCursor::End);
    // Inserted at the end, right after "fin" with no paragraph break, as the plain text shows.
    InsertDocument(end, back);
    EXPECT_EQ(other.toPlainText(), QStringLiteral("finavant \uFFFC après"));
    ASSERT_TRUE(WriteRtfNote(other, note));
    QTextDocument again;
    ASSERT_TRUE(ReadNoteFile(again, note));
    EXPECT_EQ(PictureSizes(again), QList<QSize>{QSize(400, 300)});
    // ReplaceDocument swaps the whole content for the note's, so the texts become equal.
    ReplaceDocument(other, back);
    EXPECT_EQ(other.toPlainText(), back.toPlainText());

    // The last check needs a soffice executable on the PATH: it converts the note to HTML and
    // looks for an img tag of width 400, showing another reader also finds the picture's size in
    // the RTF.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir out;
    QProcess p;
    p.start(soffice, {"--headless", "--convert-to", "html", "--outdir", out.path(), note});
    // Two minutes are allowed for the conversion to finish.
    ASSERT_TRUE(p.waitForFinished(120000));
    QFile html(out.filePath(QStringLiteral("Note.html")));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(html.readAll());
    EXPECT_TRUE(page.contains(QStringLiteral("<img"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("width=\"400\""))) << page.toStdString();
}

TEST(NotePictureFromMime, AnImageWithoutTextIsAPictureAtItsNoteSize) {
    const QImage photo = Photo({1000, 500});
    const struct {
        bool Image;
        const char* Text; // null: no text at all
        QSize Picture;    // empty: not a picture
    } cases[] = {
        {true, nullptr, {400, 200}}, // the picture command's own, another program's
        {true, "", {400, 200}},      {true, "A1\tB1", {}}, // a spreadsheet's cells: pasted as text
        {false, "texte", {}},        {false, nullptr, {}},
    };
    for (const auto& c : cases) {
        QMimeData data;
        if (c.Image) data.setImageData(photo);
        if (c.Text) data.setText(QString::fromUtf8(c.Text));
        SCOPED_TRACE(c.Text ? c.Text : "no text");
        // HoldsNotePicture must agree with whether NotePictureFromMime gives a picture.
        EXPECT_EQ(HoldsNotePicture(data), !c.Picture.isEmpty());
        const QImage picture = NotePictureFromMime(data);
        EXPECT_EQ(picture.isNull() ? QSize() : picture.size(), c.Picture);
    }
    // Small pictures come as they are.
    QMimeData small;
    small.setImageData(Photo({30, 20}));
    EXPECT_EQ(NotePictureFromMime(small).size(), QSize(30, 20));
}
