// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CreateApplication.h"

#include "ErrorLine.h"
#include "QtThreadRefusal.h"
#include "Translations.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <cstdlib>
#include <mutex>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Qt's messages about its platform while the application is created, from any of its threads.
QList<HeldMessage> held;
std::mutex heldMutex;

// Whether Qt said something that starts with `start`, in `category` when one is given.
bool Said(const char* category, const QString& start)
{
    for (const HeldMessage& message : std::as_const(held)) {
        if ((!category || message.category == category) && message.text.startsWith(start))
            return true;
    }
    return false;
}

QString Say(const char* text)
{
    return Translated("StartUp", text);
}

// The player's QT_QPA_PLATFORM, for WhyNoStart.
QByteArray chosenPlatform;

QString NoDisplay()
{
    const QString chosen = QString::fromLocal8Bit(chosenPlatform);
    if (chosen.isEmpty())
        return Say(QT_TRANSLATE_NOOP("StartUp", "Glorvane needs a graphical desktop: no X11 "
                                                "or Wayland display was found."));
    return Say(QT_TRANSLATE_NOOP("StartUp", "Glorvane needs a graphical desktop: no X11 or "
                                            "Wayland display was found for "
                                            "QT_QPA_PLATFORM=%1."))
        .arg(chosen);
}

QString NoShell()
{
    return Say(QT_TRANSLATE_NOOP("StartUp", "Glorvane cannot start: Qt found no Wayland shell for "
                                            "its windows that the compositor offers "
                                            "(QT_WAYLAND_SHELL_INTEGRATION names the ones it "
                                            "tries)."));
}

// Qt's Wayland client found no shell for its windows (QT_WAYLAND_SHELL_INTEGRATION names none that
// the compositor offers): none will ever show. Qt 6.4 finds out as the first window shows, Qt 6.8
// as its platform starts.
constexpr char kNoShell[] = "Loading shell integration failed";

// Why Qt could not start, in one line, from its messages on the way and its fatal one.
QString WhyNoStart(const QString& lastWords)
{
    if (Said("qt.qpa.wayland", QLatin1String(kNoShell)))
        return NoShell();
    if (Said("qt.qpa.xcb", QStringLiteral("could not connect to display")) ||
        Said(nullptr, QStringLiteral("Failed to create wl_display")) ||
        !Said("qt.qpa.plugin", QStringLiteral("Could not")))
        return NoDisplay();
    static const QRegularExpression plugins(
        QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$"));
    const QRegularExpressionMatch available = plugins.match(lastWords);
    const QString installed = available.hasMatch() ? available.captured(1) : QString();
    static const QRegularExpression named(QStringLiteral("\"([^\"]*)\""));
    QString plugin;
    for (const HeldMessage& message : std::as_const(held)) {
        if (message.category == "qt.qpa.plugin")
            plugin = named.match(message.text).captured(1);
    }
    if (Said("qt.qpa.plugin", QStringLiteral("Could not find")))
        return Say(QT_TRANSLATE_NOOP("StartUp", "Glorvane cannot start: Qt has no platform "
                                                "plugin \"%1\"; the platform plugins installed "
                                                "are: %2."))
            .arg(plugin, installed);
    return Say(QT_TRANSLATE_NOOP("StartUp", "Glorvane cannot start: Qt's platform plugin \"%1\" "
                                            "is installed but could not be loaded "
                                            "(QT_DEBUG_PLUGINS=1 tells why); the platform plugins "
                                            "installed are: %2."))
        .arg(plugin, installed);
}

bool IsNoShell(const QMessageLogContext& context, const QString& text)
{
    return qstrcmp(context.category, "qt.qpa.wayland") == 0 &&
           text.startsWith(QLatin1String(kNoShell));
}

// Says Qt's message once the application exists, or ends the process where no window can show
// or the system refused Qt a thread.
void SayOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    EndWhereQtGetsNoThread(text);
    if (IsNoShell(context, text)) {
        SayOnStandardError(NoShell().toStdString());
        std::_Exit(EXIT_FAILURE);
    }
    SayQtMessage(type, context, text);
}

// Whether Qt's message says why a platform did not start: held, as WhyNoStart's line stands for
// them where none starts.
bool IsAboutThePlatform(const QMessageLogContext& context, const QString& text)
{
    return QByteArray(context.category).startsWith("qt.qpa.") ||
           text.startsWith(QLatin1String("Failed to create wl_display"));
}

// Qt 6.8's warning that the locale is not UTF-8 and that it has switched its own to UTF-8 (Qt 6.4
// neither switches nor warns). The game writes in the player's character set whatever Qt's is
// (TerminalCharacterSet.h), so the warning is dropped.
bool IsQtsLocaleNotice(QtMsgType type, const QString& text)
{
    return type == QtWarningMsg && text.startsWith(QLatin1String("Detected locale \""));
}

// Qt 6.4 looks for a file in the runtime folder as the application is created and, where
// XDG_RUNTIME_DIR is not set, makes a folder of its own for it, runtime-<user> in the temporary
// folder, with a warning that names it before it makes it. The game needs no runtime folder and
// writes no file: the folder that Qt made is removed (unless it is there already, or is no
// longer empty), and the warning dropped.
QString madeRuntimeFolder;

bool IsQtsOwnRuntimeFolder(QtMsgType type, const QString& text)
{
    static const QRegularExpression notice(
        QStringLiteral("^QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '(.*)'$"));
    const QRegularExpressionMatch named = notice.match(text);
    if (type != QtWarningMsg || !named.hasMatch())
        return false;
    if (!QFileInfo::exists(named.captured(1)))
        madeRuntimeFolder = named.captured(1);
    return true;
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    EndWhereQtGetsNoThread(text);
    if (type == QtFatalMsg) {
        SayOnStandardError(WhyNoStart(text).toStdString());
        std::_Exit(EXIT_FAILURE);
    }
    if (IsQtsLocaleNotice(type, text) || IsQtsOwnRuntimeFolder(type, text))
        return;
    // Any other is said at once: Qt may end the process right after it, from any thread (a broken
    // Wayland connection), and nothing held would be said then.
    if (!IsAboutThePlatform(context, text)) {
        SayQtMessage(type, context, text);
        return;
    }
    const std::lock_guard lock(heldMutex);
    held.append({type, QByteArray(context.category), text});
}

} // namespace

std::unique_ptr<QApplication> CreateApplication(const QByteArray& platform,
                                                const QByteArray& chosen,
                                                const QtEnvironment& environment)
{
    chosenPlatform = chosen;
    if (environment.withoutX11Display)
        qunsetenv("DISPLAY");
    if (!environment.sessionBus.isNull())
        qputenv("DBUS_SESSION_BUS_ADDRESS", environment.sessionBus);
    // Qt keeps the arguments for the application's life, and takes the X11 window class
    // (WM_CLASS) from the first: the game's name, whatever argv[0] is (empty, odd, or none).
    static QByteArray name = "glorvane";
    static QByteArray platformOption = "-platform";
    static QByteArray platformName;
    static char* arguments[] = {name.data(), nullptr, nullptr, nullptr};
    static int count = 1;
    platformName = platform;
    if (!platformName.isEmpty()) {
        arguments[count++] = platformOption.data();
        arguments[count++] = platformName.data();
    }

    qInstallMessageHandler(HoldOrEnd);
    auto app = std::make_unique<QApplication>(count, arguments);
    qInstallMessageHandler(SayOrEnd);
    if (!madeRuntimeFolder.isEmpty())
        QDir().rmdir(madeRuntimeFolder);
    const std::lock_guard lock(heldMutex);
    if (QGuiApplication::screens().isEmpty()) { // linuxfb without a frame buffer, say
        SayOnStandardError(
            (Said("qt.qpa.wayland", QLatin1String(kNoShell)) ? NoShell() : NoDisplay())
                .toStdString());
        std::_Exit(EXIT_FAILURE);
    }
    // A platform started after all (the second of two, say): what Qt said of the first.
    for (const HeldMessage& message : std::as_const(held)) {
        // A message of no category (qErrnoWarning's) has none again: Qt formats "" as ": ".
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.isNull() ? nullptr
                                                                   : message.category.constData());
        SayOrEnd(message.type, context, message.text);
    }
    held.clear();
    return app;
}
