// The member dialog's help: the topic found in the help index by tool code
// and index, and the page opened only inside the help folder, handed to
// the opener as one argument.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <calcframe/globals.h>
#include <winport/encoding.h>

#include "piercalc/gj_help.h"
#include "scratch_folder.h"

namespace gj_help_test {

struct HelpFolder {
    explicit HelpFolder(const std::string& index) : saved(G_strExePath) {
        G_strExePath = folder.path();
        if (!G_strExePath.empty() && G_strExePath.back() != '/') G_strExePath += '/';
        std::filesystem::create_directories(G_strExePath + "Help");
        if (!index.empty())
            std::ofstream(G_strExePath + "Help/hlp.idx", std::ios::binary) << winport::Utf8ToGbk(index).text;
        SetGJHelpOpener([this](const std::string& program, const std::vector<std::string>& args) {
            calls.push_back(program);
            calls.insert(calls.end(), args.begin(), args.end());
            return true;
        });
    }
    ~HelpFolder() {
        SetGJHelpOpener(nullptr);
        G_strExePath = saved;
    }
    winport_test::ScratchFolder folder;
    std::string saved;
    std::vector<std::string> calls;
};

TEST(PcMemberDialogHelp, TopicsByCodeAndIndex) {
    HelpFolder help("**,横梁,说明\n横梁计算.htm\n横梁配筋.htm\n横梁裂缝.htm\n"
                    "**,纵梁,\nab\n"
                    "纵梁,not an entry\n"
                    "**,桩基,\n桩基.htm");
    struct Case {
        const char* code;
        int index;
        const char* topic;
    };
    const Case cases[] = {
        {"横梁", 0, "横梁计算.htm"}, {"横梁", 1, "横梁配筋.htm"}, {"横梁", 2, "横梁裂缝.htm"},
        {"横梁", 5, "横梁裂缝.htm"},  // at most two lines more
        {"纵梁", 0, ""},              // a line of 3 characters is no topic
        {"桩基", 0, "桩基.htm"},      // the last line has no line break to drop
        {"桩帽", 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FindGJHelpTopic(c.code, c.index), c.topic) << c.code << c.index;
}

TEST(PcMemberDialogHelp, MissingIndexGivesNoTopic) {
    HelpFolder help("");
    EXPECT_EQ(FindGJHelpTopic("横梁", 0), "");
}

TEST(PcMemberDialogHelp, OpensOnlyPagesInsideTheHelpFolder) {
    HelpFolder help("");
    EXPECT_EQ(OpenGJHelpTopic("横梁计算.htm"), 1);
    EXPECT_EQ(help.calls, (std::vector<std::string>{"xdg-open", G_strExePath + "Help/hlp1/横梁计算.htm"}));
    EXPECT_EQ(OpenGJHelpTopic("beam/a page; rm -rf x.htm"), 1);
    EXPECT_EQ(help.calls.back(), G_strExePath + "Help/hlp1/beam/a page; rm -rf x.htm");
    help.calls.clear();
    for (const char* topic : {"../../etc/passwd", "-x", "/etc/passwd", "a\\..\\b.htm", "a/../../b.htm", "", "."})
        EXPECT_EQ(OpenGJHelpTopic(topic), 0) << topic;
    EXPECT_TRUE(help.calls.empty());
}

}  // namespace gj_help_test
