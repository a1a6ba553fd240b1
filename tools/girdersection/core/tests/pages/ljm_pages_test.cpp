// The picture choice, the option-switch predicates and the switches, editors
// and pick on the design tab in a headless run.

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_runner.h>
#include <ui/dialog.h>

#include "girdersection/ljm_entry.h"
#include "girdersection/ljm_pages.h"
#include "girdersection/ljm_templates.h"

namespace ljm_pages_test {

CLiangJMData Member(int kind, int shape, int beamType = 0, int crossBeam = 0, int slabType = 0) {
    CLiangJMData d;
    d.m_nKind = kind;
    d.m_nShape = shape;
    d.m_nBeamType = beamType;
    d.m_bCrossBeam = crossBeam;
    d.m_nSlabType = slabType;
    return d;
}

TEST(LjmPicture, ChoiceByKindAndShape) {
    struct Case {
        CLiangJMData data;
        const char* name;
    };
    const Case cases[] = {
        {Member(0, 0, 1), "IDR_WMF_JM_SHEN"}, {Member(0, 0), "IDR_WMF_JM_JX"},       {Member(0, 1), "IDR_WMF_JM_GZX"},
        {Member(0, 2), "IDR_WMF_JM_TX"},      {Member(0, 3), "IDR_WMF_JM_DTX"},      {Member(0, 4), "IDR_WMF_JM_HLX1"},
        {Member(0, 5), "IDR_WMF_JM_HLX2"},    {Member(1, 0), "IDR_WMF_JM_JX_DH"},    {Member(1, 1), "IDR_WMF_JM_HLX2"},
        {Member(1, 2), "IDR_WMF_JM_HLX1"},    {Member(1, 3), ""},                    {Member(1, 5), ""},
        {Member(2, 0), "IDR_WMF_JM_BAN"},     {Member(3, 2), "IDR_WMF_JM_BAN_DH"},   {Member(4, 0), "IDR_WMF_JM_ZHUANGMAO"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ljmpage::PictureName(c.data), c.name) << c.data.m_nKind << "/" << c.data.m_nShape;
}

TEST(LjmSwitch, WhereThePrestressAndBentUpBoxesAreOffered) {
    EXPECT_TRUE(ljmpage::PrestressAllowed(Member(0, 0)));
    EXPECT_FALSE(ljmpage::PrestressAllowed(Member(0, 0, 1)));  // deep
    EXPECT_FALSE(ljmpage::PrestressAllowed(Member(0, 4)));
    EXPECT_FALSE(ljmpage::PrestressAllowed(Member(0, 5)));
    EXPECT_TRUE(ljmpage::PrestressAllowed(Member(1, 0)));
    EXPECT_FALSE(ljmpage::PrestressAllowed(Member(1, 0, 0, 1)));
    EXPECT_TRUE(ljmpage::PrestressAllowed(Member(2, 0)));
    EXPECT_FALSE(ljmpage::PrestressAllowed(Member(2, 0, 0, 0, 1)));
    EXPECT_TRUE(ljmpage::PrestressAllowed(Member(3, 0)));
    EXPECT_FALSE(ljmpage::PrestressAllowed(Member(4, 0)));

    EXPECT_TRUE(ljmpage::BentUpAllowed(Member(0, 2)));
    EXPECT_FALSE(ljmpage::BentUpAllowed(Member(0, 0, 1)));
    EXPECT_TRUE(ljmpage::BentUpAllowed(Member(1, 0)));
    EXPECT_FALSE(ljmpage::BentUpAllowed(Member(2, 0)));
    EXPECT_FALSE(ljmpage::BentUpAllowed(Member(4, 0)));

    EXPECT_EQ(ljmpage::PrestressTableMode(Member(0, 0)), 0);
    EXPECT_EQ(ljmpage::PrestressTableMode(Member(2, 0)), 0);
    EXPECT_EQ(ljmpage::PrestressTableMode(Member(3, 0)), 1);
    EXPECT_EQ(ljmpage::PrestressTableMode(Member(1, 0)), 1);
    EXPECT_EQ(ljmpage::PrestressTableMode(Member(1, 0, 0, 1)), 2);
}

// The design tab of a run on a fresh folder, driven by the handler.
void RunOnDesignTab(const std::function<void(ui::ScriptDialog& shell, ui::ScriptDialog& design)>& steps) {
    const auto folder = std::filesystem::temp_directory_path() / "ljm-pages-run";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = folder.string() + "/";
    dialogshell::RunOptions options;
    options.folder = path;
    options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
                                    auto design = d.Page(ljmpage::kDesignPageId);
                                    ASSERT_TRUE(design.has_value());
                                    steps(d, *design);
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    dialogshell::RunHeadless([&] { return RunLjmEntry(path.c_str(), ""); }, std::move(options));
    std::filesystem::remove_all(folder);
}

TEST(LjmPage, DefaultBeamOffersBothBoxesAndTheButtonsFollowTheTicks) {
    RunOnDesignTab([](ui::ScriptDialog&, ui::ScriptDialog& design) {
        EXPECT_EQ(design.Checked(ljmpage::kYylCheckId), 0);
        EXPECT_TRUE(design.Item(ljmpage::kYylCheckId)->IsEnabled());
        EXPECT_FALSE(design.Item(ljmpage::kYylButtonId)->IsEnabled());
        EXPECT_TRUE(design.Check(ljmpage::kYylCheckId, true));
        EXPECT_TRUE(design.Item(ljmpage::kYylButtonId)->IsEnabled());
        EXPECT_EQ(design.Checked(ljmpage::kAsbCheckId), 0);
        EXPECT_TRUE(design.Check(ljmpage::kAsbCheckId, true));
        EXPECT_TRUE(design.Item(ljmpage::kAsbButtonId)->IsEnabled());
    });
}

}  // namespace ljm_pages_test
