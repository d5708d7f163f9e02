#include "NotebookList.h"

#include "FileUtils.h"
#include "PathUtils.h"
#include "StoreLayout.h"
#include "Store_Texts.h"
#include "TextUtils.h"

TLuMemTable MakeNotebookTable() {
    return TLuMemTable({{LbPatBook, 255}, {LbKurBook, 255}, {LbProtBook, 4}, {LbProtLib, 32}});
}

TNotebookListLoad LoadNotebookList(TLuMemTable& table, const QString& name,
                                   const QString& exclude) {
    TNotebookListLoad result;
    table.Close();
    table.Open();
    for (const QString& folder :
         ListFilesAs(TListMode::Folders, BasesDir(), QStringLiteral("*.*"))) {
        const QString dir = IncludeBackslash(folder);
        const QString kur = LastSubDirName(dir);
        if (!exclude.isEmpty() && SameTextLu(kur, exclude)) continue;
        const bool prot = HasFlag(dir, ProtectionMarkerName);
        const int row =
            table.Append({dir, kur, prot ? QStringLiteral("1") : QStringLiteral("0"),
                          prot ? QString::fromUtf16(StoreTexts::Protected) : QString()});
        if (!name.trimmed().isEmpty() && result.FocusRecid < 0 && SameTextLu(kur, name))
            result.FocusRecid = table.Recid(row);
    }
    result.Count = table.RecordCount();
    return result;
}

int FindNotebookRow(const TLuMemTable& table, const QString& name) {
    for (int row = 0; row < table.RecordCount(); ++row)
        if (SameTextLu(table.Value(row, LbKurBookField), name)) return row;
    return -1;
}

bool NotebookRowProtected(const TLuMemTable& table, int row) {
    return table.Value(row, LbProtBookField) == QLatin1String("1");
}
