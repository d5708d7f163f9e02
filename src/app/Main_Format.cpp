// Formatting of the shown note: the bar Tb_Rtf, the context menu Pop_RTf, the editor's keys,
// and the bar kept in step with the caret.
#include "DialogResponder.h"
#include "EditorCaretState.h"
#include "Editor_Texts.h"
#include "LuColorPicker.h"
#include "Main_Frm.h"
#include "NoteEditor.h"
#include "NoteFind_Frm.h"
#include "NoteFormat.h"
#include "PanelLu.h"
#include "RTabRuler.h"
#include "RtfEditFunctions.h"
#include "TextUtils.h"
#include "WindowUtils.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QFontComboBox>
#include <QFontDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <cmath>

namespace E = EditorTexts;

namespace {

QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

enum class TBarIcon {
    Font,
    Bullet,
    Left,
    Center,
    Right,
    Find,
    Replace,
    Highlight,
    Eraser,
    Retrait
};

// The bar's pictures, drawn in code (16 x 16).
QIcon BarIcon(TBarIcon which) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(40, 40, 40);
    p.setPen(QPen(ink, 1.5));
    // Long lines and, between them, short ones from Left to Right: an aligned paragraph.
    const auto lines = [&](int left, int right) {
        for (int y = 2; y <= 14; y += 4)
            p.drawLine(y % 8 == 2 ? 1 : left, y, y % 8 == 2 ? 15 : right, y);
    };
    switch (which) {
    case TBarIcon::Font: {
        QFont f(QStringLiteral("Serif"));
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
        p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("Aa"));
        break;
    }
    case TBarIcon::Bullet:
        p.setBrush(ink);
        for (int y = 3; y <= 13; y += 5) {
            p.drawEllipse(QPointF(3, y), 1.5, 1.5);
            p.drawLine(7, y, 15, y);
        }
        break;
    case TBarIcon::Left:
        lines(1, 10);
        break;
    case TBarIcon::Center:
        lines(4, 12);
        break;
    case TBarIcon::Right:
        lines(6, 15);
        break;
    case TBarIcon::Find:
    case TBarIcon::Replace:
        p.drawEllipse(QPointF(6, 6), 4, 4);
        p.setPen(QPen(ink, 2.5));
        p.drawLine(9, 9, 14, 14);
        if (which == TBarIcon::Replace) {
            p.setPen(QPen(QColor(0, 120, 0), 1.5));
            p.drawLine(10, 2, 15, 2);
            p.drawLine(13, 0, 15, 2);
        }
        break;
    case TBarIcon::Highlight:
        p.fillRect(QRect(1, 10, 14, 5), QColor(255, 255, 0));
        p.setPen(QPen(ink, 1.5));
        p.drawLine(4, 9, 11, 2);
        p.drawLine(6, 11, 13, 4);
        break;
    case TBarIcon::Eraser:
        p.setBrush(QColor(240, 150, 170));
        p.drawRoundedRect(QRectF(2, 5, 12, 7), 2, 2);
        break;
    case TBarIcon::Retrait:
        for (int y = 3; y <= 13; y += 5)
            p.drawLine(1, y, 9, y);
        p.drawLine(15, 8, 11, 8);
        p.drawLine(11, 8, 13, 6);
        p.drawLine(11, 8, 13, 10);
        break;
    }
    return QIcon(pm);
}

// Qt's font dialog (in French); the scripted responder answers it in tests with Text as
// the family. True and Font changed when the user chose.
bool AskFont(QWidget* owner, QFont& font) {
    TDialogResponder& responder = TDialogResponder::Instance();
    TShownDialog shown;
    shown.Kind = QStringLiteral("QFontDialog");
    shown.Text = font.family();
    if (const auto answer = responder.Intercept(shown)) {
        const bool chosen = answer->Kind == TAnswerKind::Text && !answer->Text.isEmpty();
        if (chosen) font.setFamily(answer->Text);
        responder.SetResult(chosen, font.family());
        return chosen;
    }
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, owner);
    if (ok) font = chosen;
    return ok;
}

// A button of the bar for Action, placed before Before (at the end without one).
QToolButton* NewBarButton(QToolBar* bar, QAction* action, const QString& name,
                          QAction* before = nullptr) {
    auto* button = new QToolButton(bar);
    button->setDefaultAction(action);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(action->icon().isNull() ? Qt::ToolButtonTextOnly
                                                       : Qt::ToolButtonIconOnly);
    bar->insertWidget(before, button);
    return button;
}

// A pressed style button draws its caption bold.
void ShowPressed(QToolButton* button, bool pressed) {
    if (button->defaultAction()->isChecked() != pressed)
        button->defaultAction()->setChecked(pressed);
    if (button->font().bold() == pressed) return;
    QFont f = button->font();
    f.setBold(pressed);
    button->setFont(f);
}

} // namespace

void TFrm_Main::createFormatBar() {
    const auto action = [this](const char* name, const QString& caption, const QString& hint,
                               void (TFrm_Main::*handler)(), const QIcon& icon = QIcon()) {
        QAction* a = newAction(QLatin1String(name), caption, handler);
        a->setToolTip(hint);
        a->setIcon(icon);
        return a;
    };
    Act_Bold =
        action("Act_Bold", Text(E::BoldCaption), Text(E::BoldHint), &TFrm_Main::Nbt_BoldClick);
    Act_Italic = action("Act_Italic", Text(E::ItalicCaption), Text(E::ItalicHint),
                        &TFrm_Main::Nbt_ItalicClick);
    Act_UnderLine = action("Act_UnderLine", Text(E::UnderLineCaption), Text(E::UnderLineHint),
                           &TFrm_Main::Nbt_UnderLineClick);
    Act_StrikeOut = action("Act_StrikeOut", Text(E::StrikeOutCaption), Text(E::StrikeOutHint),
                           &TFrm_Main::Nbt_StrikeOutClick);
    for (QAction* a : {Act_Bold, Act_Italic, Act_UnderLine, Act_StrikeOut})
        a->setCheckable(true);
    Act_Font = action("Act_Font", Text(E::FontHint), Text(E::FontHint), &TFrm_Main::Nbt_FontClick,
                      BarIcon(TBarIcon::Font));
    Act_Bullet = action("Act_Bullet", Text(E::BulletHint), Text(E::BulletHint),
                        &TFrm_Main::Nbt_BulletClick, BarIcon(TBarIcon::Bullet));
    Act_Left = action("Act_Left", Text(E::LeftHint), Text(E::LeftHint), &TFrm_Main::Nbt_LeftClick,
                      BarIcon(TBarIcon::Left));
    Act_Center = action("Act_Center", Text(E::CenterHint), Text(E::CenterHint),
                        &TFrm_Main::Nbt_CenterClick, BarIcon(TBarIcon::Center));
    Act_Right = action("Act_Right", Text(E::RightHint), Text(E::RightHint),
                       &TFrm_Main::Nbt_RightClick, BarIcon(TBarIcon::Right));
    auto* align = new QActionGroup(this);
    for (QAction* a : {Act_Left, Act_Center, Act_Right}) {
        a->setCheckable(true);
        align->addAction(a);
    }
    Act_Left->setChecked(true);
    Act_Rech = action("Act_Rech", Text(E::FindHint), Text(E::FindHint), &TFrm_Main::Nbt_RechClick,
                      BarIcon(TBarIcon::Find));
    Act_Replace = action("Act_Replace", Text(E::ReplaceHint), Text(E::ReplaceHint),
                         &TFrm_Main::Nbt_ReplaceClick, BarIcon(TBarIcon::Replace));
    Act_Surligner = action("Act_Surligner", Text(E::HighlightHint), Text(E::HighlightHint),
                           &TFrm_Main::Nbt_SurlignerClick, BarIcon(TBarIcon::Highlight));
    Act_Gomme = action("Act_Gomme", Text(E::EraserHint), Text(E::EraserHint),
                       &TFrm_Main::JvSpeedButton1Click, BarIcon(TBarIcon::Eraser));
    Act_Retrait = action("Act_Retrait", Text(E::RetraitHint), Text(E::RetraitHint),
                         &TFrm_Main::Nbt_RetraitClick, BarIcon(TBarIcon::Retrait));

    // The bar in its order: undo and redo are there already, the save button stays after
    // the highlighter's eraser.
    QAction* save = Tb_Rtf->actions().constLast();
    const auto button = [this, save](QAction* a, const char* name) {
        return NewBarButton(Tb_Rtf, a, QLatin1String(name), save);
    };
    Nbt_Bold = button(Act_Bold, "Nbt_Bold");
    Nbt_Italic = button(Act_Italic, "Nbt_Italic");
    Nbt_UnderLine = button(Act_UnderLine, "Nbt_UnderLine");
    Nbt_StrikeOut = button(Act_StrikeOut, "Nbt_StrikeOut");
    for (QToolButton* b : {Nbt_Italic, Nbt_UnderLine, Nbt_StrikeOut}) {
        QFont f = b->font();
        f.setItalic(b == Nbt_Italic);
        f.setUnderline(b == Nbt_UnderLine);
        f.setStrikeOut(b == Nbt_StrikeOut);
        b->setFont(f);
    }
    Nbt_Font = button(Act_Font, "Nbt_Font");
    Nbt_Bullet = button(Act_Bullet, "Nbt_Bullet");
    Tb_Rtf->insertSeparator(save);
    Nbt_Left = button(Act_Left, "Nbt_Left");
    Nbt_Center = button(Act_Center, "Nbt_Center");
    Nbt_Right = button(Act_Right, "Nbt_Right");
    Tb_Rtf->insertSeparator(save);
    Nbt_Rech = button(Act_Rech, "Nbt_Rech");
    Nbt_Replace = button(Act_Replace, "Nbt_Replace");
    Tb_Rtf->insertSeparator(save);
    Nbt_Surligner = button(Act_Surligner, "Nbt_Surligner");
    JvSpeedButton1 = button(Act_Gomme, "JvSpeedButton1");
    Tb_Rtf->insertSeparator(save);
    Nbt_Retrait = NewBarButton(Tb_Rtf, Act_Retrait, QStringLiteral("Nbt_Retrait"));

    // The font, colour and size fields follow on a second row, where they are in sight
    // whatever the window's width.
    Tb_RtfFont = new QToolBar(Pan_Text);
    Tb_RtfFont->setObjectName(QStringLiteral("Tb_RtfFont"));
    Tb_RtfFont->setMovable(false);
    Tb_RtfFont->setFloatable(false);
    if (auto* column = qobject_cast<QBoxLayout*>(Pan_Text->layout()))
        column->insertWidget(column->indexOf(Tb_Rtf) + 1, Tb_RtfFont);

    Chp_Font = new QFontComboBox(Tb_RtfFont);
    Chp_Font->setObjectName(QStringLiteral("Chp_Font"));
    Chp_Font->setMaximumWidth(200);
    SetHintLu(Chp_Font, Text(E::FontListHint));
    Tb_RtfFont->addWidget(Chp_Font);
    connect(Chp_Font, &QComboBox::activated, this, &TFrm_Main::Chp_FontCloseUp);
    Chp_Color = new TLuColorPicker(Tb_RtfFont);
    Chp_Color->setObjectName(QStringLiteral("Chp_Color"));
    Chp_Color->setFixedSize(48, 22);
    Chp_Color->SetSelectedColor(Qt::black);
    SetHintLu(Chp_Color, Text(E::ColorHint));
    Tb_RtfFont->addWidget(Chp_Color);
    Chp_Size = new QSpinBox(Tb_RtfFont);
    Chp_Size->setObjectName(QStringLiteral("Chp_Size"));
    Chp_Size->setRange(1, 1638);
    Chp_Size->setValue(9);
    // A size typed in applies once confirmed, not digit by digit.
    Chp_Size->setKeyboardTracking(false);
    Tb_RtfFont->addWidget(Chp_Size);
    connect(Chp_Size, &QSpinBox::valueChanged, this, &TFrm_Main::Chp_SizeChange);
    Chp_BGColor = new TLuColorPicker(Tb_RtfFont);
    Chp_BGColor->setObjectName(QStringLiteral("Chp_BGColor"));
    Chp_BGColor->setFixedSize(48, 22);
    Chp_BGColor->SetSelectedColor(Qt::yellow);
    SetHintLu(Chp_BGColor, Text(E::BGColorHint));
    Tb_RtfFont->addWidget(Chp_BGColor);
    Chp_Color->OnSelectColor = [this](TLuColorPicker*) { Chp_ColorSelectColor(); };
    for (TLuColorPicker* picker : {Chp_Color, Chp_BGColor})
        picker->OnCustomColorsNotWritten = [this](const QString& file) {
            WarnFileNotWritten(file);
        };

    // The ruler's hints.
    rruler1->SetArrowHints(Text(E::FirstArrowHint), Text(E::LeftArrowHint),
                           Text(E::RightArrowHint));
    rruler1->SetSshowSlidesHints(true);
    rruler1->SetBorderSides(RsdBottom);
    rruler1->SetBorderColor(QColor(105, 105, 105));
    SetHintLu(rruler1, Text(E::RulerHint));

    // The context menu and the keys, shared with the post-it.
    RtfEdit = new TRtfEditFunctions(Chp_Rtf, rruler1, this);
    RtfEdit->Gate = [this] { return Tag != 0; };
    RtfEdit->KeyDown = [this](QKeyEvent* event) { return Chp_RtfKeyDown(event); };
    Pop_RTf = RtfEdit->Pop_RTf;
    Frm_NoteFind = new TFrm_NoteFind(this, Chp_Rtf);
}

void TFrm_Main::RefreshFormatBar(const TEditorCaretState& s) {
    ShowPressed(Nbt_Bold, s.Bold);
    ShowPressed(Nbt_Italic, s.Italic);
    ShowPressed(Nbt_UnderLine, s.Underline);
    ShowPressed(Nbt_StrikeOut, s.StrikeOut);
    // Shown, never applied: only the user's own change of a control reaches the text.
    if (!Chp_Font->hasFocus() && Chp_Font->currentFont().family() != s.FontName) {
        const QSignalBlocker quiet(Chp_Font);
        Chp_Font->setCurrentFont(QFont(s.FontName));
    }
    if (!Chp_Color->hasFocus() && Chp_Color->SelectedColor() != s.Color)
        Chp_Color->SetColorSilently(s.Color);
    const int size = int(std::lround(s.FontSize));
    if (!Chp_Size->hasFocus() && size > 0 && Chp_Size->value() != size) {
        const QSignalBlocker quiet(Chp_Size);
        Chp_Size->setValue(size);
    }
    QAction* align = s.Align == TParaAlign::Right    ? Act_Right
                     : s.Align == TParaAlign::Center ? Act_Center
                                                     : Act_Left;
    if (!align->isChecked()) align->setChecked(true);
}

bool TFrm_Main::Chp_RtfKeyDown(QKeyEvent* event) {
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // The rich-edit control's own full-screen editor is never opened.
    if (key == Qt::Key_F2) return true;
    // Alt with a letter is for the menus, never typed (Ctrl+Alt stays: AltGr on Windows).
    if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !event->text().isEmpty() &&
        event->text().at(0).isPrint())
        return true;
    if (Tag == 0 || mods != Qt::ControlModifier || !Pan_Text->isVisible() ||
        CurrentNoteFile.isEmpty())
        return false;
    const TRtfCommand command = RtfCtrlKeyCommand(key);
    if (command == TRtfCommand::None) return false;
    // A key of a bar button goes through the button, which shows at once what it did.
    const auto button = [this](TRtfCommand c) -> QAction* {
        switch (c) {
        case TRtfCommand::Bold:
            return Act_Bold;
        case TRtfCommand::Italic:
            return Act_Italic;
        case TRtfCommand::Underline:
            return Act_UnderLine;
        case TRtfCommand::StrikeOut:
            return Act_StrikeOut;
        case TRtfCommand::RightIndentReset:
            return Act_Retrait;
        case TRtfCommand::Bullet:
            return Act_Bullet;
        default:
            return nullptr;
        }
    };
    if (QAction* a = button(command))
        a->trigger();
    else
        RtfEdit->Run(command);
    return true;
}

void TFrm_Main::Pop_RTfPopup(const QPoint& pos) {
    RtfEdit->Popup(pos);
}

// ---- character formats -------------------------------------------------------------------

void TFrm_Main::Nbt_BoldClick() {
    RtfEdit->Run(TRtfCommand::Bold);
}

void TFrm_Main::Nbt_ItalicClick() {
    RtfEdit->Run(TRtfCommand::Italic);
}

void TFrm_Main::Nbt_UnderLineClick() {
    RtfEdit->Run(TRtfCommand::Underline);
}

void TFrm_Main::Nbt_StrikeOutClick() {
    RtfEdit->Run(TRtfCommand::StrikeOut);
}

void TFrm_Main::Nbt_FontClick() {
    if (Tag == 0) return;
    QFont font = Chp_Rtf->currentCharFormat().font();
    if (!AskFont(this, font)) return;
    QTextCharFormat f;
    f.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
    Chp_Rtf->mergeCurrentCharFormat(f);
    Chp_Rtf->setFocus();
}

void TFrm_Main::Chp_FontCloseUp() {
    if (Tag == 0) return;
    SetFontFamily(Chp_Rtf, Chp_Font->currentFont().family());
}

void TFrm_Main::Chp_SizeChange() {
    if (Tag == 0) return;
    SetFontSize(Chp_Rtf, Chp_Size->value());
}

void TFrm_Main::Chp_ColorSelectColor() {
    if (Tag == 0) return;
    SetTextColor(Chp_Rtf, Chp_Color->SelectedColor());
}

// ---- paragraphs -------------------------------------------------------------------------

void TFrm_Main::Nbt_BulletClick() {
    RtfEdit->Run(TRtfCommand::Bullet);
}

void TFrm_Main::Nbt_LeftClick() {
    if (Tag == 0) return;
    SetAlignment(Chp_Rtf, Qt::AlignLeft);
}

void TFrm_Main::Nbt_CenterClick() {
    if (Tag == 0) return;
    SetAlignment(Chp_Rtf, Qt::AlignHCenter);
}

void TFrm_Main::Nbt_RightClick() {
    if (Tag == 0) return;
    SetAlignment(Chp_Rtf, Qt::AlignRight);
}

void TFrm_Main::Nbt_RetraitClick() {
    RtfEdit->Run(TRtfCommand::RightIndentReset);
}

// ---- highlighter, clipboard, find ---------------------------------------------------------

void TFrm_Main::Nbt_SurlignerClick() {
    if (Tag == 0) return;
    Highlight(Chp_Rtf, Chp_BGColor->SelectedColor());
}

void TFrm_Main::JvSpeedButton1Click() {
    if (Tag == 0) return;
    EraseHighlight(Chp_Rtf);
}

void TFrm_Main::Nbt_RechClick() {
    if (Tag == 0 || CurrentNoteFile.isEmpty()) return;
    Frm_NoteFind->Open(false);
}

void TFrm_Main::Nbt_ReplaceClick() {
    if (Tag == 0 || CurrentNoteFile.isEmpty()) return;
    Frm_NoteFind->Open(true);
}
