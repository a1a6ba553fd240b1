// The gravity-wharf project and design scheme: defaults, the section the
// scheme makes, and the scheme record in its versions.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include <calcframe/text_file.h>

#include "gravitymodel/grqw_fangan.h"
#include "gravitymodel/grqw_gongcheng.h"

namespace {

using namespace gravitymodel;

// Serialises through Save_Data into memory, so that two objects can be compared by every byte they
// would store. The return code is ignored, which lets the helper serve for schemes and sections
// alike.
template <class T>
std::string Saved(const T& object) {
    auto f = calcframe::TextFile::ToMemory();
    object.Save_Data(f.get());
    return f->Bytes();
}

// Stored (GBK) bytes of UTF-8 text.
std::string Stored(const std::string& utf8) {
    // Expected literals take the same encoding step as text in a record, so they can be compared
    // with saved bytes directly.
    auto f = calcframe::TextFile::ToMemory();
    f->Puts(utf8);
    return f->Bytes();
}

TEST(GmScheme, DefaultsAndTheSectionOfEachStructureType) {
    CGRQWFangAn scheme;
    EXPECT_EQ(scheme.Name, "方案");
    EXPECT_EQ(scheme.StructureType, 2);
    EXPECT_EQ(scheme.CaissonType, 0);
    EXPECT_TRUE(scheme.Text2.empty() && scheme.Text3.empty());
    EXPECT_EQ(scheme.Int3 + scheme.Int4 + scheme.m_nInt1 + scheme.m_nInt2, 0);
    EXPECT_EQ(scheme.DuanMian, nullptr);
    EXPECT_EQ(scheme.GetFangAnFileName(), "");

    for (int type = 0; type <= 4; ++type) {
        CGRQWFangAn s;
        s.StructureType = type;
        // CreateData returns 1 for all five types although only type 2 makes a section, so a
        // caller has to test DuanMian itself.
        EXPECT_EQ(s.CreateData(), 1) << type;
        EXPECT_EQ(s.DuanMian != nullptr, type == 2) << type;
    }
    // A caisson type that is not built: a section without a structure.
    CGRQWFangAn other;
    // StructureType keeps its default 2 here, hence the section exists while its ChenXiang is
    // null; both pointers need a test before use.
    other.CaissonType = 1;
    other.CreateData();
    ASSERT_NE(other.DuanMian, nullptr);
    EXPECT_EQ(other.DuanMian->ChenXiang, nullptr);

    // A second call replaces the section.
    CGRQWFangAn twice;
    twice.CreateData();
    twice.DuanMian->TopLevel = 9;
    twice.CreateData();
    EXPECT_EQ(twice.DuanMian->TopLevel, 0);
    ASSERT_NE(twice.DuanMian->ChenXiang, nullptr);
}

TEST(GmScheme, NullFileAndSchemeWithoutSection) {
    CGRQWFangAn scheme;
    EXPECT_EQ(scheme.Load_Data(nullptr), 0);
    EXPECT_EQ(scheme.Save_Data(nullptr), 0);
    // Without a section only the header is written and read.
    auto out = calcframe::TextFile::ToMemory();
    // The result 0 does not mean that nothing was written: the header is already in the file when
    // the missing section ends the save.
    EXPECT_EQ(scheme.Save_Data(out.get()), 0);
    EXPECT_EQ(out->Bytes(), Stored("2\n方案\n0,0,,,2,0,0,0\n"));
    // The four extra bytes stand where a section would begin. They must still be unread after the
    // load, which shows that it stops right behind the header.
    auto in = calcframe::TextFile::FromBytes(out->Bytes() + "1,0\n");
    EXPECT_EQ(scheme.Load_Data(in.get()), 0);
    EXPECT_EQ(in->BytesLeft(), 4u);

    CGRQWGongCheng project;
    EXPECT_EQ(project.Load_Data(nullptr), 0);
    EXPECT_EQ(project.Save_Data(nullptr), 0);
    // An empty file is not a project.
    auto empty = calcframe::TextFile::FromBytes("");
    // The expected value is the base class's own result for the same file, so the test fixes no
    // number. Both calls can share the file because it holds no bytes to use up.
    EXPECT_EQ(project.Load_Data(empty.get()), project.CMTGongCheng::Load_Data(empty.get()));
}

TEST(GmScheme, VersionOneRecordReadsAsVersionTwoWritesIt) {
    CGRQWFangAn plain;
    plain.CreateData();
    plain.DuanMian->UpdateDuanMianModel();
    // These bytes serve both as the tail of the hand-made records and as the expected output, so a
    // section has to come through load and save unchanged.
    const std::string section = Saved(*plain.DuanMian);

    CGRQWFangAn v1;
    v1.CreateData();
    // Version 1 carries the name as the third field of the comma list, behind m_nInt2 (7) and
    // m_nInt1 (3); version 2 gives it a line of its own before the list.
    auto f = calcframe::TextFile::FromBytes(Stored("1\n7,3,旧方案,甲,乙,2,0,5,6\n") + section);
    ASSERT_EQ(v1.Load_Data(f.get()), 1);
    EXPECT_EQ(v1.Name, "旧方案");
    EXPECT_EQ(v1.m_nInt2, 7);
    EXPECT_EQ(v1.m_nInt1, 3);
    EXPECT_EQ(v1.Int4, 6);
    EXPECT_EQ(Saved(v1), Stored("2\n旧方案\n7,3,甲,乙,2,0,5,6\n") + section);

    // Read back, the version-2 record gives the same values.
    CGRQWFangAn v2;
    // The section must exist before loading, since a scheme without one reads only the header and
    // returns 0.
    v2.CreateData();
    auto g = calcframe::TextFile::FromBytes(Saved(v1));
    ASSERT_EQ(v2.Load_Data(g.get()), 1);
    EXPECT_EQ(Saved(v2), Saved(v1));

    // Version 0: no header fields, the section still follows.
    CGRQWFangAn v0;
    v0.CreateData();
    auto h = calcframe::TextFile::FromBytes("0\n" + section);
    EXPECT_EQ(v0.Load_Data(h.get()), 1);
    EXPECT_EQ(v0.Name, "方案");
    EXPECT_EQ(Saved(*v0.DuanMian), section);
}

TEST(GmScheme, LongNameAndLineBreaksKeepTheRecordInStep) {
    CGRQWFangAn scheme;
    scheme.CreateData();
    // 200 two-byte characters: 400 GBK bytes, beyond a 300-byte line.
    std::string name;
    for (int i = 0; i < 200; ++i) name += "港";
    scheme.Name = name;
    // Int3 is stored after the name, so 42 comes back only if the reader consumed the whole long
    // name and left no remainder to be taken for the number fields.
    scheme.Int3 = 42;
    CGRQWFangAn back;
    back.CreateData();
    auto f = calcframe::TextFile::FromBytes(Saved(scheme));
    ASSERT_EQ(back.Load_Data(f.get()), 1);
    EXPECT_EQ(back.Name, name);
    EXPECT_EQ(back.Int3, 42);
    EXPECT_EQ(Saved(back), Saved(scheme));

    // A name with line breaks is written on one line with blanks.
    scheme.Name = "甲\n乙\r丙";
    CGRQWFangAn broken;
    broken.CreateData();
    // An unreplaced break would split the name over several lines and shift each later line of the
    // record; Int3 and the section bytes below would then differ.
    auto g = calcframe::TextFile::FromBytes(Saved(scheme));
    ASSERT_EQ(broken.Load_Data(g.get()), 1);
    EXPECT_EQ(broken.Name, "甲 乙 丙");
    EXPECT_EQ(broken.Int3, 42);
    EXPECT_EQ(Saved(*broken.DuanMian), Saved(*scheme.DuanMian));
}

TEST(GmScheme, SchemeLoadsTheSameSectionAsTheSectionFile) {
    CGRQWFangAn scheme;
    scheme.CreateData();
    scheme.DuanMian->TopLevel = 5;
    scheme.DuanMian->GaiBan.Width = 9;
    scheme.DuanMian->ChenXiang->m_B = 14.5;
    scheme.DuanMian->UpdateDuanMianModel();
    // The process id in the name keeps test processes running at the same time from sharing a
    // file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("gm_scheme_section_" + std::to_string(::getpid()) + ".txt");
    ASSERT_EQ(scheme.DuanMian->SaveData(file), 1);

    CGRQWDuanMian_ChenXiang alone;
    // A section made on its own gets its caisson from this call; within a scheme, CreateData
    // provides it.
    alone.CreateZTJieGou(CX_JuXing);
    ASSERT_EQ(alone.LoadData(file), 1);
    std::filesystem::remove(file);

    CGRQWFangAn reread;
    reread.CreateData();
    auto f = calcframe::TextFile::FromBytes(Saved(scheme));
    ASSERT_EQ(reread.Load_Data(f.get()), 1);
    EXPECT_EQ(Saved(*reread.DuanMian), Saved(alone));
    // Equal bytes alone would also result if both readers dropped the same edit, so one changed
    // value is checked directly.
    EXPECT_EQ(reread.DuanMian->GaiBan.Width, 9);
}

}  // namespace
