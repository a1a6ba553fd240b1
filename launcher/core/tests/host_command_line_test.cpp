/*
 * Tests the host's argument text in both directions. The first tests build it from a tool code
 * with MakeHostCommandLine and JoinHostCommandLine and compare the whole text, so field order,
 * paths and titles are fixed together. The others feed SplitHostCommandLine with short, overlong
 * and blank-padded texts and check that joining and splitting agree.
 */
#include <gtest/gtest.h>

#include "launcher/host_command_line.h"
#include "launcher/runner.h"

namespace {

TEST(HostCommandLine, ExampleRunOfTheEarthPressureTool) {
    // The install folder is put before the plug-in path with no separator added, so it needs its
    // final slash. The example name is joined to the title with a dash.
    const HostCommandLine fields = MakeHostCommandLine("/q/Work/TYL/TYL1/", "/q/", "TYL", "A1");
    EXPECT_EQ(JoinHostCommandLine(fields), "/q/Work/TYL/TYL1/,TYL,/q/GRQW/EarthThrust.so,ZADEZUZ_TuYaLi,土压力-A1");
}

TEST(HostCommandLine, DirectStartsAndUnknownCodes) {
    // Without an example name the title is the bare display name, with no dash.
    EXPECT_EQ(JoinHostCommandLine(MakeHostCommandLine("/w/", "/q/", "BHZ", std::nullopt)),
              "/w/,BHZ,/q/PDQW/FloeLoad.so,BingHeZaiJS,冰荷载");
    // An outside program has neither export nor title, so the text ends in two commas. The empty
    // fields still hold their places.
    EXPECT_EQ(JoinHostCommandLine(MakeHostCommandLine("/w/", "/q/", "FF", std::nullopt)),
              "/w/,FF,/q/PDQW/DotNetTool/RustGuard.so,,");
    EXPECT_EQ(JoinHostCommandLine(MakeHostCommandLine("/w/", "/q/", "HMKT", std::nullopt)),
              "/w/,HMKT,/q/PDQW/DotNetTool/ArmourUnit.so,,");
    // A code outside the table runs with empty fields.
    EXPECT_EQ(JoinHostCommandLine(MakeHostCommandLine("/w/", "/q/", "X", "e")), "/w/,X,/q/,,-e");
}

// The expected count stands beside the record because the record's own fieldCount is not filled in
// by the five texts of the table.
struct SplitCase {
    const char* text;
    HostCommandLine expected;
    std::size_t fieldCount;
};

TEST(HostCommandLine, SplitsAtEveryCommaStopsAtTheFirstMissingFieldAndCounts) {
    // Blanks are kept as they are. A comma inside the title cuts it there: "土压力-A,1" leaves
    // "土压力-A", and only the count of 6 tells that something followed. Four bare commas make five
    // empty fields.
    const SplitCase cases[] = {
        {"/w/", {"/w/", "", "", "", ""}, 1},
        {"", {"", "", "", "", ""}, 1},
        {"/w/,TYL", {"/w/", "TYL", "", "", ""}, 2},
        {" /w/ , TYL ,/p.so,E,T ", {" /w/ ", " TYL ", "/p.so", "E", "T "}, 5},
        {"/w/,TYL,/p.so,E,T,sixth", {"/w/", "TYL", "/p.so", "E", "T"}, 6},
        {"/w/,TYL,/p.so,E,土压力-A,1", {"/w/", "TYL", "/p.so", "E", "土压力-A"}, 6},
        {",,,,", {"", "", "", "", ""}, 5},
    };
    for (const SplitCase& c : cases) {
        const HostCommandLine fields = SplitHostCommandLine(c.text);
        EXPECT_EQ(fields.workPath, c.expected.workPath) << c.text;
        EXPECT_EQ(fields.toolCode, c.expected.toolCode) << c.text;
        EXPECT_EQ(fields.pluginPath, c.expected.pluginPath) << c.text;
        EXPECT_EQ(fields.entryExport, c.expected.entryExport) << c.text;
        EXPECT_EQ(fields.title, c.expected.title) << c.text;
        EXPECT_EQ(fields.fieldCount, c.fieldCount) << c.text;
    }
}

TEST(HostCommandLine, JoinAndSplitAgree) {
    const HostCommandLine fields{"/q/Work/TYL/TYL1/", "TYL", "/q/GRQW/EarthThrust.so", "ZADEZUZ_TuYaLi", "土压力-A1"};
    // The field count is not compared, because joining doesn't write it and splitting works it out
    // anew.
    const HostCommandLine back = SplitHostCommandLine(JoinHostCommandLine(fields));
    EXPECT_EQ(back.workPath, fields.workPath);
    EXPECT_EQ(back.toolCode, fields.toolCode);
    EXPECT_EQ(back.pluginPath, fields.pluginPath);
    EXPECT_EQ(back.entryExport, fields.entryExport);
    EXPECT_EQ(back.title, fields.title);
}

}  // namespace
