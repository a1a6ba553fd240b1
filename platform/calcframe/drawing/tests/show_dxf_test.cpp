/*
 * Shows drawings with no viewer set, where the result goes to files under the work path, then with
 * a viewer callback that takes the call instead. Work path, messages and viewer are global state,
 * and both tests count on no viewer being set when they start.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "calcframe/base_sgt.h"
#include "calcframe/chang.h"
#include "calcframe/globals.h"
#include "calcframe/messages.h"
#include "calcframe/show_dxf.h"
#include "drawing_test_support.h"

namespace {

std::vector<std::string> FilesUnder(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.is_regular_file()) files.push_back(std::filesystem::relative(e.path(), folder).string());
    return files;
}

TEST(DrawingShow, HeadlessWritesOnlyIntoThePrivateFolder) {
    drawing_test::TempFolder work;
    calcframe::Scoped<std::string> path(G_strWorkPath, work.path());
    // Clears earlier messages, since exactly two are expected below, one for each call.
    calcframe::ResetMessageState();
    auto c = CBase_SGT::NewMemDxf();
    c->Draw_Line(0, 0, 10, 10);
    ASSERT_EQ(Show_DXF(c.get(), 0, 0), 1);
    CChang field;
    field.m_aNode = {CChangNode(0, 0, 0), CChangNode(0.01f, 0, 1), CChangNode(0, 0.01f, 2)};
    field.m_aTri.emplace_back(1, 2, 3);
    ASSERT_EQ(Show_DXF1(c.get(), &field, 0, 0), 1);
    const std::string folder = calcframe::RunTempFolder();
    ASSERT_EQ(folder.rfind(work.path(), 0), 0u);
    const auto files = FilesUnder(work.path());
    ASSERT_EQ(files.size(), 4u);
    // Paths are relative to the work folder, so each must begin with the private folder's name; a
    // file written beside that folder would fail.
    for (const auto& f : files) EXPECT_EQ(f.rfind(std::filesystem::path(folder).parent_path().filename().string(), 0), 0u) << f;
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all, std::filesystem::perms::owner_all);
    const auto messages = calcframe::Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].text.find("show_"), std::string::npos);
    EXPECT_EQ(Show_DXF(nullptr), 0);
}

TEST(DrawingShow, EmptyWorkPathIsRefusedAndViewerTakesOver) {
    calcframe::Scoped<std::string> path(G_strWorkPath, std::string());
    CBase_SGT c;
    EXPECT_EQ(Show_DXF(&c), 0);
    int shown = 0;
    calcframe::SetDxfViewer([&](const DXF&, const CChang*) {
        ++shown;
        return 1;
    });
    EXPECT_EQ(Show_DXF(&c), 1);
    // The viewer is global and its lambda refers to the local counter, so it must be removed
    // before the test ends.
    calcframe::SetDxfViewer({});
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(calcframe::HasDxfViewer());
}

}  // namespace
