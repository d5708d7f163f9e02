/*
 * Keeps list_, the recorded texts with the newest as entry 0 and no text twice, and follows the
 * clipboard while active. SetActive connects QClipboard::dataChanged to a queued call of Record,
 * which reads the clipboard's text and passes it to RecordText. RecordText applies the move-to-top
 * rule and emits OnChange. Loading replaces list_ only after the whole file has decoded and emits
 * no signal, so the caller refreshes its own view.
 */
#include "ClipboardHistory.h"

#include "Desktools_Texts.h"
#include "HistoryFormat.h"
#include "TextCodec.h"
#include "TextUtils.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QSet>

namespace {
QString FileMessage(const char16_t* templ, const QString& fileName) {
    return FormatParams(QString::fromUtf16(templ), fileName);
}
} // namespace

TCustomClipboardHistory::TCustomClipboardHistory(QObject* parent) : QObject(parent) {}

TCustomClipboardHistory::~TCustomClipboardHistory() {
    SetActive(false);
}

QString TCustomClipboardHistory::Caption(int i) const {
    QString caption = list_.value(i).left(kCaptionLength);
    // Each character is replaced on its own: "a\r\nb" becomes "a  b", with two spaces.
    caption.replace(u'\r', u' ').replace(u'\n', u' ');
    return caption;
}

void TCustomClipboardHistory::Captions(QStringList& list) const {
    list.clear();
    for (int i = 0; i < Count(); ++i)
        list.append(Caption(i));
}

void TCustomClipboardHistory::Clear() {
    list_.clear();
}

void TCustomClipboardHistory::SetActive(bool active) {
    // Repeated calls change nothing, so switching on twice never connects twice.
    if (active == active_) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    active_ = active;
    if (!active) {
        disconnect(clipboard, nullptr, this, nullptr);
        return;
    }
    // Calls already queued when recording stops find it inactive and do nothing.
    const auto recordLater = [this] {
        if (active_) Record();
    };
    connect(clipboard, &QClipboard::dataChanged, this, recordLater, Qt::QueuedConnection);
    // Besides following later changes, one recording of what the clipboard holds now is queued.
    QMetaObject::invokeMethod(this, recordLater, Qt::QueuedConnection);
}

void TCustomClipboardHistory::Record() {
    RecordText(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
}

void TCustomClipboardHistory::MoveToTop(const QString& text) {
    const qsizetype i = list_.indexOf(text);
    // i == 0 means the text is already on top, and nothing moves.
    if (i > 0)
        list_.move(i, 0);
    else if (i < 0)
        list_.prepend(text);
}

void TCustomClipboardHistory::RecordText(const QString& text) {
    if (!list_.isEmpty() && list_.first() == text) return;
    MoveToTop(text);
    emit OnChange();
}

bool TCustomClipboardHistory::SaveToFile(const QString& fileName) const {
    return WriteFileAtomic(fileName, EncodeHistory(list_));
}

bool TCustomClipboardHistory::LoadFromFile(const QString& fileName, QString* error) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = FileMessage(DesktoolsTexts::HisOpenFailed, fileName);
        return false;
    }
    QStringList texts;
    if (!DecodeHistory(f.readAll(), texts)) {
        if (error) *error = FileMessage(DesktoolsTexts::HisCorrupt, fileName);
        return false;
    }
    // Newest first; a text met twice keeps its newest place, as recording it again would.
    QSet<QString> seen;
    QStringList loaded;
    // Reading from the end, decoded ["x", "y", "x"] gives ["x", "y"].
    for (qsizetype i = texts.size() - 1; i >= 0; --i) {
        if (seen.contains(texts[i])) continue;
        seen.insert(texts[i]);
        loaded.append(texts[i]);
    }
    list_ = std::move(loaded);
    return true;
}
