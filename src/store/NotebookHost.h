#pragma once
// What the notebook management dialog asks of the window that owns the notebook list and
// the open notebook (the main window). The dialog does the file work through the store's
// operations; the host keeps its list, its open notebook and its shown note in step.
#include "MdpDecisionDlg.h"
#include "NotebookOps.h"

#include <QString>

class TNotebookHost {
public:
    virtual ~TNotebookHost() = default;
    virtual QString OpenNotebookName() const = 0;
    virtual bool PasswordDefined() const = 0;
    // Whether a guarded action may run: the host asks what its password and scope require
    // (MdpGuard); a granted duration becomes the host's scope.
    virtual bool Authorise(TMdpAction action, const TMdpContext& context, const TMdpAsk& ask) = 0;
    // The scope after the protection of a notebook was switched (TMdpScope).
    virtual void NotebookProtectionSwitched(bool on, bool isOpen) = 0;
    // Before the open notebook's folder changes: the shown note is written back. False when
    // it could not be written: nothing may change then.
    virtual bool ReleaseOpenNotebook() = 0;
    // The base changed: the host's list is rebuilt, focusing Focus (blank: the focused one).
    virtual void NotebookListChanged(const QString& focus) = 0;
    // The open notebook now has Renamed's name and folder.
    virtual void OpenNotebookRenamed(const TNotebookResult& renamed) = 0;
    // A notebook left the base; Next is the notebook to show (empty: none).
    virtual void NotebookRemoved(const QString& next) = 0;
    // The open notebook's files changed form: it is opened again and its note shown again.
    virtual void ReopenNotebook() = 0;
};
