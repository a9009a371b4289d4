#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <vector>

// Answers every modal message box that the window opens, by clicking its OK button (or
// closing it when it has none), and writes down what it showed.
class DialogWatcher : public QObject {
public:
    struct Shown {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        int buttons;
        bool hasOk;
    };

    DialogWatcher()
    {
        connect(&timer, &QTimer::timeout, this, &DialogWatcher::answer);
        timer.start(5);
    }

    std::vector<Shown> shown;

private:
    void answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        shown.push_back({box->windowTitle(), box->text(), box->icon(), int(box->buttons().size()),
                         ok != nullptr});
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->done(0);
    }

    QTimer timer;
};
