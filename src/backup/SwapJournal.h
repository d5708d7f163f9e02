#pragma once
// The renames that put staged files and folders in place of live ones, each remembered so
// that a failure half-way can put every live path back as it was. Renames stay within one
// file system, so none of them needs free space or copies a byte.
#include <QList>
#include <QString>

class TSwapJournal {
public:
    // Puts Staged at Live. An existing Live is exchanged with Staged in one step where the
    // system can (its previous content then sits at Staged), otherwise renamed to Aside
    // first. Occupied says whether something sat at Live when last looked at (a wrong guess
    // costs one more try, never a file). Previous receives where the previous content went
    // (empty when Live was free).
    bool PutInPlace(const QString& staged, const QString& live, const QString& aside, bool occupied,
                    QString& previous, QString& error);
    // Creates the folder Live (its parent exists).
    bool MakeDir(const QString& live, QString& error);
    // Reverts every step, the last first; false when one could not be reverted (Error names
    // it, and the steps before it are left as they are).
    bool Undo(QString& error);

private:
    enum class TKind { Moved, Exchanged, MadeDir };
    struct TStep {
        TKind Kind;
        QString From;
        QString To;
    };
    QList<TStep> steps_;

    bool PutInPlaceByRenames(const QString& staged, const QString& live, const QString& aside,
                             QString& previous, QString& error);
};
