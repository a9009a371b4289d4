#pragma once

#include <QApplication>

#include <memory>

// Creates the application on the platform that Qt chooses. Qt would abort the process with a
// long story when it finds no display there (no DISPLAY, a dead X server, a Wayland socket that
// is not there); this ends it instead with one line on standard error that says what is missing,
// and exit status 1. Qt's other messages of the start pass on as usual. `argc` and `argv` must
// outlive the application.
std::unique_ptr<QApplication> CreateApplication(int& argc, char** argv);
