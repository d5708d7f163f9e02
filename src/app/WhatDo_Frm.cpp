#include "WhatDo_Frm.h"

#include "App_Texts.h"
#include "DialogResponder.h"
#include "DialogTypes.h"
#include "MessageForm_Frm.h"
#include "PathUtils.h"
#include "TextUtils.h"
#include "WindowUtils.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace T = AppTexts;

namespace {
// The single-file form is this much lower than the full one.
constexpr int SingleFileShrink = 32;

QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}
} // namespace

TFrm_WhatDo::TFrm_WhatDo(QWidget* owner, const QString& path, bool singleFile,
                         const QString& caption)
    : QDialog(owner) {
    setObjectName(QStringLiteral("TFrm_WhatDo"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowTitle(IsBlank(caption) ? Text(T::WhatDoCaption) : caption);
    SetHintLu(this, windowTitle());

    auto* column = new QVBoxLayout(this);
    const QFileInfo info(path);
    Lab_Mess = new QLabel(
        FormatParams(Text(T::WhatDoMessage),
                     QVariantList{info.fileName(),
                                  QDir::toNativeSeparators(IncludeBackslash(info.absolutePath()))}),
        this);
    Lab_Mess->setObjectName(QStringLiteral("Lab_Mess"));
    Lab_Mess->setAlignment(Qt::AlignHCenter);
    column->addWidget(Lab_Mess);
    auto* question = new QLabel(Text(T::WhatDoQuestion), this);
    question->setAlignment(Qt::AlignHCenter);
    column->addWidget(question);

    const auto button = [this](const char* name, const char16_t* caption, const char16_t* hint,
                               int code) {
        auto* b = new QPushButton(Text(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        SetHintLu(b, Text(hint));
        connect(b, &QPushButton::clicked, this, [this, code] { choose(code); });
        return b;
    };
    Nbt_Rename = button("Nbt_Rename", T::WhatDoRename, T::WhatDoRenameHint, ccCopy);
    Nbt_Replace = button("Nbt_Replace", T::WhatDoReplace, T::WhatDoReplaceHint, ccReplace);
    Nbt_Sauter = button("Nbt_Sauter", T::WhatDoSkip, T::WhatDoSkipHint, ccSkip);
    Nbt_Cancel = button("Nbt_Cancel", T::WhatDoCancel, T::WhatDoCancelHint, ccAbandon);
    auto* grid = new QGridLayout();
    grid->addWidget(Nbt_Rename, 0, 0);
    grid->addWidget(Nbt_Replace, 0, 1);
    grid->addWidget(Nbt_Sauter, 1, 0);
    grid->addWidget(Nbt_Cancel, 1, 1);
    column->addLayout(grid);
    Chp_Tous = new QCheckBox(Text(T::WhatDoAll), this);
    Chp_Tous->setObjectName(QStringLiteral("Chp_Tous"));
    SetHintLu(Chp_Tous, Text(T::WhatDoAllHint));
    column->addWidget(Chp_Tous);
    // Ticking takes the focus off the buttons, so that Enter does not choose by accident.
    connect(Chp_Tous, &QCheckBox::toggled, this, [this] {
        Chp_Tous->setFocus();
        RedrawWindowLu(this);
    });

    const QSize full = sizeHint();
    if (singleFile) {
        Chp_Tous->hide();
        Nbt_Sauter->hide();
        grid->removeWidget(Nbt_Cancel);
        grid->addWidget(Nbt_Cancel, 0, 2);
        setFixedSize(sizeHint().width(), full.height() - SingleFileShrink);
    } else {
        setFixedSize(full);
    }
}

QPushButton* TFrm_WhatDo::ButtonOfChoice(int choice) const {
    switch (choice % ccAllFollowing) {
    case ccSkip:
        return Nbt_Sauter->isHidden() ? Nbt_Rename : Nbt_Sauter;
    case ccReplace:
        return Nbt_Replace;
    default:
        return Nbt_Rename;
    }
}

void TFrm_WhatDo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QPushButton* button = ButtonOfChoice(Previous);
    button->setFocus(Qt::OtherFocusReason);
    FocusLater(button, 10);
}

void TFrm_WhatDo::choose(int code) {
    code_ = code;
    if (code == ccAbandon)
        reject();
    else
        accept();
}

namespace {
// The code a scripted answer chooses; 0 abandons.
int ScriptedCode(const TFrm_WhatDo& dialog, const TDlgAnswer& answer, int previous) {
    TDialogResponder& responder = TDialogResponder::Instance();
    switch (answer.Kind) {
    case TAnswerKind::Default: {
        QPushButton* b = dialog.ButtonOfChoice(previous);
        return b == dialog.Nbt_Sauter ? ccSkip : b == dialog.Nbt_Replace ? ccReplace : ccCopy;
    }
    case TAnswerKind::Click:
        for (auto [b, code] : {std::pair{dialog.Nbt_Rename, int(ccCopy)},
                               std::pair{dialog.Nbt_Replace, int(ccReplace)},
                               std::pair{dialog.Nbt_Sauter, int(ccSkip)},
                               std::pair{dialog.Nbt_Cancel, int(ccAbandon)}})
            if (!b->isHidden() && b->text() == answer.Text) return code;
        responder.Complain(QStringLiteral("no button \"%1\"").arg(answer.Text));
        return ccAbandon;
    case TAnswerKind::Result: {
        const int code = answer.Value % ccAllFollowing;
        const bool all = answer.Value >= ccAllFollowing;
        if (code >= ccSkip && code <= ccCopy && answer.Value < 2 * ccAllFollowing &&
            !(code == ccSkip && dialog.Nbt_Sauter->isHidden()) &&
            !(all && dialog.Chp_Tous->isHidden()))
            return answer.Value;
        if (answer.Value != ccAbandon)
            responder.Complain(QStringLiteral("no choice %1").arg(answer.Value));
        return ccAbandon;
    }
    case TAnswerKind::Escape:
    case TAnswerKind::Close:
        return ccAbandon;
    case TAnswerKind::Text:
        responder.Complain(QStringLiteral("no text field"));
        return ccAbandon;
    }
    return ccAbandon;
}
} // namespace

bool AskFileConflict(QWidget* owner, const QString& path, int& choice, bool singleFile,
                     const QString& caption) {
    TFrm_WhatDo dialog(owner, path, singleFile, caption);
    TDialogResponder& responder = TDialogResponder::Instance();
    TShownDialog shown;
    shown.Kind = dialog.objectName();
    shown.Title = dialog.windowTitle();
    shown.Text = dialog.Lab_Mess->text();
    for (QPushButton* b :
         {dialog.Nbt_Rename, dialog.Nbt_Replace, dialog.Nbt_Sauter, dialog.Nbt_Cancel})
        if (!b->isHidden()) shown.Buttons << b->text();
    shown.DefaultResult = mrOk;
    const int previous = choice;
    dialog.Previous = previous;
    if (const auto answer = responder.Intercept(shown)) {
        choice = ScriptedCode(dialog, *answer, previous);
        responder.SetResult(choice);
        return choice != ccAbandon;
    }
    PlaceDialog(&dialog, owner, 0, 0);
    SetTopMost(&dialog, true);
    const bool chosen = dialog.exec() == QDialog::Accepted && dialog.Code() != ccAbandon;
    choice = chosen ? dialog.Code() + (dialog.Chp_Tous->isChecked() ? ccAllFollowing : 0) : 0;
    if (owner) BringToFrontByHandle(owner);
    return chosen;
}
