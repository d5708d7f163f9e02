#pragma once
// Modeless windows that stay on screen while the caller works: the progress window and
// the work message. While one lives its owner takes no input (DisableKeepChildren); the
// matching Close function gives the owner back. Between steps the caller calls
// GaugeProgress and lets events run, so that the window repaints and Escape or the
// "Abandonner" button are seen.
#include <QString>

class QWidget;
class TMessageForm;

// Shows a progress window over Owner and returns it (none without an owner). Escapable: the
// user may abandon with Escape or the "Abandonner" button. Caption blank: the title says
// how to abandon, or is the program name.
TMessageForm* ShowGauge(QWidget* owner, const QString& text, bool escapable,
                        const QString& caption = QString(), int left = 0, int top = 0);
// Moves the bar to Percent (clamped to 0...100). On an escapable window, when AskNow, or
// Escape is held down, or the user asked to abandon, asks "Abandonner le travail en
// cours ?" (default No): false when the user abandons. False as well for anything but a
// progress window.
bool GaugeProgress(QWidget* owner, TMessageForm* gauge, int percent, bool askNow = false);
// Destroys the progress window (a stale pointer is tolerated) and gives the owner back.
void CloseGauge(QWidget* owner, TMessageForm* gauge);

// Shows a notice without buttons that work is in progress (none without an owner).
TMessageForm* ShowWorkMessage(QWidget* owner, const QString& text,
                              const QString& caption = QString(), int left = 0, int top = 0,
                              bool bold = false);
void CloseWorkMessage(QWidget* owner, TMessageForm* form);
