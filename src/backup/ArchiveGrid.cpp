#include "ArchiveGrid.h"

#include "DialogTypes.h"
#include "Dialogs.h"
#include "FileUtils.h"
#include "GridOptions.h"
#include "MemTable.h"
#include "Pause.h"
#include "TextUtils.h"
#include "dxDBGridLu.h"

#include <QDateTime>
#include <QDialog>
#include <QKeyEvent>
#include <QLocale>

namespace {
// When the last archive was deleted, the empty list stays this long before it closes.
constexpr int EmptyListDelay = 500;
} // namespace

TLuGridColumn FrenchDateColumn(const QString& field, const QString& caption) {
    TLuGridColumn date(field, caption, true, TLuFieldKind::DateTime);
    date.Width = 260;
    date.DisplayText = [](const QString& stored) {
        return QLocale(QLocale::French, QLocale::France)
            .toString(QDateTime::fromString(stored, Qt::ISODate),
                      QStringLiteral("dddd  dd MMMM yyyy  hh:mm:ss"));
    };
    return date;
}

void FinishArchiveGrid(TdxDBGridLu* grid, TLuMemTable* table, QWidget* owner, int sortColumn,
                       QDialog* dialog) {
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The list takes the main window's background colour.
    ApplyListDefaults(grid->LuAddOn,
                      owner ? owner->palette().color(QPalette::Window) : LuColors::Window);
    grid->SetShowFooter(true);
    grid->SetDataSet(table);
    grid->SetSortColumn(sortColumn, Qt::DescendingOrder);
    grid->GoToFirstDataRow();
    grid->installEventFilter(dialog);
}

bool DeleteKeyOnRow(TdxDBGridLu* grid, QObject* watched, QEvent* event) {
    if (watched != grid || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    return key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier &&
           grid->FocusedIsDataRow();
}

QString GridRowsText(TdxDBGridLu* grid, const QStringList& fields) {
    QStringList lines;
    TLuGridModel* model = grid->GridModel();
    for (TLuNode node = model->FirstNode(); !node.IsNull(); node = model->NextInTree(node)) {
        QStringList values;
        for (const QString& field : fields)
            values << grid->GetNodeValue(node, field).toString();
        lines << values.join(u'\t');
    }
    return lines.join(u'\n');
}

bool DeleteFocusedArchive(QDialog* dialog, TdxDBGridLu* grid, TLuMemTable& table,
                          const QString& question, const QString& failure) {
    if (!grid->FocusedIsDataRow()) return false;
    const QString path = grid->GetNodeValue(grid->FocusedNode(), ArchivePathField).toString();
    if (!question.isEmpty() && !ConfirmDlg(dialog, question)) return false;
    if (!DeleteFileLu(path, true)) {
        MessageDlgLu(dialog, FormatParams(failure, path), dkWarning, mbOK, mrOk);
        return false;
    }
    grid->DeleteFocusedRecord();
    if (table.IsEmpty()) {
        PauseLu(EmptyListDelay);
        dialog->reject();
    }
    return true;
}
