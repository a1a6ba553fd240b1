// The committed view fixtures are the files the fixture builders write now
// (QB_REGEN_FIXTURES=1 rewrites them).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <winport/text_file.h>

#include "view_fixtures.h"

namespace {

// Each ASSERT leaves only this helper, so a test that calls it twice still goes on to its second
// file. With the variable set the file is rewritten first, and the comparison then checks what
// came back from disk.
void ExpectCommitted(const std::string& name, const std::string& fresh) {
    // MembersFileBytes reports failure as an empty string; stopping here keeps a regenerating run
    // from writing an empty fixture.
    ASSERT_FALSE(fresh.empty()) << name;
    const std::string path = std::string(DXFWND_FIXTURES) + "/" + name;
    if (std::getenv("QB_REGEN_FIXTURES")) winport::WriteFileAtomic(path, fresh);
    std::string committed;
    ASSERT_TRUE(winport::ReadFileBytes(path, committed)) << path;
    EXPECT_EQ(committed, fresh) << name;
}

TEST(ViewFixtures, CommittedFilesMatchAFreshWrite) {
    ExpectCommitted("section.dxf", view_fixtures::SectionDxfBytes());
    ExpectCommitted("members.gjm", view_fixtures::MembersFileBytes());
}

TEST(ViewFixtures, SectionHoldsTheCubeFacesAndTheMembersReadBack) {
    DXF read;
    ASSERT_EQ(read.ReadDxfBytes(view_fixtures::SectionDxfBytes()), 1);
    EXPECT_EQ(read.GetSkippedEntityCount(), 0);
    EXPECT_EQ(read.GetEntityCount(), view_fixtures::SectionDrawing()->GetEntityCount());

    std::FILE* file = std::tmpfile();
    const std::string bytes = view_fixtures::MembersFileBytes();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    // The reader starts at the current position, which fwrite left at the end.
    std::rewind(file);
    std::vector<std::unique_ptr<CYq3DGouJian>> members;
    ASSERT_EQ(ReadGouJianFile(file, members), 1);
    std::fclose(file);
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[1]->m_bTransparent, 1);
    EXPECT_EQ(members[0]->m_Box.xmin, 1000);
    EXPECT_EQ(members[1]->m_Box.xmax, 1010);
    // 72 values: 12 edges, two end points each, three coordinates per point.
    EXPECT_EQ(members[0]->m_Edge.size(), 12u * 6);
}

}  // namespace
