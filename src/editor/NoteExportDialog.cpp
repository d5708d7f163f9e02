/*
 * Asks for the file a note is exported to and remembers that file's folder for the next time.
 * AskNoteExportFile builds the proposed path from the stored folder and the page name, then hands
 * it to AskSaveFileName. AskSaveFileName lets the scripted responder answer when it intercepts the
 * question, and otherwise shows a real save dialog. The folder setting is written only when a file
 * was chosen.
 */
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
} // namespace

QString AskSaveFileName(QWidget* owner, const TSaveFileQuestion& q) {
    // A name that already has any suffix is kept as it is, so "plan.txt" stays "plan.txt". An
    // empty name stays empty, so a cancel still returns nothing.
    const auto withExtension = [&q](const QString& file) -> QString {
        if (file.isEmpty() || !QFileInfo(file).suffix().isEmpty()) return file;
        return file + u'.' + q.Extension;
    };
    QString chosen;
    TDialogResponder& responder = TDialogResponder::Instance();
    TShownDialog shown;
    shown.Kind = q.Kind;
    shown.Title = q.Title;
    shown.Text = q.Proposed;
    // An intercepted question shows no window: the answer alone picks the file, and SetResult
    // reports 1 with the file, or 0 when it is empty.
    if (const auto answer = responder.Intercept(shown)) {
        switch (answer->Kind) {
        case TAnswerKind::Text:
            chosen = answer->Text;
            break;
        case TAnswerKind::Default:
            chosen = q.Proposed;
            break;
        case TAnswerKind::Escape:
        case TAnswerKind::Close:
            break;
        // Any other answer kind leaves the name empty, so it counts as cancelled.
        default:
            responder.Complain(QStringLiteral("a file dialog takes a file name or Escape"));
            break;
        }
        chosen = withExtension(chosen);
        responder.SetResult(chosen.isEmpty() ? 0 : 1, chosen);
    } else {
        QFileDialog dialog(owner, shown.Title, q.Proposed, q.Filter);
        dialog.setObjectName(q.Kind);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(q.Extension);
        dialog.selectFile(q.Proposed);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = withExtension(dialog.selectedFiles().first());
        BringToFrontByHandle(owner);
    }
    return chosen;
}

QString AskNoteExportFile(QWidget* owner, const QString& page) {
    QString folder = IniReadString(AppKeys::Application, KeySaveNote).trimmed();
    // A trailing '/' is added so that folder + page forms a path; an empty setting leaves the bare
    // file name, so page "Courses" is proposed as "Courses." plus the extension.
    if (!folder.isEmpty() && !folder.endsWith(u'/') && !folder.endsWith(QDir::separator()))
        folder += u'/';
    const QString extension = QString::fromUtf16(EditorTexts::ExportExtension);
    const QString chosen = AskSaveFileName(
        owner, {QStringLiteral("Dlg_Save"), QString::fromUtf16(EditorTexts::ExportTitle),
                folder + page + u'.' + extension, QString::fromUtf16(EditorTexts::ExportFilter),
                extension});
    // Only the folder of the chosen file is kept, with its own trailing '/', and
    // CheckSettingsWritten is given the result of the write.
    if (!chosen.isEmpty())
        CheckSettingsWritten(owner, IniWriteString(AppKeys::Application, KeySaveNote,
                                                   QFileInfo(chosen).absolutePath() + u'/'));
    return chosen;
}
