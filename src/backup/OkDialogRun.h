#pragma once
// What the backup dialogs with "Ok" and "Abandonner" share: the timer that enables Ok, and
// showing the dialog modally or answering it from the script.
#include <QStringList>
#include <functional>

class QDialog;
class QObject;
class QWidget;
class TLuThreadTimer;

// A timer named "Tmr_Ok" that calls Tick every Interval milliseconds once enabled.
TLuThreadTimer* NewOkTimer(QObject* owner, int interval, std::function<void()> tick);

// Shows Dialog over Owner modally, or, while a script runs, records it (its object name as
// kind, its title, Text and Buttons) and takes Scripted's answer; TextResult is what the
// record keeps as text result. Afterwards the owner comes to the front. True when confirmed.
bool RunOkDialog(QDialog& dialog, QWidget* owner, const QString& text, const QStringList& buttons,
                 const std::function<bool()>& scripted, const std::function<QString()>& textResult);
