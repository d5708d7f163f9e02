#pragma once
// What the backup dialogs with "Ok" and "Abandonner" share: their button row and name field,
// the timer that enables Ok, and showing the dialog modally or answering it from the script.
#include <QStringList>
#include <functional>
#include <initializer_list>

class QBoxLayout;
class QDialog;
class QEvent;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QString;
class QObject;
class QWidget;
class TLuThreadTimer;

// The row of Ok (Nbt_Ok, showing OkCaption) and "Abandonner" (Button2, which cancels the
// dialog) at the right of the bottom of Column; neither is a default button, so that Enter
// stays with the dialog's field. Returns the row, for a button to put at its left.
QHBoxLayout* AddOkCancelRow(QDialog* dialog, QBoxLayout* column, QPushButton*& ok,
                            QPushButton*& cancel, const QString& okCaption = QString());

// For a dialog without a name field (a list to choose from): Enter gives Ok, or the button
// that has the focus, as in any dialog; Others are the row's other buttons.
void EnterGivesOk(QPushButton* ok, std::initializer_list<QPushButton*> others);

// A name field named Name under its Caption label, added to Column; the dialog filters its
// keys (RefusedNameKey) and Enter runs OnEnter.
QLineEdit* AddNameField(QDialog* dialog, QBoxLayout* column, const QString& name,
                        const QString& caption, const std::function<void()>& onEnter);
// True when Event is a key that types a character refused in names (the store's forbidden
// set and the dot).
bool RefusedNameKey(QEvent* event);

// A timer named "Tmr_Ok" that calls Tick every Interval milliseconds once enabled.
TLuThreadTimer* NewOkTimer(QObject* owner, int interval, std::function<void()> tick);

// Shows Dialog over Owner modally, or, while a script runs, records it (its object name as
// kind, its title, Text and Buttons) and takes Scripted's answer; TextResult is what the
// record keeps as text result. Afterwards the owner comes to the front. True when confirmed.
bool RunOkDialog(QDialog& dialog, QWidget* owner, const QString& text, const QStringList& buttons,
                 const std::function<bool()>& scripted, const std::function<QString()>& textResult);
