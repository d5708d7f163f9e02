#pragma once
// An in-memory table of text fields with a record number `Recid`, the data behind every
// list of the program (the chapter/note table, the notebook list, ...). Records stay in
// the order they were added; each gets the next record number, so ordering by `Recid`
// is the insertion order. The delimited text form is the one of the order files: a
// header naming the fields joined by the delimiter, then one line per record.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// A view that shows a table (a list grid) and must follow its records. Several may watch
// one table; each is told after every change of the records and when the table goes away.
class TLuMemTableObserver {
public:
    virtual void MemTableChanged() = 0;
    virtual void MemTableDestroyed() = 0;

protected:
    ~TLuMemTableObserver() = default;
};

struct TMemField {
    QString Name;
    int Size = 255; // width the windows give the field; values are never cut to it
};

class TLuMemTable {
public:
    TLuMemTable() = default;
    explicit TLuMemTable(QList<TMemField> fields);

    void SetFields(QList<TMemField> fields);
    const QList<TMemField>& Fields() const { return fields_; }
    int FieldCount() const { return int(fields_.size()); }
    // Index of a field, names compared without regard to case; -1 when unknown.
    int FieldIndex(QStringView name) const;

    // Open and closed states of the table component: closing drops every record.
    bool Active() const { return active_; }
    void Open();
    void Close();

    int RecordCount() const { return int(rows_.size()); }
    bool IsEmpty() const { return rows_.isEmpty(); }

    // Values by row (0-based, table order) and field.
    QString Value(int row, int field) const;
    QString Value(int row, QStringView fieldName) const;
    QStringList Values(int row) const;
    void SetValue(int row, int field, const QString& value);
    void SetValue(int row, QStringView fieldName, const QString& value);
    int Recid(int row) const;
    // Row of a record number; -1 when no record has it.
    int RowOfRecid(int recid) const;

    // Adds a record at the end with the next record number; returns its row. Missing values
    // are empty, extra values are ignored.
    int Append(const QStringList& values);
    // Adds a record keeping a given record number (a table rebuilt from another keeps its
    // numbers); the record goes to its place in record-number order.
    int AppendWithRecid(const QStringList& values, int recid);
    void Remove(int row);
    void Clear();

    // Delimited text form. Loading appends the lines after the header to the table:
    // header names are matched to fields without regard to case (an unknown name makes
    // its column ignored), a short line leaves the remaining fields empty, and an empty
    // line gives a record with empty fields.
    QStringList ToLines(QChar delimiter = u';') const;
    void AppendLines(const QStringList& lines, QChar delimiter = u';');

    // Called after every change of the records (not of single values).
    std::function<void()> OnChanged;

    // Observers are told what OnChanged is told; assigning another table's records to this
    // one tells them too. A copy of a table starts without observers.
    void AddObserver(TLuMemTableObserver* observer);
    void RemoveObserver(TLuMemTableObserver* observer);

private:
    struct Row {
        int recid;
        QStringList values;
    };
    QList<TMemField> fields_;
    QList<Row> rows_;
    int nextRecid_ = 1;
    bool active_ = true;

    struct Observers {
        QList<TLuMemTableObserver*> list;
        Observers() = default;
        Observers(const Observers&) {}
        Observers& operator=(const Observers&);
        ~Observers();
    };
    // Declared last, so its assignment runs once every other member has been assigned.
    Observers observers_;

    QStringList fit(const QStringList& values) const;
    void changed() const;
};

// Loads a table from a delimited text file: the table is emptied and opened, then filled from the
// file when it exists. The sort specification is accepted for symmetry; records always stay in
// record-number order. Any error gives false.
bool OpenTableFile(TLuMemTable& table, const QString& fileName, QChar delimiter = u';',
                   const QString& sortSpec = QString());
// Writes every record to the delimited text file and closes the table. A failed write
// gives false and leaves the table open and unchanged.
[[nodiscard]] bool SaveTableFile(TLuMemTable& table, const QString& fileName,
                                 QChar delimiter = u';');
