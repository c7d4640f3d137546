// A fresh folder in the temporary directory for one benchmark, removed with it.
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace tq::bench {

class ScratchFolder {
public:
    ScratchFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("tessarindol-bench-" + std::to_string(std::random_device{}())))
    {
        std::filesystem::create_directories(path_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace tq::bench
