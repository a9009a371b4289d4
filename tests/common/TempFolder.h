#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

// A fresh folder that is the current directory while the object lives; removed afterwards.
class TempFolder {
public:
    TempFolder()
    {
        std::random_device entropy;
        path = std::filesystem::temp_directory_path() /
               ("glorvane-test-" + std::to_string(entropy()) + std::to_string(entropy()));
        std::filesystem::create_directory(path);
        previous = std::filesystem::current_path();
        std::filesystem::current_path(path);
    }
    ~TempFolder()
    {
        std::filesystem::current_path(previous);
        std::error_code ignored;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Writes `bytes` to `name` in this folder, exactly as given.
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
