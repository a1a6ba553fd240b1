// Bar and stirrup names of the user-defined grades that start with "##" (or
// backslashes and "##") read back unchanged, the fields after them in place.

#include <string>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <calcframe/text_file.h>
#include <sectiondesign/custom_jm_data.h>

namespace {

using calcframe::TextFile;

std::string Saved(const CCustomJMData& c) {
    auto f = TextFile::ToMemory();
    EXPECT_EQ(c.Save(f.get()), 1);
    return f->Bytes();
}

TEST(SdTextLineRoundTrip, SteelNamesOfTheCustomGrades) {
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    for (const char* text : {"##HRB400", "##", "\\##x", "\\\\##x"}) {
        SCOPED_TRACE(text);
        CCustomJMData c;
        for (std::string& name : c.m_strZJName) name = text;
        c.m_strGJName = text;
        const std::string bytes = Saved(c);

        CCustomJMData back;
        auto in = TextFile::FromBytes(bytes + "next\n");
        ASSERT_EQ(back.Load(in.get()), 1);
        for (const std::string& name : back.m_strZJName) EXPECT_EQ(name, text);
        EXPECT_EQ(back.m_strGJName, text);
        EXPECT_EQ(Saved(back), bytes);
        EXPECT_EQ(in->ReadBytes(in->BytesLeft()), "next\n");
    }
}

}  // namespace
