// The earth-pressure profile: pressures and resultants against hand values
// and a quadrature, records, the document table and the result table.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/doc_rtf.h>
#include <calcframe/rtf.h>
#include <calcframe/text_file.h>

#include "gm_test_support.h"
#include "gravitymodel/tuyali.h"

namespace {

using namespace gravitymodel;

// The pair holds the pressure just above and just below the point, in that order. The other fields
// keep their defaults, so a test sets only what it needs.
CTYLKeyPt Point(double depth, double upper, double lower) {
    CTYLKeyPt p;
    p.Depth = depth;
    p.e = {upper, lower};
    return p;
}

// Between two key points the pressure runs from the lower value of the first to the upper value of
// the second, here from 10 to 30 over 4 m. The outer values, 0 above the first point and 0 below
// the last, must not enter the resultant. Its depth is measured from the top.
TEST(GmEarthProfile, ResultantOfATrapezoid) {
    CMTTuYaLi t;
    t.KeyPts = {Point(0, 0, 10), Point(4, 30, 0)};
    double zR, E;
    ASSERT_EQ(t.GetEAll(4, zR, E, 0), 1);
    EXPECT_DOUBLE_EQ(E, 80);
    EXPECT_DOUBLE_EQ(zR, 7.0 / 3);  // (2·40 + 8/3·40)/80
    // This depth cuts the segment, so the pressure there is interpolated: 10 + 20 · 2/4 = 20.
    ASSERT_EQ(t.GetEAll(2, zR, E, 0), 1);
    EXPECT_DOUBLE_EQ(E, 30);  // 2·10 + 2·(20 − 10)/2
    // A depth above the first point is a valid question with a zero resultant and returns 1. A
    // profile with a single point has no segment and returns 0, as checked below.
    ASSERT_EQ(t.GetEAll(-1, zR, E, 0), 1);
    EXPECT_EQ(E, 0);
    EXPECT_EQ(zR, 0);
    CMTTuYaLi one;
    one.KeyPts = {Point(0, 1, 1)};
    EXPECT_EQ(one.GetEAll(3, zR, E, 0), 0);
    EXPECT_EQ(one.GetMaxValue(), 1);
    EXPECT_EQ(CMTTuYaLi().GetMaxValue(), 0);
    EXPECT_EQ(t.GetMaxValue(), 30);
}

TEST(GmEarthProfile, PressureAtAKeyPointHasBothSides) {
    CMTTuYaLi t;
    t.KeyPts = {Point(0, 0, 5), Point(2, 12, 20), Point(6, 36, 0)};
    t.KeyPts[1].eH = {1, 2};
    double up, low;
    t.Gete(2, up, low, 0);
    EXPECT_EQ(up, 12);
    EXPECT_EQ(low, 20);
    // A depth within 5e-6 of a key point still counts as the point: interpolation would give about
    // 2 on both sides, not 1 and 2. The last argument selects the pressure, 0 for e and 1 for eH.
    t.Gete(2 + 5e-6, up, low, 1);
    EXPECT_EQ(up, 1);
    EXPECT_EQ(low, 2);
    t.Gete(4, up, low, 0);
    EXPECT_DOUBLE_EQ(up, 28);  // half way from 20 to 36
    EXPECT_DOUBLE_EQ(low, 28);
    // Below the last key point there is no pressure, and an unknown selector such as 3 gives 0 as
    // well.
    t.Gete(7, up, low, 0);
    EXPECT_EQ(up, 0);
    t.Gete(4, up, low, 3);
    EXPECT_EQ(low, 0);
}

// The generator has a fixed seed, so a failing trial can be repeated by its number.
TEST(GmEarthProfile, ResultantMatchesSimpsonOnRandomSteps) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0, 50);
    for (int trial = 0; trial < 20; ++trial) {
        CMTTuYaLi t;
        double depth = 0;
        for (int i = 0; i < 5; ++i) {
            const double upper = u(rng), lower = u(rng);
            t.KeyPts.push_back(Point(depth, upper, lower));
            // Steps of 0.5 to 5.5 m keep the depths strictly increasing, so no segment has zero
            // length.
            depth += 0.5 + u(rng) / 10;
        }
        // The depth has already moved one step past the last key point, so z can lie inside the
        // profile or below its end. In the second case the minimum below stops the quadrature at
        // the last point, and the resultant has to stop there too.
        const double z = depth * 0.8;
        double zR, E;
        ASSERT_EQ(t.GetEAll(z, zR, E, 0), 1);
        // Simpson on each linear piece between key points is exact.
        double e = 0, m = 0;
        for (std::size_t i = 0; i + 1 < t.KeyPts.size(); ++i) {
            const double a = t.KeyPts[i].Depth, b = std::min(t.KeyPts[i + 1].Depth, z);
            // Segments that start at or below z add nothing, and neither do the deeper ones after
            // them.
            if (b <= a) break;
            const double mid = (a + b) / 2;
            double u0, l0, um, lm, ub, lb;
            t.Gete(a, u0, l0, 0);
            t.Gete(mid, um, lm, 0);
            t.Gete(b, ub, lb, 0);
            // At a step the segment takes the lower value at its start and the upper value at its
            // end; mixing them up would bring in the neighbouring segment's pressure. Inside a
            // segment both sides are equal, so either serves for the middle.
            const double fa = l0, fm = um, fb = ub;
            e += (b - a) / 6 * (fa + 4 * fm + fb);
            // Depth times a linear pressure is quadratic, and Simpson's rule is exact up to
            // cubics, so the tolerances below only have to cover rounding.
            m += (b - a) / 6 * (a * fa + 4 * mid * fm + b * fb);
        }
        EXPECT_NEAR(E, e, 1e-9 * std::fabs(e)) << trial;
        EXPECT_NEAR(zR, m / e, 1e-9) << trial;
    }
}

TEST(GmEarthProfile, RecordRoundTripAndBounds) {
    CMTTuYaLi t;
    t.SetName("墙后填土");
    CTYLKeyPt p = Point(1.5, 3, 4);
    p.k = {0.3, 0.31};
    p.kc = {0.5, 0.6};
    p.Spare = {7, 8};
    p.Gama = 18;
    p.SumGamaH = 27;
    p.c = {5, 6};
    t.KeyPts = {Point(0, 0, 1), p};
    auto f = calcframe::TextFile::ToMemory();
    ASSERT_EQ(t.Save_Data(f.get()), 1);
    CMTTuYaLi back;
    // The extra line shows that loading consumes exactly the lines of its own record: it must be
    // the next one read afterwards.
    auto r = calcframe::TextFile::FromBytes(f->Bytes() + "NEXT\n");
    ASSERT_EQ(back.Load_Data(r.get()), 1);
    EXPECT_EQ(back.Name, "墙后填土");
    ASSERT_EQ(back.KeyPts.size(), 2u);
    const CTYLKeyPt& q = back.KeyPts[1];
    EXPECT_EQ(q.Depth, 1.5);
    EXPECT_EQ(q.k, p.k);
    EXPECT_EQ(q.kc, p.kc);
    EXPECT_EQ(q.Spare, p.Spare);
    EXPECT_EQ(q.c, p.c);
    EXPECT_EQ(q.SumGamaH, 27);
    EXPECT_EQ(gm_test::NextLine(r.get()), "NEXT\n");
    // Upper line first, in the order k, e, eH, eV, kx, ky, kq, spare, kc, kcx, kcy, c.
    EXPECT_NE(f->Bytes().find("\n0.300000,3.000000,0.000000,0.000000,1.000000,1.000000,1.000000,7.000000,0.500000,"
                              "1.000000,1.000000,5.000000\n"),
              std::string::npos);

    auto v0 = calcframe::TextFile::FromBytes("0\n");
    EXPECT_EQ(back.Load_Data(v0.get()), 0);
    // A record with an absurd number in its header must be refused with 0 instead of being read
    // on.
    auto huge = calcframe::TextFile::FromBytes("2\nx\n2000000000\n1\n");
    EXPECT_EQ(back.Load_Data(huge.get()), 0);
    EXPECT_TRUE(CTYLKeyPt().operator<(p));
}

// The arguments after the point are the column, the point before it, the elevation of the top and
// the side, where 1 reads the upper value and 0 the lower. At depth 3.5 below 4 the elevation is
// 0.500.
TEST(GmEarthProfile, KeyPointValues) {
    CTYLKeyPt prev = Point(1, 0, 0);
    CTYLKeyPt p = Point(3.5, 12, 15);
    p.kcy = {0.25, 0.75};
    p.Gama = 9.5;
    EXPECT_EQ(CMTTuYaLi::GetKeyPtValue(&p, 1, &prev, 4, 1), "0.500");
    EXPECT_EQ(CMTTuYaLi::GetKeyPtValue(&p, 2, &prev, 4, 1), "2.500");
    // The first point has no predecessor, so its layer thickness is 0; with one it is the
    // difference of the depths, 3.5 − 1 = 2.5.
    EXPECT_EQ(CMTTuYaLi::GetKeyPtValue(&p, 2, nullptr, 4, 1), "0.000");
    EXPECT_EQ(CMTTuYaLi::GetKeyPtValue(&p, 3, &prev, 4, 0), "9.500");
    EXPECT_EQ(CMTTuYaLi::GetKeyPtValue(&p, 7, &prev, 4, 1), "12.000");
    EXPECT_EQ(CMTTuYaLi::GetKeyPtValue(&p, 7, &prev, 4, 0), "15.000");
    EXPECT_EQ(CMTTuYaLi::GetKeyPtValue(&p, 14, &prev, 4, 0), "0.750");
    EXPECT_EQ(CMTTuYaLi::GetKeyPtValue(&p, 99, &prev, 4, 0), "0.000");
}

// Rows of cell texts without any formatting; the rows of several tables follow each other in one
// list.
struct TableText {
    std::vector<std::vector<std::string>> rows;
};

// Reads the written RTF back through the document reader, so the tests check what a document would
// contain and not the calls that wrote it. A document without a table gives no rows.
TableText ReadTable(const CRTF& rtf) {
    calcframe::doc::Document doc;
    EXPECT_EQ(calcframe::doc::ReadRtf(rtf.RtfBytes(), doc), 1);
    TableText t;
    for (const auto& b : doc.blocks)
        if (const auto* table = std::get_if<calcframe::doc::Table>(&b))
            for (const auto& row : table->rows) {
                std::vector<std::string> cells;
                for (const auto& cell : row.cells) {
                    std::string s;
                    // A cell's text may be split into runs, for instance at a change of font, so
                    // they are joined before comparing.
                    for (const auto& para : cell.paragraphs)
                        for (const auto& run : para.runs) s += run.text;
                    cells.push_back(s);
                }
                t.rows.push_back(cells);
            }
    return t;
}

TEST(GmEarthProfile, DistributionTableColumnSets) {
    CMTTuYaLi t;
    t.KeyPts = {Point(0, 0, 10), Point(2, 20, 25), Point(5, 40, 0)};
    const struct {
        // For load 0 the cohesion switch adds the kac columns, and load 1 has no unit weight
        // columns. Form 0 splits the pressure into H and V, form 1 gives one value. The last
        // switch turns ka and ea into kp and ep.
        int load, form, cohesion, active;
        std::vector<std::string> headings;
    } cases[] = {
        {0, 0, 1, 1, {"序号", "高程(m)", "hi(m)", "γi(kN/m3)", "Σγihi", "ka", "kax", "kay", "kacx", "kacy", "eaH(kPa)", "eaV(kPa)"}},
        {0, 0, 0, 0, {"序号", "高程(m)", "hi(m)", "γi(kN/m3)", "Σγihi", "kp", "kpx", "kpy", "epH(kPa)", "epV(kPa)"}},
        {0, 1, 1, 1, {"序号", "高程(m)", "hi(m)", "γi(kN/m3)", "ci(kPa)", "Σγihi", "ka", "kac", "ea(kPa)"}},
        {0, 1, 0, 0, {"序号", "高程(m)", "hi(m)", "γi(kN/m3)", "ci(kPa)", "Σγihi", "kp", "ep(kPa)"}},
        {1, 0, 1, 1, {"序号", "高程(m)", "hi(m)", "kq", "ka", "kax", "kay", "eaH(kPa)", "eaV(kPa)"}},
        {1, 1, 0, 1, {"序号", "高程(m)", "hi(m)", "ka", "ea(kPa)"}},
    };
    for (const auto& k : cases) {
        CRTF rtf;
        ASSERT_EQ(t.OutFenBuLiNew(&rtf, 3, k.load, k.form, k.cohesion, k.active), 1);
        const TableText table = ReadTable(rtf);
        // Only an inner point has two sides that matter, so it takes two rows; the first and last
        // take one each: 1 + 1 + 2 + 1 = 5.
        ASSERT_EQ(table.rows.size(), 5u) << k.load << k.form;  // header, 1, 2, 2', 3
        EXPECT_EQ(table.rows[0], k.headings);
        EXPECT_EQ(table.rows[1][0], "1");
        EXPECT_EQ(table.rows[2][0], "2");
        EXPECT_EQ(table.rows[3][0], "2'");
        EXPECT_EQ(table.rows[4][0], "3");
        EXPECT_EQ(table.rows[4][1], "-2.000");  // elevation 3 − 5
    }
    CRTF none;
    // An unknown load writes no table at all, whereas a single key point below still gives the
    // header row.
    t.OutFenBuLiNew(&none, 0, 2, 0, 0, 1);
    EXPECT_TRUE(ReadTable(none).rows.empty());
    CMTTuYaLi single;
    single.KeyPts = {Point(0, 1, 1)};
    CRTF header;
    single.OutFenBuLiNew(&header, 0, 1, 1, 0, 1);
    EXPECT_EQ(ReadTable(header).rows.size(), 1u);
}

TEST(GmEarthProfile, ResultTableCells) {
    std::vector<CTYLKeyPt> pts = {Point(0, 0, 10), Point(2.5, 20, 25)};
    pts[0].Gama = 18;
    pts[1].Gama = 19;
    pts[1].eH = {17.5, 21};
    pts[1].kq = {0.4, 0.45};
    CTuYaLiResultTable table;
    EXPECT_EQ(table.ReSetCellData(), 0);
    table.KeyPts = &pts;
    ASSERT_EQ(table.ReSetCellData(), 1);
    // Unlike the document table above, this one gives both sides of each point a row, the end
    // points included, so two points make four rows.
    EXPECT_EQ(table.m_nHangNum, 4);
    EXPECT_EQ(table.m_nHangHeight, 35);
    EXPECT_EQ(table.GetHangLieString(1, 1), "1");
    EXPECT_EQ(table.GetHangLieString(2, 1), "1'");
    EXPECT_EQ(table.GetHangLieString(3, 2), "-2.500");
    EXPECT_EQ(table.GetHangLieString(1, 3), "0");  // first point: thickness and γ "0"
    EXPECT_EQ(table.GetHangLieString(1, 4), "0");
    EXPECT_EQ(table.GetHangLieString(4, 3), "2.500");
    EXPECT_EQ(table.GetHangLieString(4, 4), "19.000");
    EXPECT_EQ(table.GetHangLieString(3, 8), "17.500");
    EXPECT_EQ(table.GetHangLieString(4, 8), "21.000");
    // The field alone changes nothing until the cells are filled again. Column 4 then shows kq
    // instead of the unit weight, and eH moves from column 8 to 7.
    table.Variant = 1;
    ASSERT_EQ(table.ReSetCellData(), 1);
    EXPECT_EQ(table.GetHangLieString(4, 4), "0.450");
    EXPECT_EQ(table.GetHangLieString(3, 7), "17.500");

    CMTTuYaLi t;
    t.KeyPts = pts;
    CRTF rtf;
    ASSERT_EQ(t.OutFenBuLi(10, &rtf, 1), 1);
    const TableText inserted = ReadTable(rtf);
    ASSERT_EQ(inserted.rows.size(), 5u);
    // The read-back rows count from 0 and start with the header, so this is column 4 of the second
    // point's lower row, the same value as in the table on screen.
    EXPECT_EQ(inserted.rows[4][3], "0.450");
}

TEST(GmEarthProfile, Diagram) {
    auto c = CBase_SGT::NewMemDxf();
    CMTTuYaLi t;
    t.KeyPts = {Point(0, 0, 10), Point(4, 30, 0)};
    ASSERT_EQ(t.DrawFenBuLi(c.get(), 3, 0.2, 10, 20, 1, 5.5), 1);
    std::vector<std::string> texts;
    // The type is tested before the cast, and the texts keep the order in which they were drawn.
    for (const auto& e : c->m_aEntity)
        if (e->GetType() == DXF_TEXT) texts.push_back(static_cast<const ACAD_TEXT&>(*e).text);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "5.50");  // elevations, then the diagram's labels
    // The top elevation less the depth of the second point: 5.5 − 4 = 1.5.
    EXPECT_EQ(texts[1], "1.50");
    const auto& label = static_cast<const ACAD_TEXT&>(*c->m_aEntity[0]);
    // The label "5.50" has four characters, and three character widths of 0.2 put its start at
    // 9.4, left of the diagram's origin at 10.
    EXPECT_FLOAT_EQ(label.pt.x, 10 - 3 * 0.2f);  // trunc(0.8·4) = 3 characters
}

}  // namespace
