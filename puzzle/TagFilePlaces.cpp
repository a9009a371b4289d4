/*
 * Builds the ordered list of paths to try for the tag file: the bare name first, then at most one
 * user folder, then the system folders. The overload without arguments only feeds the environment
 * to the one that decides.
 */
#include "TagFilePlaces.h"

#include "TagFile.h"

#include <cstdlib>
#include <string_view>

namespace {

bool IsAbsolute(std::string_view path)
{
    return !path.empty() && path.front() == '/';
}

std::string InDataFolder(std::string_view folder)
{
    std::string place(folder);
    // back() needs a non-empty string; every caller here passes a path that begins with a slash.
    if (place.back() != '/')
        place += '/';
    return place + "glorvane/" + kTagFileName;
}

} // namespace

std::vector<std::string> TagFilePlaces(const char* dataHome, const char* home, const char* dataDirs)
{
    std::vector<std::string> places{kTagFileName};
    if (dataHome && IsAbsolute(dataHome))
        places.push_back(InDataFolder(dataHome));
    else if (home && IsAbsolute(home))
        places.push_back(InDataFolder(std::string(home) + "/.local/share"));

    std::vector<std::string> system;
    for (std::string_view rest = dataDirs ? dataDirs : ""; !rest.empty();) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        if (IsAbsolute(folder))
            system.push_back(InDataFolder(folder));
        // After the last folder find gives npos: substr has already taken it whole, and the empty
        // rest ends the loop.
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    if (system.empty())
        system = {InDataFolder("/usr/local/share"), InDataFolder("/usr/share")};
    places.insert(places.end(), system.begin(), system.end());
    return places;
}

std::vector<std::string> TagFilePlaces()
{
    return TagFilePlaces(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"),
                         std::getenv("XDG_DATA_DIRS"));
}
