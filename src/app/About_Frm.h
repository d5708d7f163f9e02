#pragma once
// The About box: the program's name, version, the system it runs on and the publisher's
// links.
//
// Scripted (DialogResponder.h), it is recorded as "TFrm_About"; its text is the version line
// then the system line. Any answer closes it.
#include <QDialog>

class QLabel;
class QPushButton;

// The program's name drawn in outline with a shadow and a horizontal gradient.
class TArtLabel : public QWidget {
    Q_OBJECT
public:
    TArtLabel(const QString& text, const QColor& theme, QWidget* parent);
    QString text() const { return text_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor outline_;
    QColor shadow_;
    QList<QColor> gradient_;
};

class TFrm_About : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_About(QWidget* owner);

    TArtLabel* ArtLabel1 = nullptr;
    QLabel* Lab_1 = nullptr;
    QLabel* Lab_Ver = nullptr;
    QLabel* Lab_Win = nullptr;
    QLabel* Lab_Send = nullptr;
    QLabel* Lab_Sup = nullptr;
    QLabel* Lab_Site = nullptr;
    QLabel* Lab_Forum = nullptr;
    QLabel* Lab_Download = nullptr;
    QPushButton* Nbt_Ok = nullptr;

    // A new mail to the support address, about this version.
    void Lab_SendClick();
};

// Shows the About box modally, then brings Owner to the front.
void ShowAbout(QWidget* owner);
