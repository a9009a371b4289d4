// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// startup_probe game|bare: starts the game window (on tags.txt in the current directory) or a
// bare main window with one label, offscreen, and exits as soon as the window has painted its
// first frame.

#include "ClockSeededRandom.h"
#include "FrmMain.h"
#include "GameIdentity.h"
#include "TagFileSource.h"
#include "Translations.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Exits the process right after the first paint of the window it filters.
class FirstFrame : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, [] { std::_Exit(0); });
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2 || (std::strcmp(argv[1], "game") != 0 && std::strcmp(argv[1], "bare") != 0))
        return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::unique_ptr<QMainWindow> window;
    FirstFrame firstFrame;
    if (std::strcmp(argv[1], "game") == 0) {
        // As the program does: its translations, its identity, and the window shown once its
        // first game has started.
        LoadTranslations();
        InstallTranslations();
        SetGameIdentity();
        auto game = std::make_unique<FrmMain>(
            std::make_unique<ClockSeededRandom>(),
            std::make_unique<TagFileSource>(std::vector<std::string>{"tags.txt"}), Frame::Desktop);
        FrmMain* shown = game.get();
        QObject::connect(shown, &FrmMain::startUpEnded, [shown, &firstFrame](bool started) {
            if (!started)
                std::_Exit(1);
            shown->installEventFilter(&firstFrame);
            shown->show();
        });
        window = std::move(game);
    } else {
        window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QLabel(QStringLiteral("Glorvane")));
        window->installEventFilter(&firstFrame);
        window->show();
    }
    return app.exec();
}
