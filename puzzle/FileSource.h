#pragma once

#include "ByteSource.h"

#include <string>

// A file, named relative to the current directory at the time it is opened (or by its absolute
// path). It is opened and read for reading only and without blocking, and refused unless what
// was opened is a regular file: a pipe or a device could block the game or never end, and
// checking the type of the very file that was opened leaves no moment in which another could
// take its place. A "regular file" that has no bytes to give at once (/proc/kmsg) is refused
// too, rather than wait.
class FileSource : public ByteSource {
public:
    explicit FileSource(std::string name);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    // Fails with the system's error (ENOENT, EISDIR, ...) or as no regular file.
    Outcome Open() override;
    std::uint64_t Size() const override { return size; }
    // Fails with the system's error, or, for a read that would wait, as WouldWait.
    Outcome Read(char* buffer, std::size_t size, std::size_t& count) override;
    void Close() override;
    // The file's full path as the current directory gives it now, or, when that cannot be found,
    // the name as given, relative to it.
    std::string Name() const override;

private:
    std::string name;
    int descriptor = -1;
    std::uint64_t size = 0;
};
