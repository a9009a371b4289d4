#pragma once

#include "ByteSource.h"
#include "FileSource.h"

#include <optional>
#include <string>
#include <vector>

// The tag file of a new game, looked for in `places` (TagFilePlaces.h), in order: the first
// whose name is there is the one read. A file that is there but cannot be read is refused, never
// passed over. It looks when it is made, and again at each Find, which comes with each new game;
// in between every Open opens the same file.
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
