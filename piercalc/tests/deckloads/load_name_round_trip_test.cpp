// A name alone on its line that ends in carriage returns before its comma
// is read without them, so that what is written reads back as itself.

#include <gtest/gtest.h>

#include <string>

#include <calcframe/text_file.h>

#include "piercalc/deck_load_items.h"
#include "piercalc/load_combinations.h"
#include "piercalc/machines.h"

namespace load_name_round_trip_test {

// Reads `before` + name line + `after`, then writes, reads back and writes
// again: the name has no carriage return and both writes are equal.
template <class Record>
void ExpectNameRoundTrips(const std::string& before, const std::string& after) {
    for (const char* nameLine : {"x\r,\n", "x\r\r,tail\n", "荷载\r,\n"}) {
        SCOPED_TRACE(nameLine);
        Record record;
        auto in = calcframe::TextFile::FromBytes(before + nameLine + after);
        ASSERT_EQ(record.LoadData(in.get()), 1);
        EXPECT_EQ(record.m_strName.find('\r'), std::string::npos);
        auto out = calcframe::TextFile::ToMemory();
        record.SaveData(out.get());
        Record again;
        auto back = calcframe::TextFile::FromBytes(out->Bytes());
        ASSERT_EQ(again.LoadData(back.get()), 1);
        EXPECT_EQ(again.m_strName, record.m_strName);
        auto second = calcframe::TextFile::ToMemory();
        again.SaveData(second.get());
        EXPECT_EQ(second->Bytes(), out->Bytes());
    }
}

TEST(LoadNameRoundTrip, CarriageReturnsBeforeTheCommaAreNoPartOfTheName) {
    ExpectNameRoundTrips<CLoadXX>("", "1,2,1,1.5,0.5,0,0\n");
    ExpectNameRoundTrips<CHeZai_ZDY>("", "0,1,2,3,4,5\n");
    ExpectNameRoundTrips<CJiXie>("3,2,0,1.5,2,0\n", "");
}

}  // namespace load_name_round_trip_test
