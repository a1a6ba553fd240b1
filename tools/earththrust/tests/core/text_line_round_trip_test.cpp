// Water-level names of the data file that start with "##" (or backslashes
// and "##") read back unchanged, the seismic data after them in place.

#include <string>

#include <gtest/gtest.h>

#include <calcframe/text_file.h>

#include "core/et_test_support.h"

namespace text_line_round_trip_test {

namespace {

std::string Written(const CTuYaLiData& d) {
    auto f = calcframe::TextFile::ToMemory();
    EXPECT_EQ(d.WriteFile(*f), 1);
    return f->Bytes();
}

TEST(EtTextLineRoundTrip, WaterLevelNames) {
    for (const char* text : {"##高水位", "##", "\\##x", "\\\\##x"}) {
        SCOPED_TRACE(text);
        CTuYaLiData d = ettest::DefaultExample();
        d.seismic = 1;
        d.levelName[0] = text;
        d.levelName[1] = text;
        const std::string bytes = Written(d);
        CTuYaLiData back;
        auto in = calcframe::TextFile::FromBytes(bytes);
        ASSERT_EQ(back.ReadFile(*in), 1);
        EXPECT_EQ(back.levelName[0], text);
        EXPECT_EQ(back.levelName[1], text);
        EXPECT_EQ(Written(back), bytes);
    }
}

}  // namespace

}  // namespace text_line_round_trip_test
