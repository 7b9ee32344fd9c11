// A fresh folder under the system's temporary folder, removed with everything in it at the end
// of the test. Its path holds no ".", so the name rules of the file chooser see only ours.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "numeric/seam.h"

namespace kalvero::testing {

class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("kalvero_h6_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string str() const { return path_.string(); }
    std::string operator/(const std::string& relative) const { return (path_ / relative).string(); }

    // Creates the folders of relative.
    std::string folder(const std::string& relative) const {
        std::filesystem::create_directories(path_ / relative);
        return (path_ / relative).string();
    }
    // Creates a file (and its folders) holding text.
    std::string file(const std::string& relative, const std::string& text = "") const {
        const auto p = path_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }

private:
    std::filesystem::path path_;
};

// The bytes of a file; empty when it cannot be read.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace kalvero::testing

namespace kalvero {
// Readable failures when two message boxes differ.
inline void PrintTo(const Message& m, std::ostream* os) {
    *os << "{prompt \"" << m.prompt << "\", title \"" << m.title << "\", icon "
        << (m.icon == Icon::Exclamation ? "!" : "-") << ", " << (m.buttons == Buttons::YesNo ? "YesNo" : "Ok") << "}";
}
}  // namespace kalvero
