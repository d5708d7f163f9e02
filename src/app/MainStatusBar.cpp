#include "MainStatusBar.h"

#include "App_Texts.h"

#include <QDateTime>
#include <QPainter>
#include <QToolTip>

namespace {
constexpr int Gap = 2;
const QColor Dim(160, 160, 160);
const QColor CaretColor(255, 0, 0);
} // namespace

TMainStatusBar::TMainStatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("Stb_1"));
    setSizeGripEnabled(false);
    setFixedHeight(QFontMetrics(font()).height() + 8);
    texts_[1] = QString::fromUtf16(AppTexts::StatusCaps);
    texts_[2] = QString::fromUtf16(AppTexts::StatusNum);
    texts_[3] = QString::fromUtf16(AppTexts::StatusIns);
    for (QColor& c : colors_)
        c = Qt::white;
    colors_[0] = QToolTip::palette().color(QPalette::ToolTipBase);
    colors_[PanelCount - 1] = palette().color(QPalette::Window);
    clockTimer_.setInterval(1000);
    connect(&clockTimer_, &QTimer::timeout, this, &TMainStatusBar::Refresh);
    clockTimer_.start();
    Refresh();
}

QString TMainStatusBar::PanelText(int index) const {
    if (index == 0) return clock_;
    if (index == 3 && !insert_) return QString::fromUtf16(AppTexts::StatusOverwrite);
    return texts_[index];
}

void TMainStatusBar::SetPanelText(int index, const QString& text) {
    if (texts_[index] == text) return;
    texts_[index] = text;
    update(PanelRect(index));
}

int TMainStatusBar::PanelWidth(int index) const {
    return widths_[index];
}

void TMainStatusBar::SetPanelWidth(int index, int width) {
    if (widths_[index] == width) return;
    widths_[index] = width;
    update();
}

void TMainStatusBar::SetPanelColor(int index, const QColor& color) {
    colors_[index] = color;
    update(PanelRect(index));
}

QRect TMainStatusBar::PanelRect(int index) const {
    int left = 0;
    for (int i = 0; i < index; ++i)
        if (widths_[i] > 0) left += widths_[i] + Gap;
    const int width = index == PanelCount - 1 ? qMax(0, this->width() - left) : widths_[index];
    return QRect(left, 1, width, height() - 2);
}

void TMainStatusBar::Refresh() {
    const QString clock = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    if (clock != clock_) {
        clock_ = clock;
        // The panel grows when the font needs more room than its 120 pixels.
        QFont bold = font();
        bold.setBold(true);
        const int needed = QFontMetrics(bold).horizontalAdvance(clock_) + 12;
        if (needed > widths_[0]) widths_[0] = needed;
        update();
    }
    const TKeyLocks locks = ReadKeyLocks();
    const bool insert = InsertMode ? InsertMode() : true;
    if (!(locks == locks_) || insert != insert_) {
        locks_ = locks;
        insert_ = insert;
        update(PanelRect(1).united(PanelRect(3)));
    }
}

void TMainStatusBar::RefreshHint() {
    update(PanelRect(PanelCount - 1));
}

void TMainStatusBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    for (int i = 0; i < PanelCount; ++i) {
        const QRect r = PanelRect(i);
        if (r.width() <= 0) continue;
        p.fillRect(r, colors_[i]);
        p.setPen(QColor(190, 190, 190));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        QFont f = font();
        QColor ink = palette().color(QPalette::WindowText);
        int align = Qt::AlignVCenter | Qt::AlignHCenter;
        QString text = PanelText(i);
        switch (i) {
        case 0:
            f.setBold(true);
            break;
        case 1:
            ink = locks_.CapsLock ? ink : Dim;
            break;
        case 2:
            ink = locks_.NumLock ? ink : Dim;
            break;
        case 3: // "INS" or "RFP", both written dark
            break;
        case 4:
            f.setBold(true);
            ink = CaretColor;
            break;
        default:
            align = Qt::AlignVCenter | Qt::AlignLeft;
            text = HintText ? HintText() : QString();
            break;
        }
        p.setFont(f);
        p.setPen(ink);
        const QRect inner = r.adjusted(4, 0, -4, 0);
        p.drawText(inner, align, QFontMetrics(f).elidedText(text, Qt::ElideRight, inner.width()));
    }
}
