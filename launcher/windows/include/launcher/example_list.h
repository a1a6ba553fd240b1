#pragma once
// The example list file of a tool ("<work>/<code>/<code>.ini") and the
// rules for the folders it names.

#include <optional>
#include <string>
#include <vector>

namespace launcher {

inline constexpr int kExampleLimit = 72;

struct ExampleEntry {
    std::string name;
    std::string path;
    std::string time;
};

std::string ExampleListPath(const std::string& workPath, const std::string& code);

struct ExampleList {
    int last = 0;                        // highest folder number handed out
    std::vector<ExampleEntry> entries;   // entries with a name, in file order
    bool skippedEmpty = false;           // an entry without a name was left out
};

// Reads Total entries of the file; entries whose name is empty are left
// out.
ExampleList ReadExampleList(const std::string& listPath);
// Writes Total and every entry 1 … count (names, paths, times); Last is
// left as it is. Only when the file exists.
bool WriteExampleEntries(const std::string& listPath, const std::vector<ExampleEntry>& entries);

// The folder a stored example path stands for: the stored path when it
// resolves (symbolic links and "..") to a folder below "<work>/<code>/";
// otherwise "<work>/<code>/<last folder>/" when the stored path's last
// folder name is the code followed by digits (lists written on Windows or
// before the work folder moved); otherwise nothing.
std::optional<std::string> ResolveExampleFolder(const std::string& stored, const std::string& workPath,
                                                const std::string& code);

// The tile text: names of at most 24 GBK bytes whole, longer ones cut to
// whole characters within 23 bytes and "...".
std::string TileText(const std::string& name);

// The local time as the list stores it: "%Y年%m月%d日 %H:%M:%S".
std::string ExampleTimeText();

}  // namespace launcher
