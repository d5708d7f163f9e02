/*
 * Declares two button subclasses that only change painting. Each can switch the style's focus
 * rectangle off and carries an integer F_Tag field.
 */
#pragma once
// Check box and radio button drawn without the dotted focus rectangle.
#include <QCheckBox>
#include <QRadioButton>

class TCheckBoxLu : public QCheckBox {
    Q_OBJECT
public:
    explicit TCheckBoxLu(QWidget* parent = nullptr);
    explicit TCheckBoxLu(const QString& text, QWidget* parent = nullptr);
    // True by default, so the focus rectangle stays hidden unless this is cleared.
    bool DisableFocusRect = true;
    int F_Tag = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TRadioButtonLu : public QRadioButton {
    Q_OBJECT
public:
    explicit TRadioButtonLu(QWidget* parent = nullptr);
    explicit TRadioButtonLu(const QString& text, QWidget* parent = nullptr);
    bool DisableFocusRect = true;
    int F_Tag = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
};
