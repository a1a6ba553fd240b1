// Number lines in text records, and the bounded multi-line reader.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <calcframe/text_file.h>

#include "piermodel/model_functions.h"

namespace record_lines_test {

// Checks number arrays stored as text lines. The multi-line form starts with a header of values
// per line and number of lines, which the reader must hold against both the file and the caller's
// array. The float form has no header, so its reader depends on the caller's count.
TEST(PmFunctions, MultiLineArraysRoundTrip) {
    const double a[7] = {1, 2, 3, 4, 5, 6, 7};
    // Three per line gives 3 + 3 + 1, so the last line is short; ten per line is more than the
    // array holds.
    for (int perLine : {3, 7, 0, 10}) {
        auto out = calcframe::TextFile::ToMemory();
        EXPECT_EQ(SaveMutiDoubleAry(out.get(), 7, a, perLine), 1);
        if (perLine == 0) EXPECT_EQ(out->Bytes().substr(0, 4), "7,1\n");  // per-line 0 → n
        double b[7] = {};
        auto in = calcframe::TextFile::FromBytes(out->Bytes());
        EXPECT_EQ(LoadMutiDoubleAry(in.get(), 7, b), 1) << perLine;
        for (int i = 0; i < 7; ++i) EXPECT_EQ(b[i], a[i]) << perLine;
    }
    auto empty = calcframe::TextFile::ToMemory();
    SaveMutiDoubleAry(empty.get(), 0, a, 4);
    // With no values the header is still written, announcing zero lines.
    EXPECT_EQ(empty->Bytes(), "4,0\n");
}

TEST(PmFunctions, MultiLineReaderIsBoundedByTheFileAndTheArray) {
    const struct {
        const char* text;
        int result;
    } cases[] = {
        {"0,2\n1,2\n3,4\n", 0},            // no values per line
        {"-3,1\n1,2,3\n", 0},
        {"2,1000000000\n1,2\n", 0},       // more lines than the file holds
        {"2,3\n1,2\n3,4\n5,6\n", 1},      // the third line lies beyond a[3]
        {"5,1\n1,2,3,4,5\n", 1},          // a line longer than the array
    };
    for (const auto& c : cases) {
        // The reader is told of three values; the fourth element is a marker that must stay -1.
        double a[4] = {-1, -1, -1, -1};
        double guard = -7;
        auto in = calcframe::TextFile::FromBytes(c.text);
        EXPECT_EQ(LoadMutiDoubleAry(in.get(), 3, a), c.result) << c.text;
        EXPECT_EQ(a[3], -1.0) << c.text;  // nothing past a[n − 1]
        EXPECT_EQ(guard, -7.0);
    }
    double a[3] = {};
    auto in = calcframe::TextFile::FromBytes("2,3\n1,2\n3,4\n5,6\n");
    LoadMutiDoubleAry(in.get(), 3, a);
    // The second line starts at a[2], so its 3 is stored and its 4 dropped.
    EXPECT_EQ(a[2], 3.0);
}

TEST(PmFunctions, FloatLines) {
    const float f[3] = {1.5f, -2.25f, 3};
    auto out = calcframe::TextFile::ToMemory();
    // Unlike the multi-line writer, a count of 0 is reported as 0 and leaves no bytes, not even a
    // line end.
    EXPECT_EQ(SaveFloatAry(out.get(), 0, f), 0);
    EXPECT_EQ(out->Bytes(), "");
    SaveFloatAry(out.get(), 3, f);
    EXPECT_EQ(out->Bytes(), "1.500000,-2.250000,3.000000\n");
    float g[3] = {};
    auto in = calcframe::TextFile::FromBytes(out->Bytes());
    LoadFloatAry(in.get(), 3, g);
    EXPECT_EQ(g[1], -2.25f);
}

}  // namespace record_lines_test
