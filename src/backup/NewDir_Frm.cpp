#include "NewDir_Frm.h"

#include "BackupUi_Texts.h"
#include "DialogResponder.h"
#include "LuThreadTimer.h"
#include "NameRules.h"
#include "OkDialogRun.h"
#include "PathUtils.h"
#include "TextUtils.h"
#include "WindowUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace T = BackupUiTexts;

namespace {
constexpr int OkInterval = 50;
constexpr QChar ZeroWidthSpace(0x200B);

QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}
} // namespace

TFrm_NewDir::TFrm_NewDir(QWidget* owner, const QString& parent)
    : QDialog(owner), parent_(IncludeBackslash(ExtractDir(IncludeBackslash(parent)))) {
    setObjectName(QStringLiteral("TFrm_NewDir"));
    setWindowTitle(Text(T::NewDirCaption));
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(Text(T::NewDirIn), this));
    // A deep folder breaks over several lines, after its separators, rather than widening
    // the dialog past the screen.
    Lab_Parent = new QLabel(QDir::toNativeSeparators(parent_).replace(
                                QDir::separator(), QString(QDir::separator()) + ZeroWidthSpace),
                            this);
    Lab_Parent->setObjectName(QStringLiteral("Lab_Parent"));
    Lab_Parent->setWordWrap(true);
    column->addWidget(Lab_Parent);
    Chp_Dir = AddNameField(this, column, QStringLiteral("Chp_Dir"), Text(T::NewDirName),
                           [this] { Nbt_OkClick(); });
    Chp_Dir->setContextMenuPolicy(Qt::NoContextMenu);

    AddOkCancelRow(this, column, Nbt_Ok, Button2);
    connect(Nbt_Ok, &QPushButton::clicked, this, &TFrm_NewDir::Nbt_OkClick);

    Tmr_Ok = NewOkTimer(this, OkInterval, [this] { Tmr_OkTimer(); });
    Tmr_OkTimer();
}

TFrm_NewDir::~TFrm_NewDir() {
    Tmr_Ok->SetEnabled(false);
}

QString TFrm_NewDir::NewFolder() const {
    return parent_ + TrimLu(Chp_Dir->text()) + u'/';
}

void TFrm_NewDir::Tmr_OkTimer() {
    const QString name = TrimLu(Chp_Dir->text());
    Nbt_Ok->setEnabled(!name.isEmpty() && !QFileInfo(parent_ + name).isDir());
}

bool TFrm_NewDir::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Chp_Dir && RefusedNameKey(event)) return true;
    return QDialog::eventFilter(watched, event);
}

void TFrm_NewDir::Nbt_OkClick() {
    // A pasted name may hold what typing refuses.
    Chp_Dir->setText(StripChars(Chp_Dir->text(), StoreForbiddenChars()));
    Tmr_OkTimer();
    if (Nbt_Ok->isEnabled()) accept();
}

void TFrm_NewDir::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Tmr_Ok->SetEnabled(true);
    FocusLater(Chp_Dir, 10);
}

bool AskNewFolder(QWidget* owner, const QString& parent, QString& folder) {
    TFrm_NewDir dialog(owner, parent);
    const bool accepted = RunOkDialog(
        dialog, owner, dialog.ParentFolder(), {dialog.Nbt_Ok->text(), dialog.Button2->text()},
        [&dialog] {
            const TDlgAnswer answer = TDialogResponder::Instance().Last().Answer;
            if (answer.Kind == TAnswerKind::Text) dialog.Chp_Dir->setText(answer.Text);
            if (!AnswerConfirms(answer, dialog.Nbt_Ok->text(), dialog.Button2->text()))
                return false;
            dialog.Nbt_OkClick();
            return dialog.result() == QDialog::Accepted;
        },
        [&dialog] { return dialog.NewFolder(); });
    if (accepted) folder = dialog.NewFolder();
    return accepted;
}
