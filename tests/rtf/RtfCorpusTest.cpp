// Compatibility corpus: a small French document converted to RTF by every writer installed
// on the machine, read by Plumo and compared with its source; Plumo's own output of each is
// read back by LibreOffice and by unrtf. A writer that is not installed is skipped.
#include "Rtf.h"
#include "RtfTestUtil.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

enum Feature : unsigned {
    Bold = 1,
    Italic = 2,
    Underline = 4,
    Colour = 8,
    Highlight = 16,
    Lists = 32, // real lists (a writer without them writes the bullets as text)
    Table = 64,
    Link = 128,
    Picture = 256,
};

const char kHtml[] = R"(<!DOCTYPE html>
<html lang="fr"><head><meta charset="utf-8"><title>Note</title></head><body>
<p>Élève à l’école : œuvre « citée », coût 5 €.</p>
<p>Un mot en <b>gras</b>, un en <i>italique</i> et un <u>souligné</u>.</p>
<p>Du texte <span style="color:#ff0000">rouge</span> et <span style="background:#ffff00">surligné</span>.</p>
<ul><li>premier point</li><li>second point</li></ul>
<ol><li>un</li><li>deux</li></ol>
<table border="1"><tr><td>A1</td><td>B1</td></tr><tr><td>A2</td><td>B2</td></tr></table>
<p>Voir <a href="http://exemple.org/page">le site</a> ici.</p>
<p>Image : <img src="image.png" width="8" height="6" alt="image"></p>
</body></html>
)";

// The same document for latex2rtf, without the picture and the highlight it cannot write.
const char kTex[] = R"(\documentclass{article}
\usepackage[utf8]{inputenc}
\usepackage[T1]{fontenc}
\usepackage[french]{babel}
\usepackage{xcolor}
\usepackage{hyperref}
\begin{document}
Élève à l'école : \oe uvre \og citée\fg{}, coût 5~\texteuro{}.

Un mot en \textbf{gras}, un en \textit{italique} et un \underline{souligné}.

Du texte \textcolor{red}{rouge} et surligné.

\begin{itemize}
\item premier point
\item second point
\end{itemize}
\begin{enumerate}
\item un
\item deux
\end{enumerate}
\begin{tabular}{|l|l|}
\hline
A1 & B1 \\
A2 & B2 \\
\hline
\end{tabular}

Voir \href{http://exemple.org/page}{le site} ici.
\end{document}
)";

const QStringList kTexts = {
    QStringLiteral("Élève à l’école : œuvre « citée », coût 5 €."),
    QStringLiteral("Un mot en gras, un en italique et un souligné."),
    QStringLiteral("Du texte rouge et surligné."),
    QStringLiteral("premier point"),
    QStringLiteral("second point"),
    QStringLiteral("un"),
    QStringLiteral("deux"),
    QStringLiteral("A1"),
    QStringLiteral("B2"),
    QStringLiteral("Voir le site ici."),
};

// Without spaces of any kind (writers space French punctuation each their way), and
// apostrophes as the typographic one.
QString normalized(QString text) {
    static const QRegularExpression spaces(QStringLiteral("[\\s\\x{00A0}\\x{202F}]+"));
    text.remove(spaces);
    text.replace(u'\'', QChar(0x2019));
    return text;
}

// Snippets of Texts that Text lacks, separated by " | ".
std::string missing(const QString& text, const QStringList& texts) {
    const QString have = normalized(text);
    QStringList out;
    for (const QString& t : texts)
        if (!have.contains(normalized(t))) out << t;
    return out.join(QStringLiteral(" | ")).toStdString();
}

// Picture sizes in whole pixels: the writer keeps them to the twip.
QStringList describedLines(const QString& description) {
    static const QRegularExpression size(QStringLiteral("image ([0-9.]+)x([0-9.]+)"));
    QStringList lines = description.split(u'\n');
    for (QString& line : lines) {
        const QRegularExpressionMatch m = size.match(line);
        if (m.hasMatch())
            line.replace(m.capturedStart(), m.capturedLength(),
                         QStringLiteral("image %1x%2")
                             .arg(qRound(m.captured(1).toDouble()))
                             .arg(qRound(m.captured(2).toDouble())));
    }
    return lines;
}

// The first line where two descriptions differ, both versions.
std::string firstDifference(const QString& a, const QString& b) {
    const QStringList la = describedLines(a), lb = describedLines(b);
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i) {
        const QString x = la.value(i), y = lb.value(i);
        if (x != y) return QStringLiteral("line %1:\n%2\n%3").arg(i).arg(x, y).toStdString();
    }
    return std::string();
}

// The format of the first fragment holding Text, and its block.
bool findFragment(const QTextDocument& doc, const QString& text, QTextCharFormat& format,
                  QTextBlock& block) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text)) {
                format = it.fragment().charFormat();
                block = b;
                return true;
            }
    return false;
}

// What of Features the document lost, separated by " | ".
std::string lostFeatures(const QTextDocument& doc, unsigned features) {
    QStringList lost;
    auto at = [&](const QString& text) {
        QTextCharFormat f;
        QTextBlock b;
        findFragment(doc, text, f, b);
        return f;
    };
    if ((features & Bold) && at(QStringLiteral("gras")).fontWeight() < QFont::Bold)
        lost << QStringLiteral("gras");
    if ((features & Italic) && !at(QStringLiteral("italique")).fontItalic())
        lost << QStringLiteral("italique");
    if ((features & Underline) && !at(QStringLiteral("soulign")).fontUnderline())
        lost << QStringLiteral("souligné");
    if (features & Colour) {
        const QColor c = at(QStringLiteral("rouge")).foreground().color();
        if (!(c.red() > 200 && c.green() < 60 && c.blue() < 60)) lost << QStringLiteral("rouge");
    }
    if (features & Highlight) {
        const QColor c = at(QStringLiteral("surlign")).background().color();
        if (!(c.red() > 200 && c.green() > 200 && c.blue() < 60))
            lost << QStringLiteral("surligné");
    }
    if (features & Lists) {
        QTextCharFormat f;
        QTextBlock bullet, number;
        if (!findFragment(doc, QStringLiteral("premier point"), f, bullet) || !bullet.textList() ||
            bullet.textList()->format().style() <= QTextListFormat::ListDecimal)
            lost << QStringLiteral("liste à puces");
        if (!findFragment(doc, QStringLiteral("deux"), f, number) || !number.textList() ||
            number.textList()->format().style() != QTextListFormat::ListDecimal ||
            number.textList()->itemNumber(number) != 1)
            lost << QStringLiteral("liste numérotée");
    }
    if (features & Table) {
        QTextCursor c = doc.find(QStringLiteral("B2"));
        const QTextTable* t = c.isNull() ? nullptr : c.currentTable();
        if (!t || t->rows() != 2 || t->columns() != 2 || t->cellAt(c).row() != 1 ||
            t->cellAt(c).column() != 1)
            lost << QStringLiteral("tableau");
    }
    if ((features & Link) &&
        at(QStringLiteral("le site")).anchorHref() != QStringLiteral("http://exemple.org/page"))
        lost << QStringLiteral("lien");
    if (features & Picture) {
        bool shown = false;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat()) {
                    const QString name = it.fragment().charFormat().toImageFormat().name();
                    const QVariant r = doc.resource(QTextDocument::ImageResource, QUrl(name));
                    shown =
                        !QImage::fromData(r.toByteArray()).isNull() || !r.value<QImage>().isNull();
                }
        if (!shown) lost << QStringLiteral("image");
    }
    return lost.join(QStringLiteral(" | ")).toStdString();
}

class RtfCorpus : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        writeFile(QStringLiteral("note.html"), QByteArray(kHtml));
        writeFile(QStringLiteral("note.tex"), QByteArray(kTex));
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(path(QStringLiteral("image.png"))));
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    QByteArray readFile(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Runs Program in the work folder; its standard output, or a null array on failure.
    QByteArray run(const QString& program, const QStringList& args) {
        QProcess p;
        p.setWorkingDirectory(m_dir.path());
        p.start(program, args);
        if (!p.waitForFinished(180000) || p.exitStatus() != QProcess::NormalExit ||
            p.exitCode() != 0) {
            ADD_FAILURE() << qPrintable(program)
                          << " failed: " << p.readAllStandardError().left(2000).constData();
            return QByteArray();
        }
        return p.readAllStandardOutput() + ' ';
    }

    static QString program(const char* name) {
        return QStandardPaths::findExecutable(QString::fromLatin1(name));
    }

    // LibreOffice with a profile of its own, so that runs side by side do not meet.
    QByteArray soffice(const QStringList& args) {
        return run(program("soffice"),
                   QStringList{QStringLiteral("-env:UserInstallation=") +
                                   QUrl::fromLocalFile(path(QStringLiteral("profile"))).toString(),
                               QStringLiteral("--headless")} +
                       args);
    }

    // Reads what a writer made and checks it against the source, then has the readers
    // installed read back what Plumo writes of it.
    void checkWriter(const QString& rtfName, unsigned features) {
        const QByteArray rtf = readFile(rtfName);
        ASSERT_FALSE(rtf.isEmpty()) << qPrintable(rtfName);
        QTextDocument doc;
        EXPECT_TRUE(RtfRead(rtf, doc));
        EXPECT_EQ(missing(RtfDocText(doc), kTexts), "") << RtfDescribe(doc).toStdString();
        EXPECT_EQ(lostFeatures(doc, features), "") << RtfDescribe(doc).toStdString();
        EXPECT_EQ(missing(RtfToPlainText(rtf), kTexts), "");

        const QByteArray ours = RtfWrite(doc);
        QTextDocument again;
        RtfRead(ours, again);
        EXPECT_EQ(firstDifference(RtfDescribe(again), RtfDescribe(doc)), "");
        readBack(ours, kTexts, features);
    }

    // LibreOffice and unrtf, where installed, read Ours with Texts and Features in it.
    void readBack(const QByteArray& ours, const QStringList& texts, unsigned features) {
        writeFile(QStringLiteral("plumo.rtf"), ours);
        if (!program("soffice").isEmpty()) {
            soffice({QStringLiteral("--convert-to"), QStringLiteral("html"),
                     QStringLiteral("--outdir"), path(QStringLiteral("lo")),
                     path(QStringLiteral("plumo.rtf"))});
            QTextDocument html;
            html.setHtml(QString::fromUtf8(readFile(QStringLiteral("lo/plumo.html"))));
            EXPECT_EQ(missing(html.toPlainText(), texts), "") << "LibreOffice";
            EXPECT_EQ(lostFeatures(html, features & (Bold | Italic | Underline | Colour | Link)),
                      "")
                << "LibreOffice";
        }
        if (!program("unrtf").isEmpty()) {
            const QByteArray out = run(
                program("unrtf"), {QStringLiteral("--html"), path(QStringLiteral("plumo.rtf"))});
            QTextDocument html;
            html.setHtml(QString::fromUtf8(out));
            EXPECT_EQ(missing(html.toPlainText(), texts), "") << "unrtf";
            EXPECT_EQ(lostFeatures(html, features & (Bold | Italic | Underline)), "") << "unrtf";
        }
    }

    QTemporaryDir m_dir;
};

#define REQUIRE_PROGRAM(name)                                                                      \
    if (program(name).isEmpty())                                                                   \
    GTEST_SKIP() << name << " is not installed: its part of the corpus is skipped"

TEST_F(RtfCorpus, LibreOffice) {
    REQUIRE_PROGRAM("soffice");
    soffice({QStringLiteral("--infilter=HTML (StarWriter)"), QStringLiteral("--convert-to"),
             QStringLiteral("rtf"), QStringLiteral("--outdir"), path(QStringLiteral("out")),
             path(QStringLiteral("note.html"))});
    checkWriter(QStringLiteral("out/note.rtf"), ~0u);
}

TEST_F(RtfCorpus, AbiWord) {
    REQUIRE_PROGRAM("abiword");
    run(program("abiword"),
        {QStringLiteral("--to=rtf"), QStringLiteral("-o"), path(QStringLiteral("abiword.rtf")),
         path(QStringLiteral("note.html"))});
    checkWriter(QStringLiteral("abiword.rtf"), ~0u);
}

// Pandoc writes list bullets and numbers as text, and no colours.
TEST_F(RtfCorpus, Pandoc) {
    REQUIRE_PROGRAM("pandoc");
    run(program("pandoc"), {QStringLiteral("-s"), QStringLiteral("-f"), QStringLiteral("html"),
                            QStringLiteral("-t"), QStringLiteral("rtf"), QStringLiteral("-o"),
                            path(QStringLiteral("pandoc.rtf")), path(QStringLiteral("note.html"))});
    checkWriter(QStringLiteral("pandoc.rtf"), Bold | Italic | Underline | Table | Link | Picture);
}

// latex2rtf writes lists as indented paragraphs; the source has no highlight nor picture.
TEST_F(RtfCorpus, Latex2Rtf) {
    REQUIRE_PROGRAM("latex2rtf");
    run(program("latex2rtf"), {QStringLiteral("-o"), path(QStringLiteral("latex2rtf.rtf")),
                               path(QStringLiteral("note.tex"))});
    checkWriter(QStringLiteral("latex2rtf.rtf"), Bold | Italic | Underline | Colour | Table | Link);
}

// Documents written by hand in the shape Word and Outlook give them: Plumo's output of each
// keeps their text for the other readers.
TEST_F(RtfCorpus, WordFootnotesAndOutlookMessageWrittenBack) {
    if (program("soffice").isEmpty() && program("unrtf").isEmpty())
        GTEST_SKIP() << "neither LibreOffice (soffice) nor unrtf is installed: nothing reads back";
    QTextDocument word;
    ASSERT_TRUE(RtfRead(RtfFixture(QStringLiteral("word_footnotes.rtf")), word));
    // unrtf drops what follows \nosupersub: the marks' neighbours are left out.
    readBack(RtfWrite(word),
             {QStringLiteral("Première phrase"), QStringLiteral("puis la deuxième"),
              QStringLiteral("Première note, avec un mot en gras."),
              QStringLiteral("Note de fin.")},
             Bold);
    QTextDocument outlook;
    ASSERT_TRUE(RtfRead(RtfOutlookHtmlMessage(600), outlook));
    readBack(RtfWrite(outlook),
             {QStringLiteral("Ligne 1 déjà lue"), QStringLiteral("Ligne 600 déjà lue")}, 0);
}

} // namespace
