#pragma once

#include "ByteSource.h"
#include "FileSource.h"

#include <optional>
#include <string>
#include <vector>

// The tag file of a new game, looked for in `places`, in order: the first whose name is there is
// the one read. A place where no file can be reached (LeavesNoFileThere) is passed over; a file
// that is there but cannot be read is refused, never passed over. It looks when it is made, and
// again at each Find, which comes with each new game; in between every Open opens the same file.
// Whether looking a name up failed with an error that says that no file can be reached there:
// none there (ENOENT), or a folder on its way that is none (ENOTDIR), loops (ELOOP), makes the
// name too long (ENAMETOOLONG) or may not be searched (EACCES: the file itself, there but
// unreadable, fails only when it is opened). Any other error (EIO, say) is the file's.
bool LeavesNoFileThere(int error);

class TagFileSource : public ByteSource {
public:
    explicit TagFileSource(std::vector<std::string> places);

    void Find() override;
    // Fails as FileSource does, and as NotThere, with the folders of the other places, when no
    // place holds the file.
    Outcome Open() override;
    std::uint64_t Size() const override { return file->Size(); }
    Outcome Read(char* buffer, std::size_t size, std::size_t& count) override;
    void Close() override { file->Close(); }
    // The full path of the file found, or of the first place when none is.
    std::string Name() const override { return file->Name(); }

private:
    std::vector<std::string> places;
    std::optional<FileSource> file; // the place found, or the first
    bool noneThere = false;
};
