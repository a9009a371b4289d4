#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <vector>

// Answers every message box that the application shows, as soon as it is shown, by clicking
// its OK button (or closing it when it has none), and writes down what it showed.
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
    };

    DialogWatcher() { QApplication::instance()->installEventFilter(this); }
    ~DialogWatcher() override { QApplication::instance()->removeEventFilter(this); }

    std::vector<Shown> shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show) {
            // Answered from the box's own event loop, once it runs.
            QMetaObject::invokeMethod(
                this, [this, guarded = QPointer<QMessageBox>(box)] { answer(guarded); },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void answer(QMessageBox* box)
    {
        if (!box || !box->isVisible())
            return;
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        shown.push_back({box->windowTitle(), box->text(), box->icon(), int(box->buttons().size()),
                         ok != nullptr, box->textFormat(), box->width(), box->font(),
                         ok && !ok->icon().isNull() ? ok->icon().cacheKey() : 0});
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->done(0);
    }
};
