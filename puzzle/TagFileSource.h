// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ByteSource.h"
#include "FileSource.h"

#include <memory>
#include <string>
#include <vector>

// True when looking a path up failed with an error that means no file can be reached there:
// ENOENT, or ENOTDIR, ELOOP, ENAMETOOLONG, or EACCES for a folder on the path that may not be
// searched (a file that is there but unreadable fails only when it is opened). Any other error
// (EIO, say) is the file's own.
bool LeavesNoFileThere(int error);

// The tag file of a new game: the first of `places` (paths, in order, at least one) where a file
// of that name exists. A place where no file can be reached (LeavesNoFileThere) is skipped; a
// file that is there but cannot be read is refused, not skipped. Looks at each Find (each new
// game, on the thread that reads the file), never before: a file system that stops answering
// holds up only that thread. Every Open between two Finds opens the same file; before the first,
// the first place.
class TagFileSource : public ByteSource {
public:
    explicit TagFileSource(std::vector<std::string> places);

    void Find() override;
    // Fails as FileSource does, or with NotThere and the folders of the other places when no
    // place holds the file.
    Outcome Open() override;
    std::uint64_t Size() const override { return file->Size(); }
    Outcome Read(char* buffer, std::size_t size, std::size_t& count) override;
    void Close() override { file->Close(); }
    // Returns the path of the file found, or of the first place when there is none.
    std::string Name() const override { return file->Name(); }

private:
    std::vector<std::string> places;
    std::unique_ptr<FileSource> file; // the place found, or the first; never null
    bool noneThere = false;
};
