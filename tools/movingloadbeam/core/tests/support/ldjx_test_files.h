/*
 * Gives tests a throwaway folder and plain helpers to move bytes and lines in and out of files.
 */
#pragma once
// Test helpers of the beam tool: a private temporary folder, files as text.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace ldjxtest {

// A fresh folder under the temporary folder, removed when the object goes.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ldjx-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the writable buffer; on failure
        // the path stays empty.
        if (::mkdtemp(pattern.data())) path_ = pattern + "/";
    }
    ~TempFolder() {
        std::error_code error;
        // The error_code form does not throw, which a destructor must not do.
        if (!path_.empty()) std::filesystem::remove_all(path_, error);
    }
    // A copy would remove the same folder a second time, while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// "a\n\nb\n" gives "a", "", "b": a final line break adds no empty line, and empty text gives no
// lines.
inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Every line gets the ending, the last one too, so "a\nb" split and joined again becomes "a\nb\n".
inline std::string JoinLines(const std::vector<std::string>& lines, const char* end = "\n") {
    std::string text;
    for (const std::string& line : lines) text += line + end;
    return text;
}

}  // namespace ldjxtest
