/*
 * Builds the widgets the two password dialogs share: a masked fixed-width entry, and a row holding
 * the mask check box with Ok and cancel buttons. Every widget gets an object name and a parent.
 */
#include "PasswordWidgets.h"

#include "ProtectionUi_Texts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

QLineEdit* NewPasswordEntry(QWidget* parent, const QString& name) {
    auto* entry = new QLineEdit(parent);
    entry->setObjectName(name);
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    // Follows the parent's size. pointSizeF() is -1 when a font is sized in pixels, and that case
    // falls back to 10 points.
    courier.setPointSizeF(parent->font().pointSizeF() > 0 ? parent->font().pointSizeF() : 10);
    entry->setFont(courier);
    // The mask character is set through the style sheet, and the echo mode below actually hides
    // the text.
    entry->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    entry->setEchoMode(QLineEdit::Password);
    return entry;
}

TPasswordButtons NewPasswordButtons(QWidget* parent, const QString& maskCaption) {
    TPasswordButtons b;
    // The layout has no parent; it is owned only once the caller adds it to a layout of its own.
    b.Row = new QHBoxLayout;
    b.Mask = new QCheckBox(maskCaption, parent);
    b.Mask->setObjectName(QStringLiteral("Chp_Mask"));
    // Starts checked, matching the Password echo mode the entries are created with.
    b.Mask->setChecked(true);
    b.Ok = new QPushButton(QString::fromUtf16(ProtectionUiTexts::Ok), parent);
    b.Ok->setObjectName(QStringLiteral("Nbt_Ok"));
    b.Cancel = new QPushButton(QString::fromUtf16(ProtectionUiTexts::Abandon), parent);
    b.Cancel->setObjectName(QStringLiteral("Button2"));
    // Enter belongs to the entries: it must never reach a button by default.
    b.Ok->setAutoDefault(false);
    b.Cancel->setAutoDefault(false);
    b.Row->addWidget(b.Mask);
    b.Row->addStretch(1);
    b.Row->addWidget(b.Ok);
    b.Row->addWidget(b.Cancel);
    return b;
}
