/*
 * Looks up a help topic for a member code in a text index and opens the topic's file with the
 * desktop's opener. FindGJHelpTopic gives a path relative to the help folder, or an empty string,
 * and OpenGJHelpTopic takes that path. A replaceable opener, shared by the whole process, can
 * stand in for starting xdg-open.
 */
#include "piercalc/gj_help.h"

#include <algorithm>
#include <filesystem>

#include <calcframe/field_scan.h>
#include <calcframe/globals.h>
#include <calcframe/text_file.h>
#include <winport/encoding.h>
#include <winport/process.h>

namespace {

constexpr std::size_t kIndexLineBytes = 300;
constexpr int kMaxTopicIndex = 2;

// A local static is built on first use, so SetGJHelpOpener also works during static
// initialisation.
GJHelpOpener& Opener() {
    static GJHelpOpener opener;
    return opener;
}

bool ReadIndexLine(calcframe::TextFile& f, std::string& line) {
    std::string bytes;
    if (!f.ReadPhysicalLine(bytes)) return false;
    if (bytes.size() > kIndexLineBytes) bytes.resize(kIndexLineBytes);
    line = winport::GbkToUtf8(bytes).text;
    return true;
}

std::string WithoutLineEnd(std::string line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

}  // namespace

std::string FindGJHelpTopic(const std::string& code, int index) {
    auto f = calcframe::TextFile::Open(G_strExePath + "Help/hlp.idx", "rt");
    if (!f) return {};
    std::string line;
    while (ReadIndexLine(*f, line)) {
        if (line.rfind("**", 0) != 0) continue;
        std::string entry;
        calcframe::vsscanf(line, "%*,%s,%*", &entry);
        if (entry != code) continue;
        // Index 0 takes the first line after the entry, 1 the second and 2 the third; 5 is clamped
        // to 2.
        const int more = std::clamp(index, 0, kMaxTopicIndex);
        std::string topic;
        bool read = ReadIndexLine(*f, topic);
        for (int i = 0; read && i < more; ++i) read = ReadIndexLine(*f, topic);
        // The length is tested before the line end is stripped, so a line end counts toward the
        // three bytes.
        if (!read || topic.size() <= 3) return {};
        return WithoutLineEnd(topic);
    }
    return {};
}

void SetGJHelpOpener(GJHelpOpener opener) { Opener() = std::move(opener); }

int OpenGJHelpTopic(const std::string& topic) {
    namespace fs = std::filesystem;
    if (topic.empty() || topic.front() == '/' || topic.front() == '-' || topic.find("..") != std::string::npos ||
        topic.find('\\') != std::string::npos)
        return 0;
    const std::string folder = fs::path(G_strExePath + "Help/hlp1/").lexically_normal().string();
    const std::string path = (fs::path(folder) / topic).lexically_normal().string();
    // After normalising, the path must still begin with the help folder and name something beneath
    // it.
    if (path.rfind(folder, 0) != 0 || path.size() == folder.size()) return 0;
    if (Opener()) return Opener()("xdg-open", {path}) ? 1 : 0;
    return winport::StartDetached("xdg-open", {path}) ? 1 : 0;
}
