// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MessageBox.h"
#include "TitleBar.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <vector>

// Answers every message box that the application shows, as soon as it is shown, by clicking its
// OK button (or closing it when it has none), and records what each showed.
class DialogWatcher : public QObject {
public:
    struct Shown {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        int buttons;
        bool hasOk;
        Qt::TextFormat format;
        int width;
        QFont font;
        qint64 okIcon; // the cache key of the OK button's icon, 0 for none
        bool ownTitleBar;
        bool fixedSize;
    };

    DialogWatcher() { QApplication::instance()->installEventFilter(this); }
    ~DialogWatcher() override { QApplication::instance()->removeEventFilter(this); }

    std::vector<Shown> shown;
    // Called while each box is open, before it is answered.
    std::function<void()> whileOpen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<MessageBox*>(watched);
        if (box && event->type() == QEvent::Show) {
            // Answered from the box's own event loop, once it runs.
            QMetaObject::invokeMethod(
                this, [this, guarded = QPointer<MessageBox>(box)] { answer(guarded); },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void answer(MessageBox* box)
    {
        if (!box || !box->isVisible())
            return;
        if (whileOpen)
            whileOpen();
        QPushButton* ok = box->okButton();
        const auto buttons = box->findChildren<QAbstractButton*>();
        shown.push_back({box->windowTitle(), box->text(), box->icon(), int(buttons.size()),
                         ok != nullptr, box->textLabel()->textFormat(), box->width(), box->font(),
                         ok && !ok->icon().isNull() ? ok->icon().cacheKey() : 0,
                         box->findChild<TitleBar*>() != nullptr,
                         box->minimumSize() == box->maximumSize()});
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->done(0);
    }
};
