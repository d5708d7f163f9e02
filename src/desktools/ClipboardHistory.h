#pragma once
// The clipboard history: every text that passes through the clipboard, newest first, never
// twice the same text. While active it follows QClipboard::dataChanged through a queued
// call, so a text is recorded once the clipboard's owner has finished with it.
#include <QObject>
#include <QString>
#include <QStringList>

class TCustomClipboardHistory : public QObject {
    Q_OBJECT
public:
    static constexpr int kCaptionLength = 1024;

    explicit TCustomClipboardHistory(QObject* parent = nullptr);
    ~TCustomClipboardHistory() override;

    int Count() const { return int(list_.size()); }
    // Full text of entry I (0 = newest); empty for an index out of range.
    QString Text(int i) const { return list_.value(i); }
    // The first 1024 characters of the entry, carriage returns and line feeds as spaces.
    QString Caption(int i) const;
    // Clears List and adds the caption of every entry in order.
    void Captions(QStringList& list) const;
    void Clear();

    bool Active() const { return active_; }
    // Joining records the clipboard's current text (through the queue, like any change).
    void SetActive(bool active);

    // History file (see HistoryFormat.h), written atomically; false on failure.
    [[nodiscard]] bool SaveToFile(const QString& fileName) const;
    // Replaces the whole list. A file that cannot be read completely leaves the history as
    // it was and returns false with a French message in Error.
    bool LoadFromFile(const QString& fileName, QString* error = nullptr);

    // The move-to-top rule applied to a text: nothing when it is already the newest entry,
    // otherwise it becomes entry 0 (moved there when held further down) and OnChange fires.
    void RecordText(const QString& text);

public slots:
    // Records the clipboard's current text (empty when it holds no text, e.g. a picture).
    virtual void Record();

signals:
    void OnChange();

private:
    QStringList list_;
    bool active_ = false;

    void MoveToTop(const QString& text);
};
