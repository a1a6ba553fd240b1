// A force record whose name reads like a comment line is written so that it
// reads back as itself, and the lines after it stay in their places.

#include <gtest/gtest.h>

#include <string>

#include <calcframe/text_file.h>

#include "piercalc/pile_exchange.h"

namespace force_record_name_test {

TEST(ForceRecordName, NamesLikeCommentLinesReadBackAsThemselves) {
    for (const char* name : {"##", "##组合", "\\##"}) {
        SCOPED_TRACE(name);
        CPaiJiaNeiLiData record;
        record.SetName(name);
        record.m_nKind = 3;
        record.m_fGroup2[0] = 12.5f;
        auto out = calcframe::TextFile::ToMemory();
        record.SaveData(out.get());
        CPaiJiaNeiLiData back;
        auto in = calcframe::TextFile::FromBytes(out->Bytes());
        ASSERT_EQ(back.LoadData(in.get()), 1);
        EXPECT_EQ(back.GetName(), name);
        EXPECT_EQ(back.m_nKind, 3);
        EXPECT_EQ(back.m_fGroup2[0], 12.5f);
        auto again = calcframe::TextFile::ToMemory();
        back.SaveData(again.get());
        EXPECT_EQ(again->Bytes(), out->Bytes());
    }
}

}  // namespace force_record_name_test
