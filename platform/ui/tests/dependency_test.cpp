/*
 * Runs readelf on the UI library and on the running test program, and checks that each names the
 * library it needs and that "Qt" appears nowhere in the output.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace {

std::string DynamicSection(const std::string& file) {
    std::string command = "readelf -d '" + file + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    if (!pipe) return out;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
    return out;
}

TEST(Dependencies, NeitherTheLibraryNorItsTestsLinkQt) {
    const std::pair<std::string, std::string> files[] = {
        {UI_LIBRARY_FILE, "libWinPort.so"},
        {std::filesystem::read_symlink("/proc/self/exe").string(), "libUi.so"},
    };
    for (const auto& [file, needed] : files) {
        std::string section = DynamicSection(file);
        // This check also guards the next one: empty output from a failed command would contain no
        // "Qt" either.
        EXPECT_NE(section.find("[" + needed + "]"), std::string::npos) << file << ":\n" << section;
        EXPECT_EQ(section.find("Qt"), std::string::npos) << file << ":\n" << section;
    }
}

}  // namespace
