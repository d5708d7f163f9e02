#pragma once
// The main window's pictures, drawn in code: the program's icon (window and tray), the
// buttons of the tree and of the editor's bar, and the splash picture.
#include <QIcon>
#include <QPixmap>

enum class TAppIcon {
    Program,   // a quill over a notebook
    RowFooter, // per-chapter counts
    Collapse,  // fold every chapter
    Expand,    // unfold every chapter
    Save,      // write the note now
    Export,    // save the note as...
    Undo,
    Redo,
    Minimize, // to the tray
    Exit,
};

QIcon AppIcon(TAppIcon which);

// 123 x 163: the picture of the splash window on white; white is where the window is not.
QPixmap SplashPicture();
