#pragma once
// The library of saved clipboard histories: files "<name>.his" in the Datas folder.
#include <QString>
#include <QStringList>

QString HistoryFileName(const QString& name);
// Names (without extension) of the saved histories.
QStringList HistoryNames();
// A typed name with the characters no name may hold (and dots) removed, trimmed.
QString CleanHistoryName(const QString& typed);
// True when the name is not blank and no history of that name exists yet.
bool HistoryNameAvailable(const QString& name);
