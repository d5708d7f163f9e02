// Keyboard access to the menu bars: Alt+letter on each menu, F10 to the first one.
#include "Main_Frm.h"
#include "MenuMnemonics.h"

#include <QAction>
#include <QMenuBar>
#include <QShortcut>

namespace {
// Alt+C, Alt+K and Alt+P open the clipboard history, the calculator and the post-it.
const QString ReservedAltLetters = QStringLiteral("CKP");
} // namespace

void TFrm_Main::applyMenuKeys() {
    QSet<QChar> used;
    for (QMenuBar* bar : {Main, Mnu_bk})
        for (QAction* item : bar->actions())
            // Menus only: the texts of plain items change with the window's state.
            if (item->menu()) item->setText(WithMnemonic(item->text(), used, ReservedAltLetters));
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setObjectName(QStringLiteral("Key_F10"));
    connect(f10, &QShortcut::activated, this, [this] {
        if (Tag == 0) return;
        for (QAction* item : Main->actions())
            if (item->isVisible() && item->isEnabled() && item->menu()) {
                Main->setActiveAction(item);
                return;
            }
    });
}
