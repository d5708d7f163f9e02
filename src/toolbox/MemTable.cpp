#include "MemTable.h"

#include "TextCodec.h"

#include <QFileInfo>
#include <algorithm>

TLuMemTable::TLuMemTable(QList<TMemField> fields) : fields_(std::move(fields)) {}

void TLuMemTable::SetFields(QList<TMemField> fields) {
    fields_ = std::move(fields);
    Clear();
}

int TLuMemTable::FieldIndex(QStringView name) const {
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_[i].Name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void TLuMemTable::Open() {
    active_ = true;
}

void TLuMemTable::Close() {
    active_ = false;
    const bool had = !rows_.isEmpty();
    rows_.clear();
    nextRecid_ = 1;
    if (had) changed();
}

QString TLuMemTable::Value(int row, int field) const {
    if (row < 0 || row >= rows_.size() || field < 0 || field >= fields_.size()) return {};
    return rows_[row].values.value(field);
}

QString TLuMemTable::Value(int row, QStringView fieldName) const {
    return Value(row, FieldIndex(fieldName));
}

QStringList TLuMemTable::Values(int row) const {
    if (row < 0 || row >= rows_.size()) return {};
    return rows_[row].values;
}

void TLuMemTable::SetValue(int row, int field, const QString& value) {
    if (row < 0 || row >= rows_.size() || field < 0 || field >= fields_.size()) return;
    rows_[row].values[field] = value;
}

void TLuMemTable::SetValue(int row, QStringView fieldName, const QString& value) {
    SetValue(row, FieldIndex(fieldName), value);
}

int TLuMemTable::Recid(int row) const {
    if (row < 0 || row >= rows_.size()) return 0;
    return rows_[row].recid;
}

int TLuMemTable::RowOfRecid(int recid) const {
    // Rows are kept in record-number order, so a binary search finds it.
    const auto it = std::lower_bound(rows_.begin(), rows_.end(), recid,
                                     [](const Row& r, int id) { return r.recid < id; });
    if (it == rows_.end() || it->recid != recid) return -1;
    return int(it - rows_.begin());
}

QStringList TLuMemTable::fit(const QStringList& values) const {
    QStringList out;
    out.reserve(fields_.size());
    for (int i = 0; i < fields_.size(); ++i)
        out.append(values.value(i));
    return out;
}

int TLuMemTable::Append(const QStringList& values) {
    active_ = true;
    rows_.append(Row{nextRecid_++, fit(values)});
    changed();
    return int(rows_.size()) - 1;
}

int TLuMemTable::AppendWithRecid(const QStringList& values, int recid) {
    active_ = true;
    const auto it = std::lower_bound(rows_.begin(), rows_.end(), recid,
                                     [](const Row& r, int id) { return r.recid < id; });
    const int row = int(it - rows_.begin());
    rows_.insert(row, Row{recid, fit(values)});
    nextRecid_ = std::max(nextRecid_, recid + 1);
    changed();
    return row;
}

void TLuMemTable::Remove(int row) {
    if (row < 0 || row >= rows_.size()) return;
    rows_.removeAt(row);
    changed();
}

void TLuMemTable::Clear() {
    const bool had = !rows_.isEmpty();
    rows_.clear();
    nextRecid_ = 1;
    if (had) changed();
}

QStringList TLuMemTable::ToLines(QChar delimiter) const {
    QStringList lines;
    lines.reserve(rows_.size() + 1);
    QStringList names;
    for (const TMemField& f : fields_)
        names.append(f.Name);
    lines.append(names.join(delimiter));
    for (const Row& r : rows_)
        lines.append(r.values.join(delimiter));
    return lines;
}

void TLuMemTable::AppendLines(const QStringList& lines, QChar delimiter) {
    if (lines.isEmpty()) return;
    QList<int> columnField;
    for (const QString& name : lines.first().split(delimiter))
        columnField.append(FieldIndex(name));
    active_ = true;
    rows_.reserve(rows_.size() + lines.size() - 1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QStringList values(fields_.size());
        qsizetype c = 0;
        for (const QStringView part : QStringView(lines[i]).tokenize(delimiter)) {
            if (c >= columnField.size()) break;
            const int f = columnField[c++];
            if (f >= 0) values[f] = part.toString();
        }
        rows_.append(Row{nextRecid_++, std::move(values)});
    }
    changed();
}

void TLuMemTable::changed() const {
    if (OnChanged) OnChanged();
    // A copy: an observer may detach itself while it is told.
    const QList<TLuMemTableObserver*> observers = observers_.list;
    for (TLuMemTableObserver* o : observers)
        if (observers_.list.contains(o)) o->MemTableChanged();
}

void TLuMemTable::AddObserver(TLuMemTableObserver* observer) {
    if (observer && !observers_.list.contains(observer)) observers_.list.append(observer);
}

void TLuMemTable::RemoveObserver(TLuMemTableObserver* observer) {
    observers_.list.removeAll(observer);
}

TLuMemTable::Observers& TLuMemTable::Observers::operator=(const Observers&) {
    const QList<TLuMemTableObserver*> observers = list;
    for (TLuMemTableObserver* o : observers)
        o->MemTableChanged();
    return *this;
}

TLuMemTable::Observers::~Observers() {
    const QList<TLuMemTableObserver*> observers = list;
    for (TLuMemTableObserver* o : observers)
        o->MemTableDestroyed();
}

bool OpenTableFile(TLuMemTable& table, const QString& fileName, QChar delimiter,
                   const QString& sortSpec) {
    Q_UNUSED(sortSpec);
    table.Close();
    table.Open();
    if (!QFileInfo::exists(fileName)) return true;
    QStringList lines;
    if (!ReadTextLines(fileName, lines)) return false;
    table.AppendLines(lines, delimiter);
    return true;
}

bool SaveTableFile(TLuMemTable& table, const QString& fileName, QChar delimiter) {
    if (!WriteTextLines(fileName, table.ToLines(delimiter))) return false;
    table.Close();
    return true;
}
