#include "ClipboardHistory.h"

#include "Desktools_Texts.h"
#include "TextCodec.h"
#include "TextUtils.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QtEndian>

namespace {
constexpr qint64 kIntSize = 4;

QString FileMessage(const char16_t* templ, const QString& fileName) {
    return FormatParams(QString::fromUtf16(templ), fileName);
}

bool ReadInt32(QFile& f, qint64& value) {
    char buf[kIntSize];
    if (f.read(buf, kIntSize) != kIntSize) return false;
    value = qFromLittleEndian<qint32>(buf);
    return true;
}

void AppendInt32(QByteArray& out, qint32 value) {
    char buf[kIntSize];
    qToLittleEndian<qint32>(value, buf);
    out.append(buf, kIntSize);
}

// Reads the texts oldest first; false at the first record that the file cannot hold.
bool ReadHistoryTexts(QFile& f, QStringList& texts) {
    qint64 count = 0;
    if (!ReadInt32(f, count) || count < 0) return false;
    // Every record takes at least its length field: a count the file cannot hold is refused
    // before anything is allocated.
    if (count > (f.size() - f.pos()) / kIntSize) return false;
    for (qint64 i = 0; i < count; ++i) {
        qint64 length = 0;
        if (!ReadInt32(f, length) || length < 0 || length > f.size() - f.pos()) return false;
        const QByteArray bytes = f.read(length);
        if (bytes.size() != length) return false;
        texts.append(DecodeTextBytes(bytes));
    }
    return true;
}
} // namespace

TCustomClipboardHistory::TCustomClipboardHistory(QObject* parent) : QObject(parent) {}

TCustomClipboardHistory::~TCustomClipboardHistory() {
    SetActive(false);
}

QString TCustomClipboardHistory::Caption(int i) const {
    QString caption = list_.value(i).left(kCaptionLength);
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
    QMetaObject::invokeMethod(this, recordLater, Qt::QueuedConnection);
}

void TCustomClipboardHistory::Record() {
    RecordText(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
}

void TCustomClipboardHistory::MoveToTop(const QString& text) {
    const qsizetype i = list_.indexOf(text);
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
    QByteArray out;
    AppendInt32(out, qint32(list_.size()));
    for (qsizetype i = list_.size() - 1; i >= 0; --i) {
        const QByteArray bytes = EncodeTextBytes(list_[i]);
        AppendInt32(out, qint32(bytes.size()));
        out.append(bytes);
    }
    return WriteFileAtomic(fileName, out);
}

bool TCustomClipboardHistory::LoadFromFile(const QString& fileName, QString* error) {
    list_.clear();
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = FileMessage(DesktoolsTexts::HisOpenFailed, fileName);
        return false;
    }
    QStringList texts;
    if (!ReadHistoryTexts(f, texts)) {
        if (error) *error = FileMessage(DesktoolsTexts::HisCorrupt, fileName);
        return false;
    }
    // Inserting each text on top restores the order; a text met twice keeps one entry.
    for (const QString& text : texts)
        MoveToTop(text);
    return true;
}
