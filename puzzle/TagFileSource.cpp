#include "TagFileSource.h"

#include "SystemReason.h"
#include "TextEncoding.h"

#include <sys/stat.h>

#include <cerrno>

namespace {

// Whether the name `path` is there at all: a file of any kind, or a link even to nothing.
bool IsThere(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

// "a", "a or b", "a, b or c".
std::string OneOf(const std::vector<std::string>& names)
{
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            list += i + 1 == names.size() ? " or " : ", ";
        list += names[i];
    }
    return list;
}

} // namespace

TagFileSource::TagFileSource(std::vector<std::string> places) : places(std::move(places))
{
    Find();
}

void TagFileSource::Find()
{
    for (const std::string& place : places) {
        if (IsThere(place)) {
            file.emplace(place);
            noneThere = false;
            return;
        }
    }
    file.emplace(places.front());
    noneThere = true;
}

Outcome TagFileSource::Open()
{
    if (!noneThere)
        return file->Open();
    file->Close();
    std::vector<std::string> folders;
    for (std::size_t i = 1; i < places.size(); ++i)
        folders.push_back(AsUtf8(places[i].substr(0, places[i].rfind('/'))));
    return Outcome::Failure(SystemReason(ENOENT) + "; nor is there one in " + OneOf(folders));
}

Outcome TagFileSource::Read(char* buffer, std::size_t size, std::size_t& count)
{
    return file->Read(buffer, size, count);
}
