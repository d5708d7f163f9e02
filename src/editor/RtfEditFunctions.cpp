#include "RtfEditFunctions.h"

#include "DialogResponder.h"
#include "Editor_Texts.h"
#include "NoteEditor.h"
#include "NoteFormat.h"
#include "RTabRuler.h"
#include "RichEditOps.h"
#include "TextUtils.h"

#include <QAction>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>

namespace E = EditorTexts;

namespace {

QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

// The file an inserted link points to; the responder answers with a path in tests.
QString AskObjectFile(QWidget* owner) {
    TDialogResponder& responder = TDialogResponder::Instance();
    TShownDialog shown;
    shown.Kind = QStringLiteral("Dlg_Object");
    shown.Title = Text(E::PopInsObj);
    if (const auto answer = responder.Intercept(shown)) {
        const QString file = answer->Kind == TAnswerKind::Text ? answer->Text : QString();
        responder.SetResult(file.isEmpty() ? 0 : 1, file);
        return file;
    }
    return QFileDialog::getOpenFileName(owner, Text(E::PopInsObj));
}

bool OnlyCtrl(const QKeyEvent* event) {
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

} // namespace

TRtfCommand RtfCtrlKeyCommand(int key) {
    switch (key) {
    case Qt::Key_Delete:
        return TRtfCommand::Unindent;
    case Qt::Key_B:
        return TRtfCommand::Bold;
    case Qt::Key_I:
        return TRtfCommand::Italic;
    case Qt::Key_S:
        return TRtfCommand::Underline;
    case Qt::Key_W:
        return TRtfCommand::StrikeOut;
    case Qt::Key_D:
        return TRtfCommand::RightIndentReset;
    case Qt::Key_F:
        return TRtfCommand::CapWords;
    case Qt::Key_K:
        return TRtfCommand::BulletBreak;
    case Qt::Key_L:
        return TRtfCommand::Lower;
    case Qt::Key_M:
        return TRtfCommand::Upper;
    case Qt::Key_O:
    case Qt::Key_Q:
        return TRtfCommand::Bullet;
    case Qt::Key_R:
        return TRtfCommand::Collapse;
    case Qt::Key_U:
        return TRtfCommand::ResetStyle;
    case Qt::Key_Y:
        return TRtfCommand::ClearLine;
    default:
        return TRtfCommand::None;
    }
}

TRtfEditFunctions::TRtfEditFunctions(TNoteEditor* edit, TrRuler* ruler, QWidget* owner)
    : QObject(owner), edit_(edit), ruler_(ruler), owner_(owner) {
    if (!ruler_) {
        // The indent work of a ruler, for an editor shown without one.
        ruler_ = new TrRuler(owner);
        ruler_->hide();
        ruler_->SetAssociate(edit);
    }
    const auto item = [this](const char* name, const char16_t* caption, TRtfCommand command) {
        auto* action = new QAction(Text(caption), owner_);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, [this, command] { Run(command); });
        return action;
    };
    Dxb_RtfCut = item("Dxb_RtfCut", E::PopCut, TRtfCommand::Cut);
    Dxb_RtfCopy = item("Dxb_RtfCopy", E::PopCopy, TRtfCommand::Copy);
    Dxb_RtfPaste = item("Dxb_RtfPaste", E::PopPaste, TRtfCommand::Paste);
    Dxb_RtfClearLine = item("Dxb_RtfClearLine", E::PopClearLine, TRtfCommand::ClearLine);
    Dxb_RtfResetStyle = item("Dxb_RtfResetStyle", E::PopResetStyle, TRtfCommand::ResetStyle);
    Dxb_RtfInd = item("Dxb_RtfInd", E::PopIndent, TRtfCommand::AutoIndent);
    Dxb_RtfRCPuce = item("Dxb_RtfRCPuce", E::PopBulletBreak, TRtfCommand::BulletBreak);
    Dxb_RtfInsObj = item("Dxb_RtfInsObj", E::PopInsObj, TRtfCommand::InsertObject);
    Pop_RTf = new QMenu(owner_);
    Pop_RTf->setObjectName(QStringLiteral("Pop_RTf"));
    Pop_RTf->addAction(Dxb_RtfCut);
    Pop_RTf->addAction(Dxb_RtfCopy);
    Pop_RTf->addAction(Dxb_RtfPaste);
    Pop_RTf->addSeparator();
    Pop_RTf->addAction(Dxb_RtfClearLine);
    Pop_RTf->addAction(Dxb_RtfResetStyle);
    Pop_RTf->addSeparator();
    Pop_RTf->addAction(Dxb_RtfInd);
    Pop_RTf->addAction(Dxb_RtfRCPuce);
    Pop_RTf->addSeparator();
    Pop_RTf->addAction(Dxb_RtfInsObj);
    edit_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edit_, &QWidget::customContextMenuRequested, this, &TRtfEditFunctions::Popup);
    edit_->installEventFilter(this);
}

void TRtfEditFunctions::Run(TRtfCommand command) {
    if (!open()) return;
    const auto style = [this](TCharStyle s, bool now) { SetCharStyle(edit_, s, !now); };
    // Capitals and small letters by the system's rules (accents kept); CAPMOT by its own.
    const auto caseChange = [this](QString (*change)(const QString&)) {
        ReplaceSelectedText(edit_, change);
    };
    switch (command) {
    case TRtfCommand::None:
        return;
    case TRtfCommand::Unindent:
        ruler_->ResetIndents();
        return;
    case TRtfCommand::Bold:
        style(TCharStyle::Bold, edit_->CaretState().Bold);
        return;
    case TRtfCommand::Italic:
        style(TCharStyle::Italic, edit_->CaretState().Italic);
        return;
    case TRtfCommand::Underline:
        style(TCharStyle::Underline, edit_->CaretState().Underline);
        return;
    case TRtfCommand::StrikeOut:
        style(TCharStyle::StrikeOut, edit_->CaretState().StrikeOut);
        return;
    case TRtfCommand::RightIndentReset:
        ClearRightIndent(edit_);
        break;
    case TRtfCommand::CapWords:
        caseChange([](const QString& s) { return TransformText(QStringLiteral("CAPMOT"), s); });
        return;
    case TRtfCommand::BulletBreak:
        ContinueWithoutBullet(edit_);
        break;
    case TRtfCommand::Lower:
        caseChange([](const QString& s) { return s.toLower(); });
        return;
    case TRtfCommand::Upper:
        caseChange([](const QString& s) { return s.toUpper(); });
        return;
    case TRtfCommand::Bullet:
        ToggleBullet(edit_);
        break;
    case TRtfCommand::Collapse: {
        QTextCursor c = edit_->textCursor();
        c.clearSelection();
        edit_->setTextCursor(c);
        return;
    }
    case TRtfCommand::ResetStyle:
        ResetCharStyles(edit_);
        return;
    case TRtfCommand::ClearLine:
        ClearCurrentLine(edit_);
        break;
    case TRtfCommand::AutoIndent:
        ruler_->SyncFromParagraph();
        if (ruler_->FirstIndent != 0 || ruler_->LeftIndent != 0)
            ruler_->ResetIndents();
        else
            ruler_->IndentForBullets();
        return;
    case TRtfCommand::InsertObject:
        if (!edit_->isReadOnly()) InsertFileLink(edit_, AskObjectFile(owner_));
        return;
    case TRtfCommand::Cut:
        edit_->cut();
        return;
    case TRtfCommand::Copy:
        edit_->copy();
        return;
    case TRtfCommand::Paste:
        edit_->paste();
        return;
    }
    // The paragraph changed: the ruler takes its indents.
    ruler_->SyncFromParagraph();
}

bool TRtfEditFunctions::RunCtrlKey(QKeyEvent* event) {
    if (!OnlyCtrl(event) || !open()) return false;
    const TRtfCommand command = RtfCtrlKeyCommand(event->key());
    if (command == TRtfCommand::None) return false;
    Run(command);
    return true;
}

void TRtfEditFunctions::Popup(const QPoint& pos) {
    if (!open()) return;
    const bool selected = edit_->textCursor().hasSelection();
    Dxb_RtfCut->setEnabled(selected && !edit_->isReadOnly());
    Dxb_RtfCopy->setEnabled(selected);
    Dxb_RtfPaste->setEnabled(edit_->canPaste());
    Dxb_RtfRCPuce->setEnabled(edit_->textCursor().currentList() != nullptr);
    Dxb_RtfInsObj->setEnabled(!edit_->isReadOnly());
    Pop_RTf->popup(edit_->viewport()->mapToGlobal(pos));
}

// The editor's keys come here before the editor sees them.
bool TRtfEditFunctions::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_ ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Ours come as keys to the editor, before any shortcut (Ctrl+K, Ctrl+Delete...).
        if (OnlyCtrl(key) && RtfCtrlKeyCommand(key->key()) != TRtfCommand::None) key->accept();
        return false;
    }
    return KeyDown ? KeyDown(key) : RunCtrlKey(key);
}
