// The slab's input checks: one table of cases with the message, the code
// and the result, and the element-length check.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <drawpens/tb_env.h>

#include "yxb_test_support.h"

namespace yxb_data_check_test {

using yxbtest::Corner;
using yxbtest::SetPolygon;

// A 10 × 10 simply supported non-concrete square without loads.
CYxbData Square() {
    CYxbData d;
    // Judging by the cases below, a corner lists x, y, the kind of the edge starting there, that
    // kind's parameter, the edge's restraint and the corner's own restraint. The last edge closes
    // back to the first corner.
    SetPolygon(d.m_QuYu[0], 0, {{0, 0, 0, 0.5f, 1}, {10, 0, 0, 0.5f, 1}, {10, 10, 0, 0.5f, 1}, {0, 10, 0, 0.5f, 1}});
    d.m_SheJi.m_nCaiLiao = 1;
    d.m_SheJi.m_fPoisson = 0.2f;
    return d;
}

// Region 0 is the boundary and the openings follow it. The count is raised and passed on to the
// polygon count first, so that the last region is the new one: the first opening lands in region
// 1.
void AddOpening(CYxbData& d, std::initializer_list<Corner> corners) {
    d.m_nOpenings += 1;
    d.SetPolygonCount();
    SetPolygon(d.m_QuYu[static_cast<std::size_t>(d.m_nPolygons - 1)], d.m_nPolygons - 1, corners);
}

// Renumbering comes after the append so that the new load has its number when a message names it.
void AddLineLoad(CYxbData& d, CFPoint a, CFPoint b) {
    d.m_HeZai.m_aXianZai.emplace_back();
    d.m_HeZai.m_aXianZai.back().m_ptStart = a;
    d.m_HeZai.m_aXianZai.back().m_ptEnd = b;
    d.m_HeZai.RenumberXianZai();
}

void AddPointLoad(CYxbData& d, CFPoint p) {
    d.m_HeZai.m_aJiZhong.emplace_back();
    d.m_HeZai.m_aJiZhong.back().m_Point = p;
    d.m_HeZai.RenumberJiZhong();
}

// Result and code are kept apart because a warning still passes: it gives result 1 with code 0,
// while a refusal gives 0 with code 301.
struct CheckCase {
    const char* name;
    std::function<void(CYxbData&)> change;
    int result;
    // -100 is this table's own mark and is never compared with a message's code.
    int code;             // of the last message (-100: no message)
    const char* message;  // the last message ("" none)
};

TEST(YxbDataCheck, CasesWithMessageCodeAndResult) {
    // The support cases turn on whether the slab can still rotate about a line: a straight simply
    // supported edge is such a line and is refused, while an arc edge or one fixed corner is
    // enough.
    const CheckCase cases[] = {
        {"the square passes", [](CYxbData&) {}, 1, -100, ""},
        {"two simply supported corners",
         [](CYxbData& d) {
             // Two point supports leave the slab free to turn about the line through them, here y
             // = 0.
             SetPolygon(d.m_QuYu[0], 0, {{0, 0, 0, 0.5f, 0, 1}, {10, 0, 0, 0.5f, 0, 1}, {10, 10}, {0, 10}});
         },
         0, 301, "约束条件不满足!"},
        {"three collinear simply supported corners",
         [](CYxbData& d) {
             // The third support lies on the same line y = 0, so it does not stop the rotation.
             SetPolygon(d.m_QuYu[0], 0,
                        {{0, 0, 0, 0.5f, 0, 1}, {5, 0, 0, 0.5f, 0, 1}, {10, 0, 0, 0.5f, 0, 1}, {10, 10}, {0, 10}});
         },
         0, 301, "约束条件不满足!"},
        {"a straight simply supported edge alone",
         [](CYxbData& d) { SetPolygon(d.m_QuYu[0], 0, {{0, 0, 0, 0.5f, 1}, {10, 0}, {10, 10}, {0, 10}}); }, 0, 301,
         "约束条件不满足!"},
        {"a simply supported arc edge alone",
         [](CYxbData& d) { SetPolygon(d.m_QuYu[0], 0, {{0, 0, 2, 20, 1}, {10, 0}, {10, 10}, {0, 10}}); }, 1, -100,
         ""},
        {"one fixed corner",
         [](CYxbData& d) { SetPolygon(d.m_QuYu[0], 0, {{0, 0, 0, 0.5f, 0, 2}, {10, 0}, {10, 10}, {0, 10}}); }, 1,
         -100, ""},
        {"crossing openings",
         [](CYxbData& d) {
             // The two squares share only the patch from (4, 4) to (5, 5), so neither contains the
             // other.
             AddOpening(d, {{2, 2}, {5, 2}, {5, 5}, {2, 5}});
             AddOpening(d, {{4, 4}, {7, 4}, {7, 7}, {4, 7}});
         },
         0, 301, "内部开洞1与内部开洞2相交!"},
        {"nested openings",
         [](CYxbData& d) {
             AddOpening(d, {{2, 2}, {8, 2}, {8, 8}, {2, 8}});
             AddOpening(d, {{4, 4}, {5, 4}, {5, 5}, {4, 5}});
         },
         0, 301, "内部开洞1包含内部开洞2!"},
        {"an opening beyond the boundary",
         [](CYxbData& d) { AddOpening(d, {{8, 8}, {12, 8}, {12, 12}, {8, 12}}); }, 0, 301, "边界不能包含内部开洞1"},
        {"a point load outside warns",
         [](CYxbData& d) { AddPointLoad(d, CFPoint(15, 5)); }, 1, 0, "局部集中荷载1的作用区域超出边界!"},
        {"a point load in an opening warns",
         [](CYxbData& d) {
             AddOpening(d, {{2, 2}, {5, 2}, {5, 5}, {2, 5}});
             AddPointLoad(d, CFPoint(3, 3));
         },
         1, 0, "内部开洞1包含局部集中荷载1!"},
        {"a line load across an opening warns",
         [](CYxbData& d) {
             // The load enters the opening at x = 2 and its start stays on the slab, so this is
             // only a warning. The next case, wholly inside the opening, is refused.
             AddOpening(d, {{2, 2}, {5, 2}, {5, 5}, {2, 5}});
             AddLineLoad(d, CFPoint(1, 3), CFPoint(4, 3));
         },
         1, 0, "内部开洞1与局部线性荷载1的作用范围相交!"},
        {"a line load inside an opening blocks",
         [](CYxbData& d) {
             AddOpening(d, {{2, 2}, {5, 2}, {5, 5}, {2, 5}});
             AddLineLoad(d, CFPoint(3, 3), CFPoint(4, 4));
         },
         0, 301, "内部开洞1包含局部线性荷载1!"},
        {"ν 0.5 of another material",
         [](CYxbData& d) { d.m_SheJi.m_fPoisson = 0.5f; }, 0, 301, "泊松比必须大于等于-0.499且小于0.5!"},
        {"no modulus", [](CYxbData& d) { d.m_SheJi.m_fE = 0; }, 0, 301, "弹性模量必须大于0!"},
        {"no thickness", [](CYxbData& d) { d.m_nThickness = 0; }, 0, 301, "板厚必须大于0!"},
        {"concrete within the ranges", [](CYxbData& d) { d.m_SheJi.m_nCaiLiao = 0; }, 1, -100, ""},
        {"concrete bars below the general setting",
         [](CYxbData& d) {
             d.m_SheJi.m_nCaiLiao = 0;
             // The minimum diameter of 10 is below the general setting of 12 made before the loop,
             // and the message quotes that 12.
             d.m_SheJi.m_nBarGrade = 2;
             d.m_SheJi.m_nDiaMin = 10;
         },
         0, 301, "根据总设置要求，纵筋直径最小值不能小于12!"},
    };
    G_TbEnv.dT = 12;
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new slab and a cleared message list and error code. Both are
        // global, so an earlier case would otherwise show through.
        CYxbData d = Square();
        c.change(d);
        calcframe::ResetMessageState();
        JS_ERROR_CODE = 0;
        std::string message;
        EXPECT_EQ(d.CheckData(message), c.result);
        const auto messages = calcframe::Messages();
        if (c.code == -100) {
            // The streamed text is evaluated only when the assertion fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(messages.empty()) << messages.front().text;
            continue;
        }
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back().code, c.code);
        EXPECT_EQ(messages.back().text, c.message);
        // A warning must leave the global error code at 0; only a refusal sets it.
        EXPECT_EQ(JS_ERROR_CODE, c.code == 301 ? 301 : 0);
    }
}

TEST(YxbDataCheck, ElementLength) {
    struct Row {
        float length;
        const char* message;
    };
    // The limits on this slab are 0.6 m for the line load, 1 m for the triangle's shorter sides
    // and 10 m for the boundary. A length of 1.2 exceeds the first two and 11 exceeds all three,
    // so the rows also fix which message wins.
    CYxbData d = Square();
    d.m_HeZai.m_aJunZai.resize(1);  // the unit triangle
    AddLineLoad(d, CFPoint(1, 1), CFPoint(1.6f, 1));
    const Row rows[] = {
        {0.0005f, "单元划分长度小于0.001m!"},
        {0.5f, ""},
        {0.7f, "单元划分长度大于局部线性荷载的作用长度!"},
        {1.2f, "单元划分长度大于局部均布荷载作用区域的某一边的长度!"},
        {11, "单元划分长度大于边界或洞口的长度!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.length);
        d.m_fElementLength = row.length;
        // The old text shows that a passing check clears the message.
        std::string message = "old";
        EXPECT_EQ(d.CheckMeshSize(message), *row.message ? 0 : 1);
        EXPECT_EQ(message, row.message);
    }
}

// The element length read from a file meets the mesh dialog's rule before
// a calculation: a length of -1 or 0 is refused, not meshed.
TEST(YxbRanges, ElementLengthIsCheckedWithTheData) {
    G_TbEnv.dT = 12;
    // The slab has no loads, so 11 can only exceed the 10 m edges, while -1 and 0 both fall under
    // the lower bound.
    for (const float length : {-1.0f, 0.0f, 11.0f}) {
        SCOPED_TRACE(length);
        CYxbData d = Square();
        d.m_fElementLength = length;
        calcframe::ResetMessageState();
        JS_ERROR_CODE = 0;
        std::string message;
        EXPECT_EQ(d.CheckData(message), 0);
        const auto messages = calcframe::Messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back().code, 301);
        EXPECT_EQ(messages.back().text, length > 1 ? "单元划分长度大于边界或洞口的长度!" : "单元划分长度小于0.001m!");
    }
}

// The slab's own check bounds what the mesher would refuse in its own
// words: the corners' coordinates, each edge's division length (its length
// over its divisions) and the element length.
TEST(YxbMeshBounds, TheSlabCheckNamesWhatTheMesherWouldRefuse) {
    G_TbEnv.dT = 12;
    // `message` is only the start of the expected text, since some messages go on with computed
    // figures.
    const struct {
        const char* name;
        std::function<void(CYxbData&)> change;
        const char* message;
    } cases[] = {
        {"a corner at 1e9",
         [](CYxbData& d) {
             // The second corner is moved, and the message counts corners from one.
             SetPolygon(d.m_QuYu[0], 0, {{0, 0, 0, 0.5f, 1}, {1e9f, 0, 0, 0.5f, 1}, {10, 10, 0, 0.5f, 1}, {0, 10, 0, 0.5f, 1}});
         },
         "边界的第2个角点的坐标超出±1000m"},
        {"an opening's corner below -1000",
         [](CYxbData& d) { AddOpening(d, {{2, 2}, {4, 2}, {4, -1001}}); },
         "内部开洞1的第3个角点的坐标超出±1000m"},
        {"one division of 500 m",
         [](CYxbData& d) {
             SetPolygon(d.m_QuYu[0], 0, {{0, 0, 0, 0.5f, 1}, {500, 0, 0, 0.5f, 1}, {500, 500, 0, 0.5f, 1}, {0, 500, 0, 0.5f, 1}});
             // Index 2 is edge 3 in the message: 500 m in one division is 500 m, above the limit
             // of 100 m.
             d.m_QuYu[0].m_aBian[2].m_nDivisions = 1;
         },
         "边界中边3的划分长度500.000m大于100m，请增加该边的划分段数"},
        {"every division below 0.015 m",
         [](CYxbData& d) {
             // 10 m / 1000 = 0.01 m. All four edges are changed because the message speaks of
             // every edge, and their 4000 points stay below the limit of 10000.
             for (CYxbBian& e : d.m_QuYu[0].m_aBian) e.m_nDivisions = 1000;
         },
         "边界中各边的划分长度都小于0.015m，请减少划分段数"},
        {"an element length of 150 m", [](CYxbData& d) { d.m_fElementLength = 150; }, "单元划分长度大于100m!"},
        {"a line load ending at 2000 m",
         [](CYxbData& d) { AddLineLoad(d, CFPoint(1, 1), CFPoint(2000, 1)); },
         "局部线性荷载1的端点坐标超出±1000m"},
        {"a point load at -2000 m", [](CYxbData& d) { AddPointLoad(d, CFPoint(5, -2000)); },
         "局部集中荷载1的作用点坐标超出±1000m"},
        {"a load area of more than 10000 points",
         [](CYxbData& d) {
             d.m_HeZai.m_aJunZai.resize(1);
             // The sides of 8, 8 and about 11.3 m at 0.002 m give some 13650 points. The length
             // itself stays above the 0.001 m minimum, so that check does not answer first.
             SetPolygon(d.m_HeZai.m_aJunZai[0].m_QuYu, -1, {{1, 1}, {9, 1}, {9, 9}});
             d.m_fElementLength = 0.002f;
         },
         "局部均布荷载1的作用区域划分的节点数"},
        {"an outline of more than 10000 points",
         [](CYxbData& d) {
             SetPolygon(d.m_QuYu[0], 0, {{0, 0, 0, 0.5f, 1}, {100, 0, 0, 0.5f, 1}, {100, 100, 0, 0.5f, 1}, {0, 100, 0, 0.5f, 1}});
             // 4 × 2600 = 10400 points, while each division is 100 / 2600 ≈ 0.038 m and so clears
             // the 0.015 m bound.
             for (CYxbBian& e : d.m_QuYu[0].m_aBian) e.m_nDivisions = 2600;
         },
         "边界划分的节点数10400超过10000，请加大单元划分长度或减少划分段数"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CYxbData d = Square();
        c.change(d);
        calcframe::ResetMessageState();
        JS_ERROR_CODE = 0;
        std::string message;
        EXPECT_EQ(d.CheckData(message), 0);
        const auto messages = calcframe::Messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back().code, 301);
        // rfind from position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(messages.back().text.rfind(c.message, 0), 0u) << messages.back().text;
    }
    // The bounds themselves pass: corners at ±1000 m, divisions of 100 m.
    CYxbData edge = Square();
    SetPolygon(edge.m_QuYu[0], 0,
               {{-1000, -1000, 0, 0.5f, 1}, {1000, -1000, 0, 0.5f, 1}, {1000, 1000, 0, 0.5f, 1}, {-1000, 1000, 0, 0.5f, 1}});
    // Each side is 2000 m long, so 20 divisions give exactly 100 m.
    for (CYxbBian& e : edge.m_QuYu[0].m_aBian) e.m_nDivisions = 20;
    // The element length sits on its own upper limit as well, so all three limits are inclusive.
    edge.m_fElementLength = 100;
    std::string message;
    EXPECT_EQ(edge.CheckData(message), 1) << message;
}

}  // namespace yxb_data_check_test
