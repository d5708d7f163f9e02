#pragma once
// The main window's keys of the settings file (section `Application` unless told) and the
// choice of the notebook opened at start-up.
#include "ChapterTable.h"
#include "Settings.h"

#include <QString>

namespace MainKeys {
using AppKeys::Application;
inline const QString ShowCmd = QStringLiteral("ShowCmd");
inline const QString SkinFile = QStringLiteral("SkinFile");
inline const QString ShowHint = QStringLiteral("ShowHint");
using AppKeys::Base;
using AppKeys::DefBase;
using AppKeys::DefNote;
inline const QString Geometry = QStringLiteral("Geometry");
inline const QString BkList = QStringLiteral("BkList");
inline const QString NBreChaps = QStringLiteral("NBreChaps");
} // namespace MainKeys

// The notebook to open and the note to show, as the settings leave them once the keys that
// can no longer be used are cleared (in the file too).
struct TStartupChoice {
    QString Base;    // notebook to open; empty when none
    QString DefBase; // default notebook
    QString DefNote; // "chapter\note.ext" of Base, kept only when it may be reopened
    bool ManualInstalled = false;
    bool SettingsWritten = true; // every settings change made here reached the file
};

// Reads `Base`, `DefBase` and `DefNote`; forgets a notebook that no longer exists and, when a
// password is defined, a protected one; the default notebook wins over the last one; keeps
// `DefNote` only when its file exists and is not protected. With nothing to reopen, the first
// notebook with an order file (unprotected when a password is defined) is chosen, or at the
// very first start the user manual is installed and chosen. Writes `Help` and `FirstInstall`.
TStartupChoice ChooseStartNotebook(bool passwordDefined);

// The note a `DefNote` value names: chapter, note and extension; empty when the value does
// not name a file directly inside a chapter folder.
TNoteKey ParseDefNote(const QString& value);
// "chapter\note.ext"
QString DefNoteValue(const TNoteKey& key);

// What the close request writes: `Base` and `DefNote`, unless the open notebook is protected
// while a password is defined. `DefNote` is empty when no note is focused or it is protected.
[[nodiscard]] bool WriteCloseSettings(const QString& currentNotebook, bool notebookProtected,
                                      bool passwordDefined, const TNoteKey& focused);

// Window state: the value 2 (minimised) of `ShowCmd` becomes 1, so that the window opens in its
// normal state.
[[nodiscard]] bool NormaliseShowCmd();
