// The look of the program: the skin read at start-up and the change of skin of the menu
// "Paramétrage", with the desk tools closed around it so that they open again in the new
// colours.
#include "App_Texts.h"
#include "Calc_Frm.h"
#include "Clip_Frm.h"
#include "Dialogs.h"
#include "LuToolBox.h"
#include "Main_Frm.h"
#include "OpenSkin_Frm.h"
#include "Postit_Frm.h"
#include "Skins.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>

namespace T = AppTexts;

void TFrm_Main::createSkinCommands() {
    dxBarButton1 = newAction(QStringLiteral("dxBarButton1"), QString::fromUtf16(T::ChangeSkin),
                             &TFrm_Main::dxBarButton1Click);
    // In the group of the backup folder, first.
    Dxb_Param->insertAction(Dxb_SaveDir, dxBarButton1);
}

void TFrm_Main::applySkinFile() {
    // The folder may not be creatable (shipped read-only): then nothing is listed.
    QDir().mkpath(ToolBox->SkinsDir);
    bool stored = false;
    ToolBox->SkinFile = StoredSkinFile(ToolBox->SkinsDir, &stored);
    QString sheet;
    const TSkinError error = ReadSkin(ToolBox->SkinFile, sheet);
    if (error == TSkinError::None) {
        qApp->setStyleSheet(sheet);
    } else {
        if (!qApp->styleSheet().isEmpty()) qApp->setStyleSheet(QString());
        // A default skin that was never installed is no fault of the user's.
        if (stored || error != TSkinError::Missing)
            MessageDlgLu(this, SkinErrorMessage(ToolBox->SkinFile, error), dkWarning, mbOK, mrOk);
    }
    Skn_MainAfterSkinForm();
}

bool TFrm_Main::ApplySkin(const QString& file) {
    QString sheet;
    const TSkinError error = ReadSkin(file, sheet);
    if (error != TSkinError::None) {
        MessageDlgLu(this, SkinErrorMessage(file, error), dkWarning, mbOK, mrOk);
        return false;
    }
    qApp->setStyleSheet(sheet);
    Skn_MainAfterSkinForm();
    return true;
}

void TFrm_Main::dxBarButton1Click() {
    if (Tag == 0) return;
    SaveCurrentNote();
    const bool calc = Frm_Calc && Frm_Calc->isVisible();
    const bool clip = Frm_Clip && Frm_Clip->isVisible();
    const bool postit = Frm_Postit && Frm_Postit->isVisible();
    if (calc) Frm_Calc->close();
    if (clip) Frm_Clip->close();
    if (postit) Frm_Postit->close();
    if (ChooseSkin(this)) ApplySkin(ToolBox->SkinFile);
    if (postit) Dxb_PostitClick();
    if (clip) Dxb_ClipClick();
    if (calc) Dxb_CalcClick();
}
