// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // The widget tests need no display; CTest sets this too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Run as root (CI), there is no XDG_RUNTIME_DIR, and Qt would warn about it at every start.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // A game without a tags.txt of its own finds none in the data folders either, whatever this
    // machine has installed.
    QTemporaryDir noData;
    qputenv("XDG_DATA_HOME", QFile::encodeName(noData.path()));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(noData.path()));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
