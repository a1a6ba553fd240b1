// The span section: area and second moment against the parallel-axis
// theorem, checks, contact width, design kind and the two text lines.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <calcframe/text_file.h>

#include "elasticbedbeam/djl_jie_mian.h"

namespace section_test {

// Stacked rectangles by the parallel-axis theorem in double.
struct Stack {
    double A = 0, ybar = 0, I = 0;
};
// Parts are width and thickness from the bottom up. The first pass sums area and first moment
// about the bottom edge; the second adds each part's own w t³ / 12 and its area times the squared
// distance to the centroid. At least one part must have area, as the first moment is divided by
// the total.
Stack ParallelAxis(const std::vector<std::pair<double, double>>& parts) {
    Stack s;
    double below = 0, first = 0;
    for (auto [w, t] : parts) {
        s.A += w * t;
        first += w * t * (below + t / 2);
        below += t;
    }
    s.ybar = first / s.A;
    // The second pass climbs the stack again and needs the height from 0.
    below = 0;
    for (auto [w, t] : parts) {
        const double d = below + t / 2 - s.ybar;
        s.I += w * t * t * t / 12 + w * t * d * d;
        below += t;
    }
    return s;
}

std::vector<std::string> WrittenLines(const CDJLJieMian& section) {
    auto out = calcframe::TextFile::ToMemory();
    section.SaveData(out.get());
    std::vector<std::string> lines;
    std::string line;
    for (char c : out->Bytes()) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    // Text without a final line break would be missing from the returned lines, so it is reported
    // here.
    EXPECT_TRUE(line.empty()) << "the record ends with a line break";
    return lines;
}

TEST(DjlSection, AreaAndSecondMomentByParallelAxes) {
    CDJLJieMian rect;
    rect.m_nType = CDJLJieMian::kRectangle;
    rect.m_fDim[1] = 1000;
    rect.m_fDim[3] = 1000;
    // Setting the fields does not update area and second moment; they hold the former section
    // until this call.
    rect.CalAI();
    EXPECT_NEAR(rect.m_fA, 1.0e6, 1.0);
    EXPECT_NEAR(rect.m_fI, 1.0e12 / 12, 1.0e12 / 12 * 1e-6);

    // The default inverted T; the haunches are not counted.
    const CDJLJieMian tee;
    // By hand: (240000 × 100 + 800000 × 600) / 1040000 = 484.615 for the centroid.
    const Stack s = ParallelAxis({{1200, 200}, {1000, 800}});
    EXPECT_NEAR(s.A, 1040000.0, 1e-6);
    EXPECT_NEAR(s.ybar, 484.615, 1e-3);
    EXPECT_NEAR(s.I, 8.96205e10, 1e5);
    EXPECT_NEAR(tee.m_fA, s.A, 1.0);
    EXPECT_NEAR(tee.m_fI, s.I, s.I * 1e-6);

    // Three random stacks through the free function.
    const float w[3] = {300, 1500, 640};
    const float t[3] = {125, 80, 910};
    float A = 0, I = 0;
    EXPECT_EQ(CalZuHeJM(w, t, 3, &A, &I), 1);
    const Stack three = ParallelAxis({{300, 125}, {1500, 80}, {640, 910}});
    EXPECT_NEAR(A, three.A, three.A * 1e-6);
    // Wider than for the area, since the function returns single precision and the second moment
    // takes more steps.
    EXPECT_NEAR(I, three.I, three.I * 1e-5);

    CDJLJieMian none;
    none.m_nType = 0;
    none.CalAI();
    EXPECT_EQ(none.m_fA, 0.0f);
    EXPECT_EQ(none.m_fI, 0.0f);
}

TEST(DjlSection, ChecksContactWidthAndKind) {
    CDJLJieMian tee;
    // With the 400 below this makes 1100, more than the default height of 1000; the check raises
    // the height to the sum instead of cutting the parts.
    tee.m_fDim[4] = 700;
    tee.m_fDim[5] = 400;  // hf + dh > h
    tee.m_fDim[1] = -5;   // negative → 0 → at least 1
    tee.m_fDim[7] = -3;
    tee.CheckData();
    EXPECT_EQ(tee.H(), 1100.0f);
    EXPECT_EQ(tee.B(), 1.0f);
    EXPECT_EQ(tee.m_fDim[7], 0.0f);

    struct Case {
        int type;
        float b, bf, start, width;
        int code;
    };
    // The width is b for a rectangle and bf for an inverted T. Other kinds keep the value the
    // caller passed in, so 5 stays 5, and the lower limit of 1 still applies, so 0 becomes 1.
    const Case cases[] = {
        {1, 800, 1200, 5, 800, 0},
        {2, 800, 1200, 5, 1200, 2},
        {2, 800, 0.5f, 5, 1, 2},  // at least 1
        {0, 800, 1200, 5, 5, 100},
        {7, 800, 1200, 0, 1, 100},
    };
    for (const Case& c : cases) {
        CDJLJieMian s;
        s.m_nType = c.type;
        s.m_fDim[1] = c.b;
        s.m_fDim[2] = c.bf;
        float w = c.start;
        s.GetDiKuan(&w);
        EXPECT_EQ(w, c.width) << "kind " << c.type;
        // Starts at -1, which no case expects, so a code that was not written fails.
        int code = -1;
        s.GetJMType(&code);
        EXPECT_EQ(code, c.code) << "kind " << c.type;
    }
    CDJLJieMian rect;
    rect.m_nType = 1;
    rect.m_fDim[3] = 0;
    rect.m_fDim[1] = 0.2f;
    rect.CheckData();
    EXPECT_EQ(rect.H(), 1.0f);
    EXPECT_EQ(rect.B(), 1.0f);

    std::vector<std::string> ids, names;
    EXPECT_EQ(tee.GetTypeList(ids, names), 2);
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(names, (std::vector<std::string>{"矩形", "倒T形"}));
}

TEST(DjlSection, TextLinesAndFieldReader) {
    const CDJLJieMian tee;
    const auto lines = WrittenLines(tee);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "2");
    EXPECT_EQ(lines[1], "0,1000,1200,1000,200,100,0,0,0,0,");

    // Whole millimetres; a read stops after a value without a comma.
    auto in = calcframe::TextFile::FromBytes("## comment\n1\n5,640.4,820.6\n");
    CDJLJieMian read;
    EXPECT_EQ(read.LoadData(in.get()), 1);
    EXPECT_EQ(read.m_nType, 1);
    EXPECT_FLOAT_EQ(read.m_fDim[0], 5.0f);
    EXPECT_FLOAT_EQ(read.m_fDim[1], 640.4f);
    EXPECT_FLOAT_EQ(read.m_fDim[2], 820.6f);
    EXPECT_EQ(read.m_fDim[3], 1000.0f);  // not in the line: kept
    // The area uses the 640.4 that was read; rounding happens only in the written text.
    EXPECT_NEAR(read.m_fA, 640.4 * 1000, 0.1);
    // 640.4 is written as 640 and 820.6 as 821, so saving a section with fractions and reading it
    // back does not return the same sizes.
    EXPECT_EQ(WrittenLines(read)[1], "5,640,821,1000,200,100,0,0,0,0,");
}

}  // namespace section_test
