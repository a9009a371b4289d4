// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TagFilePlaces.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Sets an environment variable, or unsets it for nullopt, for the life of the object.
class Variable {
public:
    // Keeps the pointer `name` and not a copy, so the text must outlive the object; the test
    // passes string literals.
    Variable(const char* name, std::optional<std::string> value) : name(name)
    {
        // The old value is copied into a string before the variable changes, because setenv or
        // unsetenv may invalidate what getenv returned.
        if (const char* was = getenv(name))
            previous = was;
        // An empty string still sets the variable, to nothing; only nullopt unsets it. The table
        // has a row for each.
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~Variable()
    {
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }
    // A copy would put the old value back a second time, perhaps after another object had changed
    // the variable.
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* name;
    // nullopt when the variable was not set, so that the destructor unsets it again and does not
    // leave it empty.
    std::optional<std::string> previous;
};

// The relative "tags.txt" comes first in every row, then the user's folder, then the system's in
// their order. In "/opt/share:/data/ann/:/usr/share:/opt/share", "/data/ann/" is dropped as the
// user's folder despite its final slash, and the second "/opt/share" as a repeat, which leaves two
// system places.
TEST(TagFilePlacesTest, followsTheXdgBaseDirectories)
{
    const std::optional<std::string> unset;
    const struct {
        const char* name;
        std::optional<std::string> dataHome, home, dataDirs;
        std::vector<std::string> places;
    } cases[] = {
        {"nothing set: the defaults",
         unset,
         "/home/ann",
         unset,
         {"tags.txt", "/home/ann/.local/share/glorvane/tags.txt",
          "/usr/local/share/glorvane/tags.txt", "/usr/share/glorvane/tags.txt"}},
        {"both set",
         "/data/ann/",
         "/home/ann",
         "/opt/share:/srv/",
         {"tags.txt", "/data/ann/glorvane/tags.txt", "/opt/share/glorvane/tags.txt",
          "/srv/glorvane/tags.txt"}},
        {"relative and empty folders are passed over",
         "ann",
         "/home/ann",
         "share::/srv",
         {"tags.txt", "/home/ann/.local/share/glorvane/tags.txt", "/srv/glorvane/tags.txt"}},
        {"the user's folder among the system's, and one of them twice: each once, first",
         "/data/ann",
         "/home/ann",
         "/opt/share:/data/ann/:/usr/share:/opt/share",
         {"tags.txt", "/data/ann/glorvane/tags.txt", "/opt/share/glorvane/tags.txt",
          "/usr/share/glorvane/tags.txt"}},
        {"no absolute system folder: none",
         "/data/ann",
         "/home/ann",
         "share:usr/share",
         {"tags.txt", "/data/ann/glorvane/tags.txt"}},
        {"empty: the defaults",
         "",
         "/home/ann",
         "",
         {"tags.txt", "/home/ann/.local/share/glorvane/tags.txt",
          "/usr/local/share/glorvane/tags.txt", "/usr/share/glorvane/tags.txt"}},
    };
    for (const auto& c : cases) {
        // These three last for one pass of the loop, so each row starts from the environment that
        // the test program was given.
        const Variable dataHome("XDG_DATA_HOME", c.dataHome);
        const Variable home("HOME", c.home);
        const Variable dataDirs("XDG_DATA_DIRS", c.dataDirs);
        EXPECT_EQ(TagFilePlaces(), c.places) << c.name;
    }
}

} // namespace
