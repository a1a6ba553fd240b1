// The read check: faults go to the innermost check, a missing element and
// a non-finite attribute are named, text fields that are not finite count,
// and a list read stops at its first missing element.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <calcframe/field_scan.h>
#include <markupio/xml_load_save.h>

#include "piermodel/read_check.h"

namespace read_check_test {

TEST(PmReadCheck, InnermostCheckCollectsAndUnnotedWithoutOne) {
    pier::NoteReadFault("无人收集");  // no check alive: nothing to see
    pier::ReadCheck outer;
    pier::NoteReadFault("外层");
    {
        pier::ReadCheck inner;
        EXPECT_EQ(pier::ReadCheck::Current(), &inner);
        EXPECT_FALSE(pier::CheckCount("桩帽N", 7, 0, 6));
        EXPECT_TRUE(pier::CheckCount("桩帽N", 6, 0, 6));
        EXPECT_EQ(inner.Faults(), (std::vector<std::string>{"桩帽N超出范围：7（0…6）"}));
    }
    EXPECT_EQ(pier::ReadCheck::Current(), &outer);
    EXPECT_EQ(outer.Faults(), (std::vector<std::string>{"外层"}));
    EXPECT_FALSE(outer.Clean());
}

TEST(PmReadCheck, MissingElementAndNonFiniteAttributeAreNamed) {
    pier::ReadCheck check;
    CYqXMLLoadAndSave xml(std::string_view("<R><ZM BD=\"1\" XOFF=\"nan\" L=\"2\"/></R>"));
    ASSERT_TRUE(pier::SeekElement(&xml, "ZM"));
    int bd = 0;
    double xoff = 0, l = 0;
    EXPECT_FALSE(pier::ReadAttributes(&xml, "ZM", "%d,%g,%g", &bd, &xoff, &l));
    EXPECT_EQ(bd, 1);
    EXPECT_EQ(l, 2);
    EXPECT_FALSE(pier::SeekElement(&xml, "HL"));
    EXPECT_EQ(check.Faults(), (std::vector<std::string>{"元素ZM的属性XOFF不是有限数值", "缺少元素HL"}));
    EXPECT_EQ(check.First(), "元素ZM的属性XOFF不是有限数值");
}

TEST(PmReadCheck, NonFiniteTextFieldCounts) {
    pier::ReadCheck check;
    double v = 0;
    calcframe::vsscanf("1,inf", "%g,%g", &v, &v);
    EXPECT_FALSE(check.Clean());
    EXPECT_NE(check.First().find("inf"), std::string::npos) << check.First();
}

TEST(PmReadCheck, ListStopsAtFirstMissingElement) {
    pier::ReadCheck check;
    CYqXMLLoadAndSave xml(std::string_view("<R><DZX/><DZX/><ZM/></R>"));
    int read = 0;
    for (int i = 0; i < 5 && pier::SeekElement(&xml, "DZX"); ++i) ++read;  // the file claims five
    EXPECT_EQ(read, 2);
    EXPECT_EQ(check.Faults(), (std::vector<std::string>{"缺少元素DZX"}));
}

}  // namespace read_check_test
