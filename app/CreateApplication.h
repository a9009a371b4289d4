#pragma once

#include <QApplication>
#include <QByteArray>

#include <memory>

// Creates the application on `platform` (a Qt platform plugin such as "xcb"), or on the one that
// Qt chooses when it is empty. Qt would abort the process with a long story when it cannot
// start its platform; this ends it instead with one line on standard error that says why, and
// exit status 1: no display there (no DISPLAY, a dead X server, a Wayland socket that is not
// there), or a platform plugin that is not installed or cannot be loaded, with the plugins that
// are. Qt's other messages of the start pass on as usual. `argc` and `argv` must outlive the
// application.
std::unique_ptr<QApplication> CreateApplication(int& argc, char** argv,
                                                const QByteArray& platform = {});
