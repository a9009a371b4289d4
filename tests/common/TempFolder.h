// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

// A new temporary folder (mkdtemp), removed with its contents when the object is destroyed. With
// Enter::Yes it is the current directory for the object's lifetime.
class TempFolder {
public:
    enum class Enter { Yes, No };

    explicit TempFolder(Enter enter = Enter::Yes)
    {
        std::string name = (std::filesystem::temp_directory_path() / "glorvane-XXXXXX").string();
        if (!mkdtemp(name.data()))
            throw std::runtime_error("cannot make a temporary folder in " + name);
        path = name;
        if (enter == Enter::Yes) {
            previous = std::filesystem::current_path();
            std::filesystem::current_path(path);
        }
    }
    ~TempFolder()
    {
        std::error_code ignored;
        if (!previous.empty())
            std::filesystem::current_path(previous, ignored);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Writes `bytes`, byte for byte, to `name` relative to this folder; returns the file's path.
    std::filesystem::path Write(std::string_view bytes, const std::string& name = "tags.txt") const
    {
        const auto file = path / name;
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    std::filesystem::path path;

private:
    std::filesystem::path previous;
};
