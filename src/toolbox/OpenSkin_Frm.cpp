/*
 * Builds the skin chooser: the skin files of the skins folder are listed beside a box of sample
 * controls, and the selected skin's style sheet is set on the dialog itself so that the samples
 * show it. The constructor fills the list and selects the current skin or the first one;
 * Lbx_SkinChange then previews it and enables Ok. ChooseSkin first offers the dialog to the
 * TDialogResponder. A scripted answer drives SelectSkin and Nbt_OKClick without showing anything;
 * otherwise the dialog runs modally. Either way, an accepted skin is read once more before it is
 * stored.
 */
#include "OpenSkin_Frm.h"

#include "DialogResponder.h"
#include "DialogTypes.h"
#include "Dialogs.h"
#include "LuToolBox.h"
#include "MessageForm_Frm.h"
#include "Skins.h"
#include "ToolboxUi_Texts.h"
#include "WindowUtils.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace T = ToolboxUiTexts;

namespace {
QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

// A few controls of each kind, so that the preview shows what the skin does to them.
QGroupBox* NewPreview(QWidget* parent) {
    // The box is parented to the dialog, so the style sheet that Lbx_SkinChange sets on the dialog
    // reaches these samples too.
    auto* box = new QGroupBox(Text(T::SkinPreview), parent);
    box->setObjectName(QStringLiteral("Pan_Preview"));
    auto* column = new QVBoxLayout(box);
    column->addWidget(new QLabel(Text(T::SkinSampleLabel), box));
    auto* field = new QLineEdit(Text(T::SkinSampleField), box);
    field->setReadOnly(true);
    column->addWidget(field);
    column->addWidget(new QCheckBox(Text(T::SkinSampleCheck), box));
    auto* button = new QPushButton(Text(T::SkinSampleButton), box);
    button->setAutoDefault(false);
    column->addWidget(button);
    column->addStretch(1);
    return box;
}
} // namespace

TDlgOpenSkin::TDlgOpenSkin(QWidget* owner, const QString& skinsDir, const QString& current)
    : QDialog(owner), skinsDir_(skinsDir) {
    setObjectName(QStringLiteral("TDlgOpenSkin"));
    setWindowTitle(Text(T::SkinCaption));
    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout();
    Lbx_Skin = new QListWidget(this);
    Lbx_Skin->setObjectName(QStringLiteral("Lbx_Skin"));
    Lbx_Skin->setMinimumSize(200, 200);
    row->addWidget(Lbx_Skin, 1);
    row->addWidget(NewPreview(this), 1);
    column->addLayout(row, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    Nbt_OK = new QPushButton(Text(T::SkinOk), this);
    Nbt_OK->setObjectName(QStringLiteral("Nbt_OK"));
    Nbt_Cancel = new QPushButton(Text(T::SkinCancel), this);
    Nbt_Cancel->setObjectName(QStringLiteral("Nbt_Cancel"));
    buttons->addWidget(Nbt_OK);
    buttons->addWidget(Nbt_Cancel);
    column->addLayout(buttons);
    connect(Nbt_OK, &QPushButton::clicked, this, &TDlgOpenSkin::Nbt_OKClick);
    connect(Nbt_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The lambda drops the row number; Lbx_SkinChange reads the current item itself.
    connect(Lbx_Skin, &QListWidget::currentRowChanged, this, [this] { Lbx_SkinChange(); });
    connect(Lbx_Skin, &QListWidget::itemDoubleClicked, this, [this] { Nbt_OKClick(); });

    // A folder that cannot be created simply lists nothing.
    QDir().mkpath(skinsDir_);
    for (const QString& path : ListSkins(skinsDir_)) {
        // The item shows only the file name, while the full path sits under Qt::UserRole.
        // SelectSkin matches the name and SelectedSkin returns the path.
        auto* item = new QListWidgetItem(QFileInfo(path).fileName(), Lbx_Skin);
        item->setData(Qt::UserRole, path);
    }
    const QFileInfo currentFile(current);
    // Current counts only when it is an existing file whose name is listed, and it is matched by
    // name alone. A current skin in another folder with a listed name selects the listed file.
    // Otherwise the first row is selected when there is one.
    if (!(currentFile.isFile() && SelectSkin(currentFile.fileName())) && Lbx_Skin->count() > 0)
        Lbx_Skin->setCurrentRow(0);
    // This runs even when the row change above already ran it: with an empty list no signal fires,
    // and this call is what disables Ok.
    Lbx_SkinChange();
    resize(480, 320);
}

QString TDlgOpenSkin::SelectedSkin() const {
    const QListWidgetItem* item = Lbx_Skin->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

bool TDlgOpenSkin::SelectSkin(const QString& name) {
    // A fixed-string match compares the whole text without regard to case, and the first of equal
    // names wins.
    const QList<QListWidgetItem*> found = Lbx_Skin->findItems(name, Qt::MatchFixedString);
    if (found.isEmpty()) return false;
    Lbx_Skin->setCurrentItem(found.first());
    return true;
}

void TDlgOpenSkin::Lbx_SkinChange() {
    const QString path = SelectedSkin();
    Nbt_OK->setEnabled(!path.isEmpty());
    QString sheet;
    // An unusable file leaves the previous look.
    if (!path.isEmpty() && ReadSkin(path, sheet) == TSkinError::None) setStyleSheet(sheet);
}

void TDlgOpenSkin::Nbt_OKClick() {
    // Ok does nothing without a selection, so a double click or a scripted confirm on an empty
    // list leaves the result Rejected.
    if (!SelectedSkin().isEmpty()) accept();
}

bool ChooseSkin(QWidget* owner, const QString& skinsDir, QString& skinFile) {
    TDlgOpenSkin dialog(owner, skinsDir, skinFile);
    TDialogResponder& responder = TDialogResponder::Instance();
    TShownDialog shown;
    shown.Kind = dialog.objectName();
    shown.Title = dialog.windowTitle();
    QStringList names;
    for (int i = 0; i < dialog.Lbx_Skin->count(); ++i)
        names << dialog.Lbx_Skin->item(i)->text();
    shown.Text = names.join(u'\n');
    shown.Buttons = {dialog.Nbt_OK->text(), dialog.Nbt_Cancel->text()};
    shown.DefaultResult = mrOk;
    bool accepted = false;
    if (const std::optional<TDlgAnswer> answer = responder.Intercept(shown)) {
        // A Text answer counts only when it names a listed file; answers of any other kind go
        // straight to AnswerConfirms.
        const bool known = answer->Kind != TAnswerKind::Text || dialog.SelectSkin(answer->Text);
        if (!known) responder.Complain(QStringLiteral("no skin \"%1\"").arg(answer->Text));
        if (known && AnswerConfirms(*answer, dialog.Nbt_OK->text(), dialog.Nbt_Cancel->text()))
            dialog.Nbt_OKClick();
        // The dialog was never executed, so its result is Accepted only if Nbt_OKClick called
        // accept().
        accepted = dialog.result() == QDialog::Accepted;
        // The responder gets the outcome together with the selected path, which is empty when the
        // list is empty.
        responder.SetResult(accepted ? mrOk : mrCancel, dialog.SelectedSkin());
    } else {
        PlaceDialog(&dialog, owner, 0, 0);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (accepted) {
        // A skin that cannot be applied is never stored: the next start would refuse it again.
        QString sheet;
        // Ok never checked that the file reads, because a failed preview is silent. This read is
        // the one that refuses an unusable skin.
        const TSkinError error = ReadSkin(dialog.SelectedSkin(), sheet);
        if (error != TSkinError::None) {
            MessageDlgLu(owner, SkinErrorMessage(dialog.SelectedSkin(), error), dkWarning, mbOK,
                         mrOk);
            accepted = false;
        } else {
            // SkinFile changes even when the settings write then fails; that failure is only
            // reported.
            skinFile = dialog.SelectedSkin();
            CheckSettingsWritten(owner, StoreSkinFile(skinFile));
        }
    }
    if (owner) BringToFrontByHandle(owner);
    return accepted;
}

bool ChooseSkin(QWidget* owner) {
    TLuToolBox* toolBox = TLuToolBox::Instance();
    // Without a toolbox instance no dialog is shown and the result is false. Otherwise the
    // toolbox's SkinFile is updated in place through the reference.
    return toolBox && ChooseSkin(owner, toolBox->SkinsDir, toolBox->SkinFile);
}
