// The example list file.

#include "launcher/example_list.h"

#include <filesystem>

#include <launcher/settings.h>
#include <winport/crt.h>
#include <winport/encoding.h>
#include <winport/ini.h>
#include <winport/paths.h>

namespace launcher {
namespace {

namespace fs = std::filesystem;

// Values are read into buffers of 260 bytes.
constexpr std::size_t kValueBytes = 260;

// Reads and writes the list of a tool's examples, an ini file with counters in Num and numbered
// keys in Name, Path and Time. Keys count from 1 without gaps, and reading reports a gap so that
// the caller can write the list again. Stored folders are not taken as they stand: they are
// checked against the tool's folder under the current work path, or rebuilt from their last name.
// The rest makes the short tile text and the time text for the list.
std::string Key(const char* stem, int i) { return stem + std::to_string(i); }

bool IsInside(const fs::path& child, const fs::path& parent) {
    auto c = child.begin();
    for (auto p = parent.begin(); p != parent.end(); ++p, ++c) {
        if (p->empty()) continue;  // the trailing separator of a folder
        // Compares whole path parts, not characters, so /w/ABCD does not count as inside /w/ABC.
        if (c == child.end() || *c != *p) return false;
    }
    // Something must be left below the parent: the tool's folder itself is not an example.
    for (; c != child.end(); ++c)
        if (!c->empty()) return true;
    return false;
}

fs::path Resolved(const std::string& path) {
    std::error_code error;
    // Resolves links and dots, and also accepts a path whose last parts do not exist yet. On an
    // error the path comes back empty, which the caller treats as not matching.
    fs::path resolved = fs::weakly_canonical(fs::path(path), error);
    return error ? fs::path() : resolved;
}

}  // namespace

std::string ExampleListPath(const std::string& workPath, const std::string& code) {
    // The work path must end with a slash: "/w/" and ABC give /w/ABC/ABC.ini.
    return workPath + code + "/" + code + ".ini";
}

ExampleList ReadExampleList(const std::string& listPath) {
    ExampleList list;
    // With no readable Total this is 0, the loop does not run and the list is empty.
    const int total = winport::GetPrivateProfileInt("Num", "Total", 0, listPath);
    list.last = winport::GetPrivateProfileInt("Num", "Last", 0, listPath);
    for (int i = 1; i <= total; ++i) {
        ExampleEntry entry;
        entry.name = winport::GetPrivateProfileString("Name", Key("Example", i).c_str(), "", listPath, kValueBytes);
        if (entry.name.empty()) {
            // Left out; the caller rewrites the list without the gap.
            list.skippedEmpty = true;
            continue;
        }
        entry.path = winport::GetPrivateProfileString("Path", Key("Example", i).c_str(), "", listPath, kValueBytes);
        entry.time = winport::GetPrivateProfileString("Time", Key("Last", i).c_str(), "", listPath, kValueBytes);
        // Entries after a gap move up: if Example2 has no name, Example3 lands at position 1,
        // which stands for key 2.
        list.entries.push_back(std::move(entry));
    }
    return list;
}

// Writes Total and the entries, but not Last, so the last folder number in the file survives a
// deletion.
bool WriteExampleEntries(const std::string& listPath, const std::vector<ExampleEntry>& entries) {
    if (!CanOpenForReading(listPath)) return false;
    bool ok = winport::WritePrivateProfileString("Num", "Total", std::to_string(entries.size()).c_str(), listPath);
    for (size_t i = 0; i < entries.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        // The write stands before "&& ok", so that it is still tried after an earlier one has
        // failed.
        ok = winport::WritePrivateProfileString("Name", Key("Example", n).c_str(), entries[i].name.c_str(), listPath) && ok;
        ok = winport::WritePrivateProfileString("Path", Key("Example", n).c_str(), entries[i].path.c_str(), listPath) && ok;
        ok = winport::WritePrivateProfileString("Time", Key("Last", n).c_str(), entries[i].time.c_str(), listPath) && ok;
    }
    return ok;
}

std::optional<std::string> ResolveExampleFolder(const std::string& stored, const std::string& workPath,
                                                const std::string& code) {
    const std::string codeFolder = workPath + code + "/";
    if (!stored.empty() && stored.front() == '/') {
        const fs::path resolved = Resolved(stored);
        const fs::path base = Resolved(codeFolder);
        // Links and dots are resolved for the test alone; the folder returned is the stored one.
        if (!resolved.empty() && !base.empty() && IsInside(resolved, base)) return winport::AsFolder(stored);
    }
    // The last folder name, with either separator.
    std::string trimmed = stored;
    while (!trimmed.empty() && (trimmed.back() == '/' || trimmed.back() == '\\')) trimmed.pop_back();
    // Reached for a path that is relative, outside the tool's folder or written with backslashes,
    // as after the work folder has moved. With the work path /w/ and the code ABC,
    // "D:\old\ABC\ABC12\" gives the name ABC12 and so /w/ABC/ABC12/.
    const size_t cut = trimmed.find_last_of("/\\");
    const std::string last = cut == std::string::npos ? trimmed : trimmed.substr(cut + 1);
    // The name must be the code followed by at least one digit. ABC alone is refused here, ABC1x
    // by the loop below.
    if (last.size() <= code.size() || last.compare(0, code.size(), code) != 0) return std::nullopt;
    for (size_t i = code.size(); i < last.size(); ++i)
        if (last[i] < '0' || last[i] > '9') return std::nullopt;
    return codeFolder + last + "/";
}

std::string TileText(const std::string& name) {
    // A Chinese character takes two bytes in GBK, so 12 of them just fit. A longer name is cut to
    // at most 23 bytes, or 26 with the dots.
    if (winport::GbkLength(name) <= 24) return name;
    return winport::CutToGbkBytes(name, 23) + "...";
}

std::string ExampleTimeText() {
    const std::tm now = winport::LocalTimeNow();
    return winport::Strftime("%Y年%m月%d日 ", now) + winport::Strftime("%H:%M:%S", now);
}

}  // namespace launcher
