#pragma once

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace sonavel {

inline std::string ReadFile(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

// File name -> content.
using Files = std::map<std::string, std::string>;

// A fresh folder that is removed with everything in it.
class TestFolder {
public:
    std::string Path() const { return folder_.path().toStdString(); }
    std::string Path(const std::string& name) const { return Path() + "/" + name; }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }

    Files Content() const {
        Files files;
        for (const auto& entry : std::filesystem::directory_iterator(Path())) {
            files[entry.path().filename()] = entry.is_regular_file() ? ReadFile(entry.path()) : "";
        }
        return files;
    }

private:
    QTemporaryDir folder_;
};

}  // namespace sonavel
