// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

// Serves a regular file's bytes through one descriptor, which Open sets, Read draws on and Close
// gives back. A descriptor of -1 means closed, and size is nonzero only between a successful Open
// and the next Close. A failed read closes the file, so reading again takes another Open, which
// starts at the first byte.
FileSource::FileSource(std::string name) : name(std::move(name)) {}

FileSource::~FileSource()
{
    Close();
}

Outcome FileSource::Open()
{
    Close();
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Outcome::SystemFailure(errno);
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        return Outcome::SystemFailure(error);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return S_ISDIR(status.st_mode) ? Outcome::SystemFailure(EISDIR)
                                       : Outcome::Failure(Refusal::Kind::NotRegularFile);
    }
    // O_NONBLOCK stays set: regular files on disk ignore it, and a file generated as it is read
    // (in /proc, say) then cannot block the game.
    descriptor = fd;
    size = static_cast<std::uint64_t>(status.st_size);
    return {};
}

Outcome FileSource::Read(char* buffer, std::size_t bytes, std::size_t& count)
{
    count = 0;
    // A closed source reads as one at its end: count 0 and a done outcome.
    if (descriptor < 0)
        return {};
    ssize_t n;
    // A signal that interrupts the read before any byte arrives gives EINTR, so the read is simply
    // repeated.
    do {
        n = ::read(descriptor, buffer, bytes);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        const int error = errno;
        Close();
        if (error == EAGAIN || error == EWOULDBLOCK)
            return Outcome::Failure(Refusal::Kind::WouldWait);
        return Outcome::SystemFailure(error);
    }
    count = static_cast<std::size_t>(n);
    return {};
}

void FileSource::Close()
{
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
    size = 0;
}

std::string FileSource::Name() const
{
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::current_path(ec);
    if (ec)
        return name;
    // Joining an absolute name to a folder yields the name alone.
    return (folder / name).string();
}
