#pragma once

#include "platform/pendrix/dialogs/QtDialogPart.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QKeyEvent>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// A part of one of Qt's dialogs, for a test that drives the dialog. A part
// that is missing fails the test and cancels the dialog, so that the test
// runs to its end instead of waiting on a dialog nobody answers; callers
// return when they get none.
template <class W = QWidget>
W* partOrCancel(QDialog& dialog, QStringView name, qsizetype index = 0)
{
    const QList<QWidget*> parts = Pendrix::QtDialogPart::findAll(dialog, name);
    W* part = index < parts.size() ? qobject_cast<W*>(parts[index]) : nullptr;
    if (!part) {
        ADD_FAILURE() << "the dialog has no part " << name.toString().toStdString() << " #" << index;
        dialog.reject();
    }
    return part;
}

// Keys as the keyboard sends them to the focused field, character by character.
inline void typeInto(QWidget& field, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&field, &press);
    }
}

inline void pressKey(QWidget& target, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
}

// Lets events in until `done` holds or `milliseconds` have passed; whether
// it holds. Windows are shown, activated and framed by events that come in
// after the call that shows them.
inline bool waitUntil(const std::function<bool()>& done, int milliseconds = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// Cancels any colour dialog that opens while it lives, and notes that one
// did; it lives only as long as a key is being tried, so that it cannot
// close the colour dialog of a later test.
class ColorDialogCatcher {
public:
    ColorDialogCatcher()
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (auto* colors = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
                opened_ = true;
                colors->reject();
            }
        });
        poll_.start(10);
    }
    bool opened() const { return opened_; }

private:
    QTimer poll_;
    bool opened_ = false;
};
