// The store's name dialogs: new chapter, new note, a note's new chapter, rename.
#include "NewBk_Frm.h"

#include "NameRules.h"
#include "StoreNameDialog.h"
#include "StoreOperation.h"
#include "StoreUi_Texts.h"

#include <QComboBox>
#include <QDate>

namespace T = StoreUiTexts;

namespace {
QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}
// Passed as a function, so the date is read when it is called, not when the dialog is built.
QString ChapterDate() {
    return DateChapterName(QDate::currentDate());
}
QString NoteDate() {
    return DateNoteName(QDate::currentDate());
}
QStringList ChapterFolders(const QString& notebookDir) {
    return ChapterFolderNames(TNotebookRef::AtDir(notebookDir));
}
} // namespace

bool ShowNewChapterDialog(QWidget* owner, const QString& notebookDir, QString& chapter,
                          QString& note, QString* sourceFile) {
    // The rule receives the field texts in the order the fields are added: n[0] is the chapter and
    // n[1] is the note.
    TStoreNameDialog form(
        owner, QStringLiteral("Frm_NewBk"), Text(T::NewBkCaption), Text(T::NewBkInfo),
        [&](const QStringList& n) { return NewChapterNamesOk(notebookDir, n[0], n[1]); }, 150);
    form.AddField(QStringLiteral("Chp_Bk"), Text(T::NewBkChapter), QString(), false, ChapterDate,
                  Text(T::ChapterDateHint));
    // AddField returns the note field, and the source panel is attached to it.
    form.AddSourcePanel(form.AddField(QStringLiteral("Chp_Pg"), Text(T::NewBkNote), QString(), true,
                                      NoteDate, Text(T::NoteDateHint)));
    // On cancel, chapter, note and *sourceFile keep the values they had.
    if (!form.Run()) return false;
    const QStringList names = form.Names();
    chapter = names[0];
    note = names[1];
    if (sourceFile) *sourceFile = form.SourceFile();
    return true;
}

bool ShowNewNoteDialog(QWidget* owner, const QString& notebookDir, QString& note, QString& chapter,
                       QString* sourceFile) {
    TStoreNameDialog form(
        owner, QStringLiteral("Frm_NewPg"), Text(T::NewPgCaption), Text(T::NewPgInfo),
        [&](const QStringList& n) { return NewNoteNamesOk(notebookDir, n[1], n[0]); }, 150);
    QWidget* noteField = form.AddField(QStringLiteral("Chp_Pg"), Text(T::NewPgNote), QString(),
                                       true, NoteDate, Text(T::NoteDateHint));
    form.AddComboField(QStringLiteral("Chp_Bk"), Text(T::NewPgChapter), ChapterFolders(notebookDir),
                       chapter, true, ChapterDate, Text(T::ChapterDateHint));
    // The source panel is added after the chapter combo but attached to the note field kept above.
    form.AddSourcePanel(noteField);
    if (!form.Run()) return false;
    const QStringList names = form.Names();
    note = names[0];
    chapter = names[1];
    // sourceFile is optional; it is written only when the caller passed one.
    if (sourceFile) *sourceFile = form.SourceFile();
    return true;
}

bool ShowNoteChapterDialog(QWidget* owner, const QString& notebookDir,
                           const QString& currentNotebook, QString& chapter) {
    TStoreNameDialog form(
        owner, QStringLiteral("Frm_NewBook"), Text(T::NewBookCaption), Text(T::NewBookInfo),
        [&](const QStringList& n) { return MoveToChapterNameOk(n[0], currentNotebook); }, 50);
    form.AddComboField(QStringLiteral("Chp_Bk"), Text(T::NewBookChapter),
                       ChapterFolders(notebookDir), chapter, true, ChapterDate,
                       Text(T::ChapterDateHint));
    if (!form.Run()) return false;
    chapter = form.Names()[0];
    return true;
}

bool ShowRenameDialog(QWidget* owner, QString& name, int kind, const QString& notebookDir,
                      const QString& chapter) {
    // A copy of the starting name, captured by reference in the rules; name is an out-parameter,
    // and the rules run only inside form.Run while old is still in scope.
    const QString old = name;
    TStoreNameDialog::TNamesRule rule;
    QString caption;
    std::function<QString()> date;
    QString dateHint;
    // Kinds 1 and 2, and any value other than 0 and 3, get the note rename. Kind 3 leaves date and
    // dateHint empty.
    switch (kind) {
    case 0:
        caption = Text(T::RenameChapterCaption);
        rule = [&](const QStringList& n) { return RenameChapterNameOk(notebookDir, old, n[0]); };
        date = ChapterDate;
        dateHint = Text(T::ChapterDateHint);
        break;
    case 3:
        caption = Text(T::RenameNotebookCaption);
        rule = [&](const QStringList& n) { return RenameNotebookNameOk(old, n[0]); };
        break;
    default:
        caption = Text(T::RenameNoteCaption);
        rule = [&](const QStringList& n) {
            return RenameNoteNameOk(notebookDir, chapter, old, n[0]);
        };
        date = NoteDate;
        dateHint = Text(T::NoteDateHint);
        break;
    }
    // Every kind uses the same Frm_Rename dialog; only the caption, the rule and the date button
    // differ.
    TStoreNameDialog form(owner, QStringLiteral("Frm_Rename"), caption, QString(), rule, 50);
    form.AddField(QStringLiteral("Chp_BkPg"), Text(T::RenameField), old, true, date, dateHint);
    if (!form.Run()) return false;
    name = form.Names()[0];
    return true;
}
