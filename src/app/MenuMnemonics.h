#pragma once
// Keyboard access to the menus of the menu bars: each title gets an Alt+letter of its own.
#include <QSet>
#include <QString>

// Title with "&" before the letter Alt will open it with: the first letter of a word that is
// neither in Used nor in Reserved, else any such letter of the title (letters a to z, case
// ignored); the letter is added to Used. A title that already has one is kept and its letter
// added to Used; one without a free letter is returned as it is. "&&" stands for "&".
QString WithMnemonic(const QString& title, QSet<QChar>& used, const QString& reserved);
