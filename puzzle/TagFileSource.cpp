// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TagFileSource.h"

#include <sys/stat.h>

#include <cerrno>

namespace {

// Whether the name `path` is there at all: a file of any kind, or a link even to nothing.
bool IsThere(const std::string& path)
{
    struct stat status {};
    // An error outside LeavesNoFileThere, such as EIO, counts as there, so the search stops at
    // this place instead of passing to a later one.
    return ::lstat(path.c_str(), &status) == 0 || !LeavesNoFileThere(errno);
}

} // namespace

bool LeavesNoFileThere(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG:
    // lstat needs search permission on the folders of the path, not read permission on the file,
    // so an unreadable file still counts as there.
    case EACCES:
        return true;
    default:
        return false;
    }
}

TagFileSource::TagFileSource(std::vector<std::string> places) : places(std::move(places))
{
    // `places` must not be empty, and `this->` is needed because the parameter of that name has
    // been moved from.
    file = std::make_unique<FileSource>(this->places.front());
}

void TagFileSource::Find()
{
    for (const std::string& place : places) {
        if (IsThere(place)) {
            file = std::make_unique<FileSource>(place);
            noneThere = false;
            return;
        }
    }
    file = std::make_unique<FileSource>(places.front());
    noneThere = true;
}

Outcome TagFileSource::Open()
{
    if (!noneThere)
        return file->Open();
    file->Close();
    std::vector<std::string> folders;
    // Place 0 is left out; "/usr/share/glorvane/tags.txt" gives "/usr/share/glorvane".
    for (std::size_t i = 1; i < places.size(); ++i)
        folders.push_back(places[i].substr(0, places[i].rfind('/')));
    return Outcome::Failure(Refusal{.kind = Refusal::Kind::NotThere, .alsoLookedIn = folders});
}

Outcome TagFileSource::Read(char* buffer, std::size_t size, std::size_t& count)
{
    return file->Read(buffer, size, count);
}
