#include "NoteExportDialog.h"

#include "DialogResponder.h"
#include "Dialogs.h"
#include "Editor_Texts.h"
#include "Settings.h"
#include "WindowUtils.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {
const QString KeySaveNote = QStringLiteral("SaveNote");

QString withExtension(const QString& file) {
    if (file.isEmpty() || !QFileInfo(file).suffix().isEmpty()) return file;
    return file + u'.' + QString::fromUtf16(EditorTexts::ExportExtension);
}
} // namespace

QString AskNoteExportFile(QWidget* owner, const QString& page) {
    QString folder = IniReadString(AppKeys::Application, KeySaveNote).trimmed();
    if (!folder.isEmpty() && !folder.endsWith(u'/') && !folder.endsWith(QDir::separator()))
        folder += u'/';
    const QString proposed =
        folder + page + u'.' + QString::fromUtf16(EditorTexts::ExportExtension);

    QString chosen;
    TDialogResponder& responder = TDialogResponder::Instance();
    TShownDialog shown;
    shown.Kind = QStringLiteral("Dlg_Save");
    shown.Title = QString::fromUtf16(EditorTexts::ExportTitle);
    shown.Text = proposed;
    if (const auto answer = responder.Intercept(shown)) {
        switch (answer->Kind) {
        case TAnswerKind::Text:
            chosen = answer->Text;
            break;
        case TAnswerKind::Default:
            chosen = proposed;
            break;
        case TAnswerKind::Escape:
        case TAnswerKind::Close:
            break;
        default:
            responder.Complain(QStringLiteral("a file dialog takes a file name or Escape"));
            break;
        }
        chosen = withExtension(chosen);
        responder.SetResult(chosen.isEmpty() ? 0 : 1, chosen);
    } else {
        QFileDialog dialog(owner, shown.Title, proposed,
                           QString::fromUtf16(EditorTexts::ExportFilter));
        dialog.setObjectName(QStringLiteral("Dlg_Save"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QString::fromUtf16(EditorTexts::ExportExtension));
        dialog.selectFile(proposed);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = withExtension(dialog.selectedFiles().first());
        BringToFrontByHandle(owner);
    }
    if (!chosen.isEmpty())
        CheckSettingsWritten(owner, IniWriteString(AppKeys::Application, KeySaveNote,
                                                   QFileInfo(chosen).absolutePath() + u'/'));
    return chosen;
}
