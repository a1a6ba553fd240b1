// Command lines from outside that the host refuses before anything is made:
// other than five fields, control characters and ".." components in the
// work path; what it prints of them never carries their control bytes.

#include <string>

#include <gtest/gtest.h>

#include <launcher/host_command_line.h>
#include <winport/encoding.h>

#include "quayhost/host.h"

namespace {

using quayhost::LaunchResult;

// Every field but the two parameters is right for the tool TYL. RefuseCommandLine checks the code
// and the entry before the work path, so a wrong one here would hide the refusal under test.
std::string Line(const std::string& workPath, const std::string& title = "土压力-A") {
    return workPath + ",TYL,/q/GRQW/EarthThrust.so,ZADEZUZ_TuYaLi," + title;
}

TEST(HostCommandLineRefused, FieldCountOtherThanFive) {
    // In turn: four fields, as the title is left out; seven, with two added at the end; six, from
    // a comma in the title; six, from a comma in the work path.
    for (const std::string& text : {std::string("/w/,TYL,/q/GRQW/EarthThrust.so,ZADEZUZ_TuYaLi"),
                                    Line("/w/") + ",x,y", Line("/w/", "土压力,A"), Line("/w,b/")}) {
        const auto refused = quayhost::RefuseCommandLine(SplitHostCommandLine(text));
        ASSERT_TRUE(refused.has_value()) << text;
        EXPECT_EQ(refused->result, LaunchResult::CommandLineRefused) << text;
        EXPECT_NE(refused->reason.find("a comma inside a value"), std::string::npos) << refused->reason;
    }
}

TEST(HostCommandLineRefused, ControlCharactersAndParentComponentsInTheWorkPath) {
    // WorkPathProblem checks the text before it asks the file system, so none of these folders
    // need exist. Literals are split after \x9b because a hex escape takes every hex digit that
    // follows, here the 2. The bytes \xe5\x9c begin a three-byte UTF-8 character whose last byte
    // is missing, so both are escaped.
    const struct {
        std::string workPath;
        const char* mentions;
    } cases[] = {{"/tmp/a\x1b[2Jb/", "/tmp/a\\x1B[2Jb/: the work path holds a control character"},
                 {"/tmp/a\x07/", "\\x07"},
                 {"/tmp/a\tb/", "\\x09"},
                 {"/tmp/a\nb/", "\\x0A"},
                 // C1 controls and bytes that are not UTF-8 act on terminals too.
                 {"/tmp/a\xc2\x9b" "2Jb/", "/tmp/a\\xC2\\x9B2Jb/: the work path holds a control character"},
                 {"/tmp/a\xc2\x85/", "\\xC2\\x85"},
                 {"/tmp/a\x9b""2J/", "/tmp/a\\x9B2J/"},
                 {"/tmp/a\xff\xfe/", "\\xFF\\xFE"},
                 {"/tmp/a\xe5\x9c/", "\\xE5\\x9C"},
                 {"/tmp/x/../../y/", "\"..\" component"},
                 {"/tmp/x/..", "\"..\" component"},
                 {"/../tmp/", "\"..\" component"}};
    for (const auto& c : cases) {
        const auto refused = quayhost::RefuseCommandLine(SplitHostCommandLine(Line(c.workPath)));
        ASSERT_TRUE(refused.has_value()) << c.workPath;
        EXPECT_EQ(refused->result, LaunchResult::WorkPathRefused);
        EXPECT_NE(refused->reason.find(c.mentions), std::string::npos) << refused->reason;
        EXPECT_FALSE(winport::HasControlCharacter(refused->reason)) << refused->reason;
    }
    // Dots that are part of a name are names.
    for (const std::string ok : {"/tmp/..a/", "/tmp/a../", "/tmp/.hidden/", "/tmp/a.b/"})
        EXPECT_EQ(quayhost::WorkPathTextProblem(ok), "") << ok;
}

TEST(HostCommandLineRefused, ControlCharactersAreEscapedForTheTerminal) {
    EXPECT_EQ(winport::EscapeControlCharacters("土压力\x1b]0;x\x07-A\x7f"), "土压力\\x1B]0;x\\x07-A\\x7F");
    EXPECT_EQ(winport::EscapeControlCharacters("plain 标题 ü"), "plain 标题 ü");
    // U+00A0, the no-break space, is the first character after the C1 controls U+0080 to U+009F,
    // so it must pass.
    EXPECT_FALSE(winport::HasControlCharacter("plain 标题 ü \xc2\xa0"));
    // A C1 control in valid UTF-8, a continuation byte with no lead, and a lead byte with nothing
    // after it: each byte is written out by itself.
    EXPECT_EQ(winport::EscapeControlCharacters("a\xc2\x9b""b\x80\xc3"), "a\\xC2\\x9Bb\\x80\\xC3");
}

// The plug-in path and the entry come from the command line: the host's
// refusals print them without their control bytes.
TEST(HostCommandLineRefused, PluginPathAndEntryAreEscapedInTheRefusals) {
    const std::string hostile = "\x1b]0;owned\x07\xc2\x9b";
    // The added bytes hold no comma, so there are still five fields, and the entry differs from
    // the table's only by its tail.
    HostCommandLine entry = SplitHostCommandLine("/tmp/w/,TYL,/q/GRQW/EarthThrust.so,ZADEZUZ_TuYaLi" + hostile + ",t");
    const auto refusedEntry = quayhost::RefuseCommandLine(entry);
    ASSERT_TRUE(refusedEntry.has_value());
    EXPECT_EQ(refusedEntry->result, LaunchResult::ExportRefused);
    EXPECT_NE(refusedEntry->reason.find("ZADEZUZ_TuYaLi\\x1B]0;owned\\x07\\xC2\\x9B"), std::string::npos)
        << refusedEntry->reason;
    EXPECT_FALSE(winport::HasControlCharacter(refusedEntry->reason)) << refusedEntry->reason;

    quayhost::HostServices services;
    // An install folder that does not exist resolves nothing, and the plug-in path does not begin
    // with it, so LaunchTool ends in PathRefused and not in PluginMissing.
    services.installFolder = "/nonexistent-install/";
    const HostCommandLine plugin =
        SplitHostCommandLine("/tmp/w/,TYL,/elsewhere/" + hostile + "EarthThrust.so,ZADEZUZ_TuYaLi,t");
    const quayhost::LaunchReport report = quayhost::LaunchTool(plugin, services);
    EXPECT_EQ(report.result, LaunchResult::PathRefused);
    EXPECT_NE(report.reason.find("/elsewhere/\\x1B]0;owned"), std::string::npos) << report.reason;
    EXPECT_FALSE(winport::HasControlCharacter(report.reason)) << report.reason;
}

}  // namespace
