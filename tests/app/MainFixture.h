#pragma once
// A main window started on a small base in a temporary program folder, its dialogs answered
// by the scripted responder.
#include "AppBase.h"
#include "DialogResponder.h"
#include "Main_Frm.h"

#include <gtest/gtest.h>
#include <memory>

class MainFixture : public ::testing::Test {
protected:
    TestHome home;
    TScriptedDialogs dialogs;
    std::unique_ptr<TFrm_Main> main;

    void SetUp() override;
    void TearDown() override;

    // Creates and shows the window and waits for the end of its start-up.
    TFrm_Main* start();
    // Closes it as the user would (the close request runs) and frees it.
    void closeMain();

    // Focuses a row of the tree as a click would: a note, or a chapter row (empty Page).
    void selectNote(const QString& chapter, const QString& page = QString());
    // Focuses a notebook of the list.
    void selectNotebook(const QString& name);
    // Types at the end of the note shown.
    void type(const QString& text);
    QString editorText() const;
    // The dialogs met since the last call, by kind ("DLGMESS", "TFrm_CtrlMdp", ...).
    QStringList dialogsShown();
    // The notebook "Alpha" with the notes A/Un and A/Deux, opened at the next start.
    void makeTwoNoteAlpha();
};
