#pragma once
// The toolbox's variables that its dialogs and window functions share. They hold their
// initial values until the toolbox (TLuToolBox) is created, which sets them again.
#include "MessageForm_Frm.h"

#include <QFont>
#include <QPointer>
#include <QString>

struct TToolboxVars {
    // Font of every dialog's message ("Arial", 10 points).
    QFont DialogFont;
    // The whole dialog window uses DialogFont (else the system's message font).
    bool UseDialogFont = true;
    // Alignment of the next dialog's message; every dialog puts it back to centred.
    Qt::Alignment DlgTextAlignment = Qt::AlignHCenter;
    // The user asked to abandon the running work (Escape, or "Abandonner" of a progress
    // window).
    bool AbortRequested = false;
    // The progress window the running work updates.
    QPointer<TMessageForm> CurrentGauge;
    // Text shown for a point without hint; ProgramName() while empty.
    QString DefaultHint;
    int DefaultHelpContext = 1000;

    TToolboxVars();
    // Back to the initial values.
    void Reset();
};

TToolboxVars& ToolboxVars();
