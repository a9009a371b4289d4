// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ByteSource.h"

#include <string>

// A file, named by an absolute path or relative to the current directory when it is opened. It
// is opened read-only and non-blocking, and refused unless it is a regular file: a pipe or a
// device could block the game or never end. The type is checked on the open descriptor, so the
// file cannot be replaced between the check and the reads. A regular file that has no data ready
// (/proc/kmsg) is refused too, rather than waited for.
class FileSource : public ByteSource {
public:
    explicit FileSource(std::string name);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    // Fails with the system's error (ENOENT, EISDIR, ...) or NotRegularFile.
    Outcome Open() override;
    std::uint64_t Size() const override { return size; }
    // Fails with the system's error, or WouldWait for a read that would block.
    Outcome Read(char* buffer, std::size_t size, std::size_t& count) override;
    void Close() override;
    // Returns the file's absolute path, resolved against the current directory as it is now; the
    // name as given when the current directory cannot be found.
    std::string Name() const override;

private:
    std::string name;
    int descriptor = -1;
    std::uint64_t size = 0;
};
