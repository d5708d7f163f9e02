#pragma once
// Drives a real modal toolbox dialog from a test: Act runs on the dialog as soon as it
// shows; a dialog still open after a few seconds is closed and the test fails.
#include "MessageForm_Frm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

inline TMessageForm* OpenModalForm() {
    auto* form = qobject_cast<TMessageForm*>(QApplication::activeModalWidget());
    return form && form->isVisible() ? form : nullptr;
}

template <class Call>
auto WithModal(std::function<void(TMessageForm*)> act, Call call, int giveUpMs = 6000) {
    // The poll holds itself only weakly: it ends with this call.
    auto poll = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> weak = poll;
    QElapsedTimer clock;
    clock.start();
    *poll = [weak, act, clock, giveUpMs] {
        if (TMessageForm* form = OpenModalForm()) {
            if (act) act(form);
            // Still open long after: close it so the test ends.
            QPointer<TMessageForm> guard(form);
            QTimer::singleShot(giveUpMs, [guard] {
                if (guard && guard->isVisible()) {
                    ADD_FAILURE() << "dialog left open";
                    guard->done(mrNone);
                }
            });
            return;
        }
        if (clock.elapsed() < giveUpMs)
            QTimer::singleShot(5, [weak] {
                if (auto again = weak.lock()) (*again)();
            });
    };
    QTimer::singleShot(0, [weak] {
        if (auto first = weak.lock()) (*first)();
    });
    return call();
}

// The widget that receives the keyboard: the form's focus widget.
inline QWidget* KeyTarget(TMessageForm* form) {
    return form->focusWidget() ? form->focusWidget() : form;
}

inline QPushButton* Button(TMessageForm* form, const char* name) {
    return form->findChild<QPushButton*>(QString::fromLatin1(name));
}
