/*
 * Builds the find and replace window in code and runs its searches on the editor's plain text,
 * turning match positions back into cursor selections. Each action builds a fresh TTextMatcher
 * from the field and the two check boxes, so a changed option takes effect at the next click. The
 * editor is held in a QPointer, and every action returns at once when it is gone. FindNext is the
 * core: ReplaceOne calls it after replacing, and F3 reaches it through keyPressEvent. ReplaceAll
 * gathers every match before it edits anything.
 */
#include "NoteFind_Frm.h"

#include "Dialogs.h"
#include "Editor_Texts.h"
#include "TextMatcher.h"
#include "TextUtils.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <vector>

namespace T = EditorTexts;

namespace {
QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

QPushButton* NewButton(QWidget* parent, const char* name, const char16_t* caption) {
    auto* button = new QPushButton(Text(caption), parent);
    button->setObjectName(QLatin1String(name));
    // With auto-default off, a focused button does not take over Enter; Nbt_Next, made the default
    // below, answers it.
    button->setAutoDefault(false);
    return button;
}
} // namespace

TFrm_NoteFind::TFrm_NoteFind(QWidget* parent, QTextEdit* editor)
    : QDialog(parent), editor_(editor) {
    setObjectName(QStringLiteral("Frm_NoteFind"));
    // Not modal, so the note can still be edited while the window stays open.
    setModal(false);
    auto* grid = new QGridLayout;
    Chp_Find = new QLineEdit(this);
    Chp_Find->setObjectName(QStringLiteral("Chp_Find"));
    Chp_ReplaceBy = new QLineEdit(this);
    Chp_ReplaceBy->setObjectName(QStringLiteral("Chp_ReplaceBy"));
    Lab_Replace = new QLabel(Text(T::ReplaceLabel), this);
    grid->addWidget(new QLabel(Text(T::FindLabel), this), 0, 0);
    grid->addWidget(Chp_Find, 0, 1);
    grid->addWidget(Lab_Replace, 1, 0);
    grid->addWidget(Chp_ReplaceBy, 1, 1);
    Chp_Casse = new QCheckBox(Text(T::FindCase), this);
    Chp_Casse->setObjectName(QStringLiteral("Chp_Casse"));
    Chp_Mots = new QCheckBox(Text(T::FindWords), this);
    Chp_Mots->setObjectName(QStringLiteral("Chp_Mots"));
    grid->addWidget(Chp_Casse, 2, 0, 1, 2);
    grid->addWidget(Chp_Mots, 3, 0, 1, 2);

    Nbt_Next = NewButton(this, "Nbt_Next", T::FindNext);
    Nbt_Next->setDefault(true);
    Nbt_ReplaceOne = NewButton(this, "Nbt_ReplaceOne", T::ReplaceOne);
    Nbt_ReplaceAll = NewButton(this, "Nbt_ReplaceAll", T::ReplaceAll);
    Nbt_Hide = NewButton(this, "Nbt_Hide", T::FindClose);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {Nbt_Next, Nbt_ReplaceOne, Nbt_ReplaceAll, Nbt_Hide})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto* row = new QHBoxLayout(this);
    row->addLayout(grid, 1);
    row->addLayout(buttons);
    connect(Nbt_Next, &QPushButton::clicked, this, &TFrm_NoteFind::FindNext);
    connect(Nbt_ReplaceOne, &QPushButton::clicked, this, &TFrm_NoteFind::ReplaceOne);
    connect(Nbt_ReplaceAll, &QPushButton::clicked, this, &TFrm_NoteFind::ReplaceAll);
    // reject only hides the dialog, so it keeps its fields and options for the next Open.
    connect(Nbt_Hide, &QPushButton::clicked, this, &QDialog::reject);
    // The chosen options read in bold, as in the search in notes.
    for (QCheckBox* box : {Chp_Casse, Chp_Mots})
        connect(box, &QCheckBox::toggled, box, [box](bool on) {
            QFont f = box->font();
            f.setBold(on);
            box->setFont(f);
        });
}

void TFrm_NoteFind::Open(bool replace) {
    replace_ = replace;
    setWindowTitle(Text(replace ? T::ReplaceCaption : T::FindCaption));
    // The replace label, its field and the two replace buttons show only in the replace form.
    for (QWidget* w :
         {static_cast<QWidget*>(Lab_Replace), static_cast<QWidget*>(Chp_ReplaceBy),
          static_cast<QWidget*>(Nbt_ReplaceOne), static_cast<QWidget*>(Nbt_ReplaceAll)})
        w->setVisible(replace);
    if (editor_) {
        const QString selected = editor_->textCursor().selectedText();
        // selectedText marks each paragraph break with U+2029, so a selection over several lines
        // leaves the previous expression in place.
        if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
            Chp_Find->setText(selected);
    }
    // Resizes the window to fit, since the replace row appears or disappears between forms.
    adjustSize();
    show();
    raise();
    activateWindow();
    Chp_Find->setFocus();
    Chp_Find->selectAll();
}

TSearchOptions TFrm_NoteFind::options() const {
    return {Chp_Find->text(), Chp_Casse->isChecked(), Chp_Mots->isChecked()};
}

void TFrm_NoteFind::notFound() {
    MessageDlgLu(this, FormatParams(Text(T::FindNotFound), QVariant(Chp_Find->text())),
                 dkInformation, mbOK, mrOk);
}

bool TFrm_NoteFind::FindNext() {
    const TTextMatcher matcher(options());
    // An expression the matcher rejects returns false without telling the user.
    if (!editor_ || !matcher.IsValid()) return false;
    // One character per cursor position: paragraph ends read as '\n'.
    const QString text = editor_->document()->toPlainText();
    QTextCursor c = editor_->textCursor();
    // Searching from the end of the selection skips the occurrence already selected. For example,
    // in "abc abc" with 4..7 selected, the search from 7 finds nothing, so it wraps and finds 0.
    TTextMatch m = matcher.FindIn(text, c.selectionEnd());
    if (!m.Found()) m = matcher.FindIn(text, 0);
    if (!m.Found()) {
        notFound();
        return false;
    }
    c.setPosition(int(m.Position));
    // The anchor goes on the match start and the position on its end, so the selection runs
    // forward and the next search starts after it.
    c.setPosition(int(m.Position + m.Length), QTextCursor::KeepAnchor);
    editor_->setTextCursor(c);
    editor_->ensureCursorVisible();
    return true;
}

bool TFrm_NoteFind::ReplaceOne() {
    const TTextMatcher matcher(options());
    if (!editor_ || !matcher.IsValid()) return false;
    QTextCursor c = editor_->textCursor();
    const QString selected = c.selectedText();
    // The selection is replaced only when it is an occurrence, whole.
    const TTextMatch m = matcher.FindIn(editor_->document()->toPlainText(), c.selectionStart());
    if (c.hasSelection() && m.Position == c.selectionStart() && m.Length == selected.size()) {
        // insertText leaves the caret after the new text, so the following FindNext does not match
        // the replacement itself.
        c.insertText(Chp_ReplaceBy->text());
        editor_->setTextCursor(c);
    }
    return FindNext();
}

int TFrm_NoteFind::ReplaceAll() {
    const TTextMatcher matcher(options());
    if (!editor_ || !matcher.IsValid()) return 0;
    const QString text = editor_->document()->toPlainText();
    std::vector<TTextMatch> found;
    for (TTextMatch m = matcher.FindIn(text, 0); m.Found();
         m = matcher.FindIn(text, m.Position + m.Length))
        found.push_back(m);
    if (found.empty()) {
        notFound();
        return 0;
    }
    // From the last one back, so that the positions found stay true.
    QTextCursor c(editor_->document());
    // One edit block, so a single undo restores every occurrence.
    c.beginEditBlock();
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        c.setPosition(int(it->Position));
        c.setPosition(int(it->Position + it->Length), QTextCursor::KeepAnchor);
        c.insertText(Chp_ReplaceBy->text());
    }
    c.endEditBlock();
    // The count shown is the number of matches gathered before the edit.
    MessageDlgLu(this, FormatParams(Text(T::ReplacedCount), QVariant(int(found.size()))),
                 dkInformation, mbOK, mrOk);
    return int(found.size());
}

void TFrm_NoteFind::keyPressEvent(QKeyEvent* event) {
    // Only a bare F3 searches; F3 with any modifier and every other key, Escape included, go to
    // QDialog.
    if (event->key() == Qt::Key_F3 && event->modifiers() == Qt::NoModifier) {
        FindNext();
        return;
    }
    QDialog::keyPressEvent(event);
}
