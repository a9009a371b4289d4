#pragma once

#include <QApplication>
#include <QByteArray>

#include <memory>

// Creates the application, named glorvane, on `platform` (Qt's platform plugins to try, such as
// "xcb;wayland"), or on the one that Qt chooses when it is empty. Qt sees no other argument, so
// none of its own options apply. Qt would abort the process with a long story when it
// cannot start its platform; this ends it instead with one line on standard error that says why,
// and exit status 1: no display there (no DISPLAY, a dead X server, a Wayland socket that is not
// there), or a platform plugin that is not installed or cannot be loaded, with the plugins that
// are. Qt's other messages, of the start and later, go to standard error as SayOnStandardError
// says them, at once, whatever thread gives them: Qt may end the process right after one (a
// Wayland connection that broke). Call it once.
std::unique_ptr<QApplication> CreateApplication(const QByteArray& platform = {});
