/*
 * Checks the script language that drives the control, first its parser and then its runner.
 * ParseScript turns each line into a command with its dispid, arguments and source line, or
 * reports the first faulty line through errorLine, where 0 means success. RunScript then carries
 * the commands out on the control and prints results and fired events in the order they happen.
 * Member names are resolved while parsing, but argument counts are checked only when the command
 * runs.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "control_fixture.h"
#include "script.h"

using sketch::ParseScript;
using sketch::ScriptCommand;
using sketchtest::ControlTest;

namespace {

const sketch::DispatchTable& Scripts() { return sketch::DispatchTable::Instance(); }

TEST(SketchScript, CommandsResolveToDispids) {
    const sketch::ParsedScript s = ParseScript(
        "## comment\n\nyqline 0 0 1.5 2 1\n#148 1,2,3 4 5 6 7 8 9 10 11 12\nCurrView = 3\n? currdraw\r\n"
        "YqText 0 0 0 \"梁\\\"A\\\\\" 3.5 \"BL\"\nYqLinesA 2 [1, 2] [3,4] 0\n!notify 101 -1\n!click 10 20\n",
        Scripts());
    ASSERT_EQ(s.errorLine, 0) << s.error;
    ASSERT_EQ(s.commands.size(), 8u);
    EXPECT_EQ(s.commands[0].dispid, 83);
    EXPECT_EQ(s.commands[0].line, 3);
    EXPECT_EQ(s.commands[0].args[2].type, sketch::VarType::R4);
    EXPECT_EQ(s.commands[0].args[4].type, sketch::VarType::I4);
    EXPECT_EQ(s.commands[1].dispid, 148);
    EXPECT_EQ(s.commands[1].args.size(), 12u);
    EXPECT_EQ(s.commands[2].kind, ScriptCommand::Kind::Put);
    EXPECT_EQ(s.commands[3].kind, ScriptCommand::Kind::Get);
    EXPECT_EQ(s.commands[3].dispid, 2);
    EXPECT_EQ(s.commands[4].args[3].s, "梁\"A\\");
    EXPECT_EQ(s.commands[5].args[1].values, (std::vector<double>{1, 2}));
    EXPECT_EQ(s.commands[6].kind, ScriptCommand::Kind::Notify);
    EXPECT_EQ(s.commands[6].b, -1);
    EXPECT_EQ(s.commands[7].kind, ScriptCommand::Kind::Click);
}

TEST(SketchScript, ErrorsNameTheirLine) {
    struct Case {
        std::string text;
        int line;
    };
    // The loop adds 1,000,001 values and the closing 1 makes it 1,000,002, all on one line.
    std::string manyValues = "YqLinesA 2 [";
    for (int i = 0; i <= 1000000; ++i) manyValues += "1,";
    manyValues += "1] [1] 0\n";
    const Case cases[] = {
        {"YqLine 0 0 1 1 0\nNoSuchMember 1\n", 2},
        {"#44 1\n", 1},
        {"\n\nYqText 0 0 0 \"open 3 \"BL\n", 3},
        {"YqLinesA 2 [1, x] [1, 2] 0\n", 1},
        {"CurrView = 1 2\n", 1},
        {"!notify 1\n", 1},
        {"!jump 1 2\n", 1},
        {"YqLine 0 0 1 1 0\n" + std::string(4097, ' ') + "\n", 2},
        {manyValues, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseScript(c.text, Scripts()).errorLine, c.line) << c.text.substr(0, 40);
    // The other side of the length limit: 4096 characters parse, while the 4097 in the table above
    // are an error.
    EXPECT_EQ(ParseScript(std::string(4096, ' ') + "\n", Scripts()).errorLine, 0);
}

TEST_F(ControlTest, ScriptRunPrintsResultsAndEvents) {
    const sketch::ParsedScript s =
        ParseScript("CurrGroupID = 6\nYqLine 0 0 10 0 0\nAddSelEnt 1\n!notify 101 0\nYqLine 1 2\n? GetSelectedCount\nClearSelectList\n", Scripts());
    ASSERT_EQ(s.errorLine, 0);
    std::ostringstream out;
    sketch::RunScript(s.commands, control, Scripts(), out);
    // YqLine 1 2 parses but fails when run, with the code for a bad parameter count, and the
    // commands after it still run. The event line stands before the answer because the event fires
    // while the notification is being handled.
    EXPECT_EQ(out.str(),
              "136 CurrGroupID := 6\n83 YqLine = 1\n140 AddSelEnt = (none)\nnotify 101 0\n"
              "event AfterSelectChanged(1, 6)\nanswer -1\n83 YqLine = error 0x8002000E\n138 GetSelectedCount = 1\n"
              "139 ClearSelectList = (none)\n");
}

TEST_F(ControlTest, ScriptClickReachesTheView) {
    control.SetCurrGroupID(4);
    control.YqLine(0, 0, 100, 0, 0);
    // Zoom before converting: the pixel of the line's midpoint (50, 0) holds only for the view's
    // current scale and origin.
    control.ZoomAll();
    const ui::PointF p = control.View().m_cCoor.ToPixel(50, 0);
    const std::string at = std::to_string(static_cast<int>(p.x + 0.5)) + " " + std::to_string(static_cast<int>(p.y + 0.5));
    const sketch::ParsedScript s = ParseScript("!click " + at + "\n", Scripts());
    ASSERT_EQ(s.errorLine, 0);
    std::ostringstream out;
    sketch::RunScript(s.commands, control, Scripts(), out);
    // The script takes the point as "x y" but events print "x, y", so the blank is replaced for
    // the expected text. The leading 1 in LButtonDown is the left button with no modifier key.
    const std::string xy = at.substr(0, at.find(' ')) + ", " + at.substr(at.find(' ') + 1);
    EXPECT_EQ(out.str(), "click " + at + "\nevent LButtonDown(1, " + xy +
                             ")\nevent EntityHited(1)\nevent AfterSelectChanged(1, 4)\n");
}

}  // namespace
