/*
 * Builds and shows the About dialog. TArtLabel paints its text as a path with a shadow, a gradient
 * face and an outline. TFrm_About stacks the title, the description, the version and system lines,
 * and five link labels in one column above a centred OK button. The mail links go to Lab_SendClick
 * and the web links to the desktop's URL handler. ShowAbout first describes the dialog to the
 * dialog responder, which may answer it without showing anything; otherwise the dialog is placed
 * and run modally.
 */
#include "About_Frm.h"

#include "App_Texts.h"
#include "ColorUtils.h"
#include "DialogResponder.h"
#include "DialogTypes.h"
#include "MessageForm_Frm.h"
#include "SystemInfo.h"
#include "TextUtils.h"
#include "WindowUtils.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace T = AppTexts;

namespace {
// The text tables are UTF-16 arrays; this turns them into QString.
QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

// The title's outline: red 100, green 100, blue 0.
const QColor OutlineColor(100, 100, 0);
// Pixels the shadow is shifted right and down; sizeHint reserves room for it.
constexpr int ShadowOffset = 3;

// A label that opens Url (or runs OnClick) when clicked.
QLabel* NewLink(QWidget* parent, const QString& name, const QString& caption, const QString& url) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Both the url and the caption are HTML-escaped, so an & or < in them cannot break the anchor;
    // the constructor later rewrites the "<a " opening to add a colour.
    label->setText(
        QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), caption.toHtmlEscaped()));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    label->setCursor(Qt::PointingHandCursor);
    SetHintLu(label, url);
    return label;
}
} // namespace

// The shadow is computed from OutlineColor and black through BlendColor, so it follows any change
// of the outline colour.
TArtLabel::TArtLabel(const QString& text, const QColor& theme, QWidget* parent)
    : QWidget(parent), text_(text), outline_(OutlineColor),
      shadow_(BlendColor(OutlineColor, Qt::black, 6, 10)) {
    // Five stops with n = 1, 2, 3, 6, 8 out of 9. paintEvent uses them in list order from the left
    // edge to the right edge of the text.
    for (int n : {1, 2, 3, 6, 8})
        gradient_ << BlendColor(theme, OutlineColor, n, 9);
    QFont f = font();
    f.setPointSize(28);
    f.setBold(true);
    setFont(f);
}

QSize TArtLabel::sizeHint() const {
    const QFontMetrics m(font());
    // The width adds four shadow offsets and the height two: with a 100 px advance and
    // ShadowOffset 3, the hint is 112 wide and the font height plus 6 tall.
    return {m.horizontalAdvance(text_) + 4 * ShadowOffset, m.height() + 2 * ShadowOffset};
}

void TArtLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics m(font());
    QPainterPath path;
    // The text is centred in the current width, and the baseline sits at ascent + 1 so the glyphs
    // start about one pixel below the top.
    const QPointF origin((width() - m.horizontalAdvance(text_)) / 2.0, m.ascent() + 1.0);
    path.addText(origin, font(), text_);
    // Shadow below and right, then the gradient face with its outline.
    p.fillPath(path.translated(ShadowOffset, ShadowOffset), shadow_);
    // The gradient spans the text's bounding box rather than the widget, so every stop falls on
    // the glyphs whatever the width.
    QLinearGradient fill(path.boundingRect().topLeft(), path.boundingRect().topRight());
    // Stops are spread evenly over 0 to 1, so five colours land at 0, 0.25, 0.5, 0.75 and 1; the
    // division needs at least two colours, and the constructor always adds five.
    for (qsizetype i = 0; i < gradient_.size(); ++i)
        fill.setColorAt(double(i) / double(gradient_.size() - 1), gradient_[i]);
    p.fillPath(path, fill);
    p.setPen(QPen(outline_, 1.2));
    p.drawPath(path);
    // The horizontal line under the name.
    p.setPen(QPen(outline_, 2));
    // The underline sits 2 px above the bottom edge, inside the extra height that sizeHint adds.
    const int y = height() - 2;
    p.drawLine(QPointF(path.boundingRect().left(), y), QPointF(path.boundingRect().right(), y));
}

TFrm_About::TFrm_About(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("TFrm_About"));
    setWindowTitle(Text(T::AboutCaption));
    SetHintLu(this, windowTitle());
    auto* column = new QVBoxLayout(this);

    // Without an owner the theme falls back to white, which also sets the link colour chosen
    // below.
    const QColor theme = owner ? owner->palette().color(QPalette::Window) : QColor(Qt::white);
    ArtLabel1 = new TArtLabel(Text(T::AboutTitle), theme, this);
    ArtLabel1->setObjectName(QStringLiteral("ArtLabel1"));
    column->addWidget(ArtLabel1);

    // PLUMO_PUBLISHER, PLUMO_VERSION and the link targets are build-time macros.
    Lab_1 = new QLabel(Text(T::AboutDescription) + u'\n' + QStringLiteral(PLUMO_PUBLISHER), this);
    Lab_1->setObjectName(QStringLiteral("Lab_1"));
    Lab_1->setAlignment(Qt::AlignCenter);
    column->addWidget(Lab_1);
    // FormatParams puts the version into the §0 of AboutVersion.
    Lab_Ver = new QLabel(FormatParams(Text(T::AboutVersion), QStringLiteral(PLUMO_VERSION)), this);
    Lab_Ver->setObjectName(QStringLiteral("Lab_Ver"));
    Lab_Win = new QLabel(WindowsVersionName(), this);
    Lab_Win->setObjectName(QStringLiteral("Lab_Win"));
    for (QLabel* l : {Lab_Ver, Lab_Win}) {
        l->setAlignment(Qt::AlignCenter);
        column->addWidget(l);
    }

    const QString mail = QStringLiteral(PLUMO_SUPPORT_MAIL);
    Lab_Send = NewLink(this, QStringLiteral("Lab_Send"), Text(T::AboutSend),
                       QStringLiteral("mailto:") + mail);
    Lab_Sup = NewLink(this, QStringLiteral("Lab_Sup"), mail, QStringLiteral("mailto:") + mail);
    // Both mail labels ignore the url they carry and call Lab_SendClick, which builds its own
    // recipient and subject.
    for (QLabel* l : {Lab_Send, Lab_Sup})
        connect(l, &QLabel::linkActivated, this, &TFrm_About::Lab_SendClick);
    Lab_Site = NewLink(this, QStringLiteral("Lab_Site"), Text(T::AboutSite),
                       QStringLiteral(PLUMO_WEB_SITE));
    Lab_Forum = NewLink(this, QStringLiteral("Lab_Forum"), Text(T::AboutForum),
                        QStringLiteral(PLUMO_FORUM));
    Lab_Download = NewLink(this, QStringLiteral("Lab_Download"), Text(T::AboutDownload),
                           QStringLiteral(PLUMO_DOWNLOAD));
    // Links stay readable on a dark skin (a skin's sheet resets the labels' palettes).
    const QString linkStyle =
        QStringLiteral("<a style=\"color: %1\" ").arg(ReadableLinkOn(theme).name());
    // Every link label's text starts with the "<a " that NewLink wrote, so this replace adds the
    // style to exactly that anchor.
    for (QLabel* l : {Lab_Send, Lab_Sup, Lab_Site, Lab_Forum, Lab_Download})
        l->setText(l->text().replace(QStringLiteral("<a "), linkStyle));
    // The web links open whatever href NewLink gave them.
    for (QLabel* l : {Lab_Site, Lab_Forum, Lab_Download})
        connect(l, &QLabel::linkActivated, this,
                [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); });
    for (QLabel* l : {Lab_Send, Lab_Sup, Lab_Site, Lab_Forum, Lab_Download}) {
        l->setAlignment(Qt::AlignCenter);
        column->addWidget(l);
    }

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    Nbt_Ok = new QPushButton(Text(T::AboutOk), this);
    Nbt_Ok->setObjectName(QStringLiteral("Nbt_Ok"));
    // Enter closes the box as OK.
    Nbt_Ok->setDefault(true);
    buttons->addWidget(Nbt_Ok);
    buttons->addStretch(1);
    column->addLayout(buttons);
    connect(Nbt_Ok, &QPushButton::clicked, this, &QDialog::accept);
    // The dialog is fixed at its natural size, widened to 360 px when narrower; the height is left
    // as computed.
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
}

void TFrm_About::Lab_SendClick() {
    // The subject is the title text, a space, then the version line; the body is empty.
    SendMailTo(QStringLiteral(PLUMO_SUPPORT_MAIL), ArtLabel1->text() + u' ' + Lab_Ver->text(),
               QString());
}

void ShowAbout(QWidget* owner) {
    TFrm_About dialog(owner);
    TShownDialog shown;
    // The responder sees the kind, the title, the version and system lines, and the single OK
    // caption, all read from the built dialog.
    shown.Kind = dialog.objectName();
    shown.Title = dialog.windowTitle();
    shown.Text = dialog.Lab_Ver->text() + u'\n' + dialog.Lab_Win->text();
    shown.Buttons = {dialog.Nbt_Ok->text()};
    shown.DefaultResult = mrOk;
    TDialogResponder& responder = TDialogResponder::Instance();
    // When the responder takes the dialog, it is never shown and OK is recorded as its result.
    if (responder.Intercept(shown)) {
        responder.SetResult(mrOk);
    } else {
        PlaceDialog(&dialog, owner, 0, 0);
        dialog.exec();
    }
    // This runs in both branches, so the owner comes to the front even after a scripted answer.
    if (owner) BringToFrontByHandle(owner);
}
