/*
 * Keeps the print options in the PRINT section of the settings and paints notes page by page on a
 * paged device. TNotePrinter's constructor sets the orientation and zero device margins, then
 * begins the painter. Each PrintNote clones the note and lays it out at 96 dpi on the body that
 * PrintMargins leaves. For every page it then draws the header and footer and the matching slice
 * of the layout, scaled to the device. pages_ counts pages across all notes, so every page after
 * the very first asks for a new sheet. Finish ends the painter.
 */
#include "NotePrint.h"

#include "Settings.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QTextDocument>
#include <memory>

namespace {
const QString Section = QStringLiteral("PRINT");
const QString KeyPortrait = QStringLiteral("Portrait");
const QString KeyTitre = QStringLiteral("Titre");
const QString KeyPage = QStringLiteral("Page");
const QString KeyDate = QStringLiteral("Date");

// All margins are in inches. LinedMargin is used on a side that carries a header or footer,
// PlainMargin on one that does not.
constexpr qreal SideMargin = 1.0;
constexpr qreal LinedMargin = 2.0;
constexpr qreal PlainMargin = 0.8;
constexpr qreal HeaderFooterDistance = 0.5; // from the paper's edge
constexpr qreal LineGap = 0.05;             // between a header or footer text and its line
constexpr qreal HeaderFooterPoints = 8;
constexpr qreal ScreenDpi = 96;

bool HasFooter(const TPrintOptions& o) {
    return o.Page || o.Date;
}
} // namespace

// A missing key reads as true, like the defaults of TPrintOptions. The values go in the field
// order Portrait, Titre, Page, Date.
TPrintOptions ReadPrintOptions() {
    return {IniReadBool(Section, KeyPortrait, true), IniReadBool(Section, KeyTitre, true),
            IniReadBool(Section, KeyPage, true), IniReadBool(Section, KeyDate, true)};
}

bool WritePrintOptions(const TPrintOptions& o) {
    // Every key is tried, so that one failure does not keep the others unwritten.
    bool ok = IniWriteBool(Section, KeyPortrait, o.Portrait);
    ok = IniWriteBool(Section, KeyTitre, o.Titre) && ok;
    ok = IniWriteBool(Section, KeyPage, o.Page) && ok;
    return IniWriteBool(Section, KeyDate, o.Date) && ok;
}

QMarginsF PrintMargins(const TPrintOptions& o) {
    // The order is left, top, right, bottom. Example: a header without page or date gives 1.0,
    // 2.0, 1.0, 0.8.
    return {SideMargin, o.Titre ? LinedMargin : PlainMargin, SideMargin,
            HasFooter(o) ? LinedMargin : PlainMargin};
}

QString PrintHeaderText(const TPrintHeader& h) {
    return h.Notebook + QStringLiteral(" : ") + h.Chapter + QStringLiteral(" / ") + h.Note;
}

QString PrintDateText(const QDate& date) {
    // Day and month names are French whatever the system locale is.
    return QLocale(QLocale::French).toString(date, QStringLiteral("dddd dd MMMM yyyy"));
}

TNotePrinter::TNotePrinter(QPagedPaintDevice& device, const TPrintOptions& options,
                           const QDate& today)
    : device_(device), options_(options), date_(PrintDateText(today)) {
    device_.setPageOrientation(options.Portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    // Zero device margins put the painter's origin at the paper's edge, so PrintMargins and the
    // header and footer positions are measured from that edge.
    device_.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
    // The painter is active only when the device opened. PrintNote and Finish test this.
    painter_.begin(&device_);
}

int TNotePrinter::PrintNote(const QTextDocument& doc, const TPrintHeader& header) {
    if (!painter_.isActive()) return 0;
    // The note is laid out as on screen, in pixels of 96 dpi (the unit of its indents and
    // pictures), and the painter scales that to the device.
    QImage screen(1, 1, QImage::Format_RGB32);
    // 96/0.0254 rounds to 3780 dots per metre, which the image reports as 96 logical dpi.
    screen.setDotsPerMeterX(qRound(ScreenDpi / 0.0254));
    screen.setDotsPerMeterY(qRound(ScreenDpi / 0.0254));
    // Device dots per layout pixel; on a 600 dpi device each pixel becomes 6.25 dots.
    const qreal scaleX = device_.logicalDpiX() / qreal(screen.logicalDpiX());
    const qreal scaleY = device_.logicalDpiY() / qreal(screen.logicalDpiY());
    const QMarginsF m = PrintMargins(options_);
    const qreal dpiX = device_.logicalDpiX();
    const qreal dpiY = device_.logicalDpiY();
    const QRectF body(m.left() * dpiX, m.top() * dpiY,
                      device_.width() - (m.left() + m.right()) * dpiX,
                      device_.height() - (m.top() + m.bottom()) * dpiY);
    if (body.width() <= 0 || body.height() <= 0) return 0;
    // The body's size in 96 dpi pixels, which is the page size the copy is laid out at. For a 6.5
    // inch wide body this is 624 pixels.
    const QSizeF page(body.width() / scaleX, body.height() / scaleY);

    // A copy, so that the editor's document keeps its own layout.
    const std::unique_ptr<QTextDocument> copy(doc.clone());
    copy->documentLayout()->setPaintDevice(&screen);
    copy->setDocumentMargin(0); // the page margins alone place the text
    copy->setPageSize(page);
    // An empty note still prints one page, with its header and footer.
    const int pageCount = qMax(1, copy->pageCount());
    const QString headerText = options_.Titre ? PrintHeaderText(header) : QString();

    for (int n = 0; n < pageCount; ++n) {
        // The first page of a later note also needs a new sheet. When the device refuses one, the
        // count of this note's pages already printed is returned.
        if (pages_ > 0 && !device_.newPage()) return n;
        ++pages_;
        drawHeaderFooter(headerText, n + 1);
        // The slice of the laid-out note that page n shows, in layout pixels.
        const QRectF view(0, n * page.height(), page.width(), page.height());
        painter_.save();
        // The painter first moves to the body's corner in device dots, then scales pixels to dots,
        // then shifts the layout up so the view's top lands on the body's top. The clip keeps the
        // neighbouring pages' lines off this one.
        painter_.translate(body.topLeft());
        painter_.scale(scaleX, scaleY);
        painter_.translate(0, -view.top());
        painter_.setClipRect(view);
        // A line pushed to the next page starts exactly at this page's end: the layout is
        // asked to stop a pixel before, so that the line is not written twice.
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view.adjusted(0, 0, 0, -1);
        copy->documentLayout()->draw(&painter_, context);
        painter_.restore();
    }
    return pageCount;
}

void TNotePrinter::drawHeaderFooter(const QString& headerText, int pageNumber) {
    const bool footer = HasFooter(options_);
    // With neither header nor footer nothing is drawn, not even the rules.
    if (headerText.isEmpty() && !footer) return;
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(HeaderFooterPoints);
    painter_.save();
    // Building the font for the device gives metrics in device dots, so the 8-point text has its
    // size on paper.
    painter_.setFont(QFont(font, &device_));
    // A pen of width 0 is cosmetic: one device pixel wide at any scale.
    painter_.setPen(QPen(Qt::black, 0));
    const qreal dpiX = device_.logicalDpiX();
    const qreal dpiY = device_.logicalDpiY();
    const qreal textHeight = painter_.fontMetrics().height();
    const qreal left = SideMargin * dpiX;
    const qreal right = device_.width() - SideMargin * dpiX;
    const qreal gap = LineGap * dpiY;

    if (!headerText.isEmpty()) {
        const QRectF text(left, HeaderFooterDistance * dpiY, right - left, textHeight);
        painter_.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, headerText);
        painter_.drawLine(QPointF(left, text.bottom() + gap), QPointF(right, text.bottom() + gap));
    }
    if (footer) {
        const QRectF text(left, device_.height() - HeaderFooterDistance * dpiY - textHeight,
                          right - left, textHeight);
        // The date and the page number share one rectangle, aligned to its left and right ends.
        // The rule lies gap above it.
        if (options_.Date) painter_.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, date_);
        if (options_.Page)
            painter_.drawText(text, Qt::AlignRight | Qt::AlignVCenter,
                              QStringLiteral("Page ") + QString::number(pageNumber));
        painter_.drawLine(QPointF(left, text.top() - gap), QPointF(right, text.top() - gap));
    }
    painter_.restore();
}

bool TNotePrinter::Finish() {
    // True when painting never started, or when ending it succeeds.
    return !painter_.isActive() || painter_.end();
}
