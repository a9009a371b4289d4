/*
 * Creates the QApplication while its own message handler holds Qt's messages in a list. Once the
 * application stands, the earlier handler is put back and given them in the order they came. A
 * fatal message instead ends the process there, with one line on standard error and status 1.
 */
#include "CreateApplication.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Qt's messages while the application is created, and where they go afterwards.
QtMessageHandler passOn = nullptr;
QList<HeldMessage> held;

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        // The category is copied because the context belongs to the caller of this handler.
        held.append({type, QByteArray(context.category), text});
        return;
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray asked = platform.isEmpty() ? QByteArray() : " for QT_QPA_PLATFORM=" + platform;
    std::fprintf(stderr,
                 "Glorvane needs a graphical desktop: no X11 or Wayland display was found%s.\n",
                 asked.constData());
    std::fflush(stderr);
    // Runs no destructors or exit handlers: the application's constructor has not returned.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

std::unique_ptr<QApplication> CreateApplication(int& argc, char** argv)
{
    passOn = qInstallMessageHandler(HoldOrEnd);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(passOn);
    for (const HeldMessage& message : std::as_const(held)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        passOn(message.type, context, message.text);
    }
    held.clear();
    return app;
}
