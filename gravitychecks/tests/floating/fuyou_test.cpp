/*
 * Checks the floating stability of a caisson: draught, metacentric height, freeboard and ballast,
 * from the parameter record through to the printed report. Most tests start from one plain box
 * whose results can be worked out by hand, then change a few fields and compare with closed forms.
 * The record tests write parameters to text, read them back and damage single lines. The report
 * tests flatten the written document into strings and look for whole lines, so they depend on the
 * rounding and wording of the output. The last tests fill the parameters from a caisson model and
 * edit them through the two grids.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/rtf.h>
#include <calcframe/text_file.h>
#include <qbtest/record_damage.h>
#include <gravitychecks/fuyou_jisuan.h>
#include <gravitychecks/fuyou_param.h>
#include <gravitymodel/chenxiang_juxing.h>
#include <gravitymodel/goujian_gravity.h>

namespace fuyou_test {

namespace doc = calcframe::doc;

// Runs are joined without separators, so a raised exponent reads as a plain digit: B³ becomes B3,
// and 8.000³ becomes 8.0003. Tables are skipped.
std::vector<std::string> Paragraphs(const CRTF& writer) {
    std::vector<std::string> lines;
    for (const doc::Block& block : writer.GetDocument().blocks)
        if (const auto* paragraph = std::get_if<doc::Paragraph>(&block)) {
            std::string text;
            for (const doc::Run& run : paragraph->runs) text += run.text;
            lines.push_back(text);
        }
    return lines;
}

bool Has(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// The tables are copied out, so a result stays valid when the writer goes on or is gone.
std::vector<doc::Table> Tables(const CRTF& writer) {
    std::vector<doc::Table> tables;
    for (const doc::Block& block : writer.GetDocument().blocks)
        if (const auto* table = std::get_if<doc::Table>(&block)) tables.push_back(*table);
    return tables;
}

std::string CellText(const doc::Cell& cell) {
    std::string text;
    for (const doc::Paragraph& p : cell.paragraphs)
        for (const doc::Run& run : p.runs) text += run.text;
    return text;
}

// A plain box 8 × 10 × 10 m of 200 m³ concrete with its centroid 3 m up,
// no ballast (solid, heights 0), toes or plate.
CGRQWFuYouWenDingParam Box() {
    CGRQWFuYouWenDingParam p;
    p.m_dB = 8;
    p.m_dL = 10;
    p.m_dH = 10;
    p.m_dV0 = 200;
    p.m_dY0 = 3;
    // The area is a field of its own and does not follow from m_dB and m_dL. A test that changes
    // the width keeps this 80 m², and with it the draught.
    p.m_dA = 80;
    p.m_dVZhi = 0;
    p.m_bYeTi = 0;
    p.m_dYaZaiH.fill(0.0);
    return p;
}

TEST(GcFloatHydrostatics, BoxPontoon) {
    const CGRQWFuYouWenDingParam p = Box();
    // The displaced volume is 24.5·200/10.25 = 478.05 m³; over 80 m² that is a draught of 5.976 m.
    const double T = 24.5 * 200 / 10.25 / 80;
    EXPECT_NEAR(p.GetT(24.5), T, 1e-12);
    EXPECT_NEAR(p.GetT(24.5), 5.97561, 1e-5);
    EXPECT_NEAR(p.GetiAll(), 0.0, 0);
    // For a box I/V = (L·B³/12)/(L·B·T), which leaves B²/(12T) = 64/71.71 = 0.8925.
    EXPECT_NEAR(p.GetRou(), 8.0 * 8 / (12 * T), 1e-12);  // BM = I/V
    EXPECT_NEAR(p.GetRou(), 0.89252, 1e-5);
    EXPECT_NEAR(p.Getyw(), T / 2, 1e-12);
    // m = BM − (centroid height − centre of buoyancy) = 0.89252 − (3 − 2.98780) = 0.88032.
    EXPECT_NEAR(p.Getm(), 0.88032, 1e-5);
    // The freeboard takes the concrete at 25 instead of 24.5, which gives the deeper draught: 10 −
    // 6.09756 = 3.90244.
    EXPECT_NEAR(p.GetF(), 10 - 25 * 200 / 10.25 / 80, 1e-12);
    EXPECT_NEAR(p.GetF(), 3.90244, 1e-5);
    // Half the width times tan 8° is 0.562; two thirds of the 1 m wave and the 0.5 m allowance
    // bring it to 1.729.
    EXPECT_NEAR(p.GetFLimit(), 4 * std::tan(8 * std::numbers::pi / 180) + 2.0 / 3 + 0.5, 1e-12);
    EXPECT_NEAR(p.GetFLimit(), 1.72883, 1e-5);
    EXPECT_EQ(p.GetGYaZai(), 0.0);
    // With no ballast weight the centroid is given as 0 instead of a division by zero.
    EXPECT_EQ(p.GetxcYaZai(), 0.0);
    // Limits by tow and ballast.
    CGRQWFuYouWenDingParam q = p;
    // Far tow needs 0.3 with solid ballast and 0.4 with liquid; near tow needs 0.2 even while the
    // ballast is still liquid.
    EXPECT_DOUBLE_EQ(q.GetmLimit(), 0.3);
    q.m_bYeTi = 1;
    EXPECT_DOUBLE_EQ(q.GetmLimit(), 0.4);
    q.m_bJinCheng = 1;
    EXPECT_DOUBLE_EQ(q.GetmLimit(), 0.2);
    // A round caisson: I = π(B/2)⁴/4.
    q.m_bJuXing = 0;
    EXPECT_NEAR(q.GetI(), std::numbers::pi * 256 / 4, 1e-9);
}

TEST(GcFloatHydrostatics, BallastCells) {
    CGRQWFuYouWenDingParam p = Box();
    // Two rows of cells across the width, 3 m and 4 m wide, each with three cells 2.5 m long.
    p.m_nHengQiang = 2;
    p.m_nZongQiang = 3;
    p.m_dZongQiangL = 2.5;
    p.m_dHengQiangB[0] = 3;
    p.m_dHengQiangB[1] = 4;
    p.m_dDiBanH = 0.5;
    // Prism cells (no fillets or haunch): w·c·h at h/2 above the slab.
    p.m_dShuJiao = p.m_dDiJiaoB = p.m_dDiJiaoH = 0;
    p.m_dYaZaiH[0] = 2;
    p.m_dYaZaiH[1] = 1;
    double V = 0, y = 0;
    // Row 0 holds 3·2.5·2 = 15 m³ in each cell, centred 2/2 + 0.5 = 1.5 m above the base; row 1
    // holds 10 m³ at 1.0 m.
    p.GetCellV(0, V, y);
    EXPECT_NEAR(V, 3 * 2.5 * 2, 1e-12);
    EXPECT_NEAR(y, 1 + 0.5, 1e-12);
    p.GetCellV(1, V, y);
    EXPECT_NEAR(V, 4 * 2.5 * 1, 1e-12);
    // A row index past the rows in use yields zero volume and not an old or stray value.
    p.GetCellV(5, V, y);  // beyond the rows
    EXPECT_EQ(V, 0.0);
    p.m_dGamaYaZai = 10;
    p.m_dQiangX[0] = 2;
    p.m_dQiangX[1] = 6;
    // Each row's cell volume counts three times: 3·10·25 = 750 kN, and the moment about the base
    // is 3·10·(22.5 + 10) = 975 kN·m.
    EXPECT_NEAR(p.GetGYaZai(), 3 * 10 * (15 + 10), 1e-9);
    EXPECT_NEAR(p.GetMGYaZai(), 3 * 10 * (15 * 1.5 + 10 * 1.0), 1e-9);
    // The cell count and the unit weight cancel, leaving (30 + 60)/25 = 3.6 m.
    EXPECT_NEAR(p.GetxcYaZai(), (15 * 2 + 10 * 6) / 25.0, 1e-12);
    // Free surfaces: liquid Σ l·w³/12 over every cell, solid none.
    EXPECT_EQ(p.GetiAll(), 0.0);
    p.m_bYeTi = 1;
    // The free-surface inertia is 3·2.5·(3³ + 4³)/12 = 56.875 m⁴. The fill heights do not enter.
    EXPECT_NEAR(p.GetiAll(), 3 * 2.5 * (27 + 64) / 12.0, 1e-12);
    p.m_bJuXing = 0;
    p.m_dR = 2;
    // A round caisson has one circular surface of radius m_dR, πR⁴/4 = 4π, and its cell rows are
    // ignored.
    EXPECT_NEAR(p.GetiAll(), std::numbers::pi * 16 / 4, 1e-9);

    // With fillets and haunches the two formulas meet at h = hb.
    CGRQWFuYouWenDingParam h = p;
    // The copy was taken while p was round, so the box shape has to be set again before the cell
    // formulas apply.
    h.m_bJuXing = 1;
    h.m_dShuJiao = 0.2;
    h.m_dDiJiaoB = 0.3;
    h.m_dDiJiaoH = 0.4;
    h.m_dYaZaiH[0] = 0.4;
    double Va = 0, ya = 0, Vb = 0, yb = 0;
    h.GetCellV(0, Va, ya);
    // The next double above 0.4 is enough to pass the haunch top and take the other formula;
    // volume and centroid must not jump there.
    h.m_dYaZaiH[0] = std::nextafter(0.4, 1.0);
    h.GetCellV(0, Vb, yb);
    EXPECT_NEAR(Va, Vb, 1e-9);
    EXPECT_NEAR(ya, yb, 1e-9);
    EXPECT_LT(Va, 3 * 2.5 * 0.4);  // the haunches take room
    // One height goes to every row in use, here two; the third entry keeps the 0 that Box() gave
    // it.
    h.SetHYaZai(1.25);
    EXPECT_EQ(h.m_dYaZaiH[0], 1.25);
    EXPECT_EQ(h.m_dYaZaiH[1], 1.25);
    EXPECT_EQ(h.m_dYaZaiH[2], 0.0);  // beyond the rows in use
}

std::string Saved(const CGRQWFuYouWenDingParam& p) {
    auto file = calcframe::TextFile::ToMemory();
    EXPECT_EQ(p.SaveData(file.get()), 1);
    return file->Bytes();
}

TEST(GcFloatRecord, RoundTripWithBothFlags) {
    CGRQWFuYouWenDingParam p;
    p.m_nHengQiang = 4;
    // Every entry differs by row and by array, so values read into the wrong row or the wrong
    // array would show up below.
    for (int i = 0; i < 4; ++i) {
        p.m_dHengQiangB[static_cast<std::size_t>(i)] = 2.5 + i;
        p.m_dYaZaiH[static_cast<std::size_t>(i)] = 1.25 * i;
        p.m_dQiangX[static_cast<std::size_t>(i)] = 0.5 + 3 * i;
    }
    p.m_dB = 12.4;
    p.m_dV0 = 987.654321;
    p.m_bFengCangBan = 1;
    p.m_dBoGao = 1.75;
    p.m_VXY.push_back({"箱格", -5, 1, 2});
    const std::string bytes = Saved(p);
    CGRQWFuYouWenDingParam q;
    auto in = calcframe::TextFile::FromBytes(bytes);
    ASSERT_EQ(q.LoadData(in.get()), 1);
    EXPECT_EQ(q.m_nHengQiang, 4);
    EXPECT_DOUBLE_EQ(q.m_dHengQiangB[3], 5.5);
    EXPECT_DOUBLE_EQ(q.m_dYaZaiH[2], 2.5);
    EXPECT_DOUBLE_EQ(q.m_dQiangX[3], 9.5);
    EXPECT_DOUBLE_EQ(q.m_dB, 12.4);
    EXPECT_DOUBLE_EQ(q.m_dV0, 987.654321);
    EXPECT_EQ(q.m_bFengCangBan, 1);
    EXPECT_DOUBLE_EQ(q.m_dBoGao, 1.75);
    EXPECT_TRUE(q.m_VXY.empty());  // the items are not stored
    // Writing the loaded copy again must give the same bytes, which also covers the stored fields
    // not compared one by one.
    EXPECT_EQ(Saved(q), bytes);

    // Without sizes and volumes: fewer lines; the reader needs the same flags.
    CGRQWFuYouWenDingParam lean = p;
    // The two flags are not part of the record. A reader has to set them as the writer did, or it
    // would take one line for another.
    lean.m_bSaveChiCun = 0;
    lean.m_bSaveVXY = 0;
    const std::string short_ = Saved(lean);
    // Leaving out the sizes saves five lines and the volumes one.
    EXPECT_EQ(std::count(short_.begin(), short_.end(), '\n') + 6, std::count(bytes.begin(), bytes.end(), '\n'));
    CGRQWFuYouWenDingParam r;
    r.m_bSaveChiCun = 0;
    r.m_bSaveVXY = 0;
    // The row count belongs to the size lines, which are absent here, so the reader must know it
    // beforehand to take four ballast values.
    r.m_nHengQiang = 4;
    auto in2 = calcframe::TextFile::FromBytes(short_);
    ASSERT_EQ(r.LoadData(in2.get()), 1);
    // Fields whose lines are absent keep the reader's own defaults: 6.0 here, although the writer
    // had 12.4.
    EXPECT_DOUBLE_EQ(r.m_dB, 6.0);      // kept
    EXPECT_DOUBLE_EQ(r.m_dV0, 1200.0);  // kept
    EXPECT_DOUBLE_EQ(r.m_dYaZaiH[3], 3.75);
    EXPECT_DOUBLE_EQ(r.m_dBoGao, 1.75);

    EXPECT_EQ(p.SaveData(nullptr), 0);
    EXPECT_EQ(r.LoadData(nullptr), 0);
    // The first line is the record version, and version 0 is refused.
    auto zero = calcframe::TextFile::FromBytes("0\n1\n");
    EXPECT_EQ(r.LoadData(zero.get()), 0);
}

TEST(GcFloatRecord, RowCountBeyondTheRecordIsClamped) {
    CGRQWFuYouWenDingParam p;
    std::string values;
    // The list holds 1 to 12, two more than the ten rows a parameter set can keep, so the tenth
    // entry must be 10.
    for (int i = 0; i < 12; ++i) values += (i ? "," : "") + std::to_string(i + 1) + ".000000";
    const std::string bytes = "1\n1\n6,10,20,5\n0.45,0.2,0.2,0.2\n12,5\n1\n" + values + "\n1200,4,0,0,0.5,0,60\n" +
                              "24.5,25,10.25\n0,1,10.25\n" + values + "\n" + values + "\n0,25,6,10,0.5\n1,8,0.5\n";
    auto in = calcframe::TextFile::FromBytes(bytes);
    ASSERT_EQ(p.LoadData(in.get()), 1);
    EXPECT_EQ(p.m_nHengQiang, 10);
    EXPECT_DOUBLE_EQ(p.m_dHengQiangB[9], 10.0);
    EXPECT_DOUBLE_EQ(p.m_dYaZaiH[9], 10.0);
    // These fields stand on the last line. They come out right only if each twelve-value line was
    // used up whole, although two of its values are dropped.
    EXPECT_DOUBLE_EQ(p.m_dQingJiao, 8.0);
    EXPECT_DOUBLE_EQ(p.m_dBoGao, 1.0);
}

// A negative row count and a shape other than box (1) or round (0) are
// damage, not a record with no rows or another shape.
TEST(GcFywdRecordRefused, NegativeRowsAndUnknownShape) {
    // The row lists are left out, as they would be for a record with no rows, so the negative
    // count itself has to be refused.
    const std::string negative = "1\n1\n6,10,20,5\n0.45,0.2,0.2,0.2\n-3,5\n1\n1200,4,0,0,0.5,0,60\n24.5,25,10.25\n"
                                 "0,1,10.25\n0,25,6,10,0.5\n1,8,0.5\n";
    CGRQWFuYouWenDingParam p;
    auto in = calcframe::TextFile::FromBytes(negative);
    EXPECT_EQ(p.LoadData(in.get()), 0);
    for (const char* shape : {"7", "1000000000", "-1"}) {
        std::string bytes = negative;
        bytes.replace(bytes.find("-3,5"), 4, "2,5");
        bytes.replace(2, 1, shape);
        auto other = calcframe::TextFile::FromBytes(bytes);
        EXPECT_EQ(p.LoadData(other.get()), 0) << shape;
    }
}

TEST(GcFywdRecordNested, VersionShapeAndLines) {
    // The version, the shape, the sizes (lines 3 to 7), the volumes (8),
    // the unit weights (9), the ballast (10 to 12), the cover, the wave.
    const std::string block = "1\n1\n6,10,20,5\n0.45,0.2,0.2,0.2\n2,5\n1\n4,4\n1200,4,0,0,0.5,0,60\n24.5,25,10.25\n"
                              "0,1,10.25\n1,1\n2,6\n0,25,6,10,0.5\n1,8,0.5\n";
    CGRQWFuYouWenDingParam read;
    // The undamaged block must load first; otherwise the refusals below would say nothing about
    // the damaged field.
    auto whole = calcframe::TextFile::FromBytes(block);
    ASSERT_EQ(read.LoadData(whole.get()), 1);
    qbtest::ExpectRefused(
        {
            {"newer block", qbtest::WithField(block, 1, 1, "2"), qbtest::NewerRecord(1, 2, 1)},
            {"version 0", qbtest::WithField(block, 1, 1, "0"), qbtest::FieldOutside(1, 1, "版本", 0, 1, 1)},
            {"shape 2", qbtest::WithField(block, 2, 1, "2"), qbtest::FieldOutside(2, 1, "标志", 2, 0, 1)},
            {"wave line missing", qbtest::FirstLines(block, 13), ""},
            {"unit weights missing", qbtest::FirstLines(block, 8), ""},
        },
        [](calcframe::TextFile* f) {
            // Each damaged block is read into fresh parameters, so nothing from an earlier one can
            // help it load.
            CGRQWFuYouWenDingParam p;
            return p.LoadData(f);
        });
}

TEST(GcFloatReport, BoxReportLinesAndVerdicts) {
    CGRQWFuYouWenDingParam p = Box();
    CGRQWFuYouWenDingJiSuan calc(&p);
    CRTF writer;
    // The margin is given a value of its own to show that the report puts it back after its own
    // indents.
    writer.SetCurLeftMargin(5);
    double m = 0;
    ASSERT_EQ(calc.JiSuanFuYou(&writer, &m), 1);
    EXPECT_NEAR(m, p.Getm(), 1e-12);
    EXPECT_EQ(writer.GetCurLeftMargin(), 5);
    const auto lines = Paragraphs(writer);
    // 24.5·200 = 4900 kN of concrete, and the ballast term is printed even when it is zero.
    EXPECT_TRUE(Has(lines, "沉箱总重：G = 4900.000 + 0.000 = 4900.000(kN)"));
    EXPECT_FALSE(Has(lines, "封舱盖板重"));
    // The digit after 8.000 is the raised exponent, flattened by Paragraphs: 10·8³/12 = 426.667.
    EXPECT_TRUE(Has(lines, "I = LB3/12 = 10.000 × 8.0003 / 12 = 426.667(m4)"));
    EXPECT_TRUE(Has(lines, "远程浮运，固体压载，沉箱的定倾高度不小于0.300m。"));
    EXPECT_TRUE(Has(lines, "02 m = 0.880 ≥ 最小定倾高度0.300m，浮游稳定验算满足。") ||
                Has(lines, "m = 0.880 ≥ 最小定倾高度0.300m，浮游稳定验算满足。"));
    // The freeboard uses the draught of unit weight 2.
    EXPECT_TRUE(Has(lines, "F = H - T = 10.000 - 6.098 = 3.902(m)"));
    EXPECT_TRUE(Has(lines, "(Btgθ)/2 + 2h/3 + S = 1.729(m)"));
    EXPECT_TRUE(Has(lines, "干舷高度满足"));
    EXPECT_FALSE(Has(lines, "不满足"));
    EXPECT_EQ(Tables(writer).size(), 1u);
    // Without parameters the calculation returns 0 and gives no report.
    EXPECT_EQ(CGRQWFuYouWenDingJiSuan().JiSuanFuYou(&writer, &m), 0);

    // Near tow: 0.2 whatever the ballast; a plate adds its lines; a round
    // caisson states its own inertia.
    CGRQWFuYouWenDingParam near = Box();
    near.m_bJinCheng = 1;
    near.m_bFengCangBan = 1;
    near.m_bJuXing = 0;
    // At 6 m high the caisson is lower than the 6.098 m draught found above, even before the
    // weight of the cover plate, so the freeboard check has to fail.
    near.m_dH = 6;
    CRTF second;
    // The result pointer may be null when just the report is wanted.
    CGRQWFuYouWenDingJiSuan(&near).JiSuanFuYou(&second, nullptr);
    const auto nearLines = Paragraphs(second);
    EXPECT_TRUE(Has(nearLines, "近程浮运，沉箱的定倾高度不小于0.200m。"));
    EXPECT_TRUE(Has(nearLines, "封舱盖板重："));
    EXPECT_TRUE(Has(nearLines, "沉箱总重：G = 4900.000 + "));
    EXPECT_TRUE(Has(nearLines, "I = πB4/64 = π × 8.000^4 / 64") || Has(nearLines, "I = πB4/64 = π × 8.0004 / 64"));
    EXPECT_TRUE(Has(nearLines, "干舷高度不满足"));
}

TEST(GcFloatReport, MetacentricHeightEqualToTheLimitPasses) {
    CGRQWFuYouWenDingParam p = Box();
    // A width and centroid height at which m is exactly the limit 0.3:
    // widths step by one unit in the last place around the one that comes
    // nearest, the centroid height by a few.
    const double width = std::cbrt(12 * p.GetV(p.m_dGama1) * (0.3 + p.m_dY0 - p.Getyw()) / p.m_dL);
    bool found = false;
    const double y0 = p.m_dY0;
    // Rounding may step over 0.3 for one centroid height, so up to eight neighbouring heights are
    // tried.
    for (int dy = 0; dy < 8 && !found; ++dy) {
        double y = y0;
        for (int k = 0; k < dy; ++k) y = std::nextafter(y, 10.0);
        p.m_dY0 = y;
        double b = width;
        // The scan starts 200 doubles below the solved width and climbs 400, so it covers both
        // sides of it.
        for (int k = 0; k < 200; ++k) b = std::nextafter(b, 0.0);
        for (int db = 0; db < 400 && !found; ++db) {
            b = std::nextafter(b, 100.0);
            p.m_dB = b;
            // The exact comparison is intended: the report must be tried at equality, not close to
            // it. Both loops stop on success, which leaves p at the values found.
            found = p.Getm() == p.GetmLimit();
        }
    }
    ASSERT_TRUE(found);
    CRTF writer;
    CGRQWFuYouWenDingJiSuan(&p).JiSuanFuYou(&writer, nullptr);
    // Equality has to count as satisfied, in line with the ≥ that is printed.
    EXPECT_TRUE(Has(Paragraphs(writer), "m = 0.300 ≥ 最小定倾高度0.300m，浮游稳定验算满足。"));
}

TEST(GcFloatReport, CentroidTable) {
    CGRQWFuYouWenDingParam p;
    CRTF writer;
    // With no items the table still has its heading and a Σ row of zeros; dividing by the zero
    // volume must not reach the page.
    ASSERT_EQ(p.Out_JSS_VXY(&writer), 1);
    auto tables = Tables(writer);
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].rows.size(), 2u);
    EXPECT_EQ(CellText(tables[0].rows[0].cells[1]), "体积Vi(m3)");
    EXPECT_EQ(CellText(tables[1 - 1].rows[1].cells[0]), "Σ");
    for (int c = 1; c < 6; ++c) EXPECT_EQ(CellText(tables[0].rows[1].cells[static_cast<std::size_t>(c)]), "0.000");
    // A negative volume is a deduction, as for the cells of a caisson.
    p.m_VXY = {{"a", 10, 1, 2}, {"b", -4, 2, 3}};
    CRTF second;
    p.Out_JSS_VXY(&second);
    tables = Tables(second);
    ASSERT_EQ(tables[0].rows.size(), 4u);
    EXPECT_EQ(CellText(tables[0].rows[3].cells[1]), "6.000");
    EXPECT_EQ(CellText(tables[0].rows[3].cells[2]), "0.333");  // (10 − 8)/6
    // The last column sums volume times height: 10·2 − 4·3 = 8.
    EXPECT_EQ(CellText(tables[0].rows[3].cells[5]), "8.000");
    EXPECT_EQ(p.Out_JSS_VXY(nullptr), 0);
}

TEST(GcFloatSearch, BallastHeightAndBalance) {
    CGRQWFuYouWenDingParam p = Box();
    p.m_nHengQiang = 2;
    p.m_dHengQiangB[0] = p.m_dHengQiangB[1] = 3;
    p.m_dZongQiangL = 2;
    p.m_nZongQiang = 4;
    // Without ballast m = 0.893 + 2.988 − 4.4 = −0.52, far below the limit of 0.3, so the search
    // has to find some height.
    p.m_dY0 = 4.4;  // unstable without ballast
    CGRQWFuYouWenDingJiSuan calc(&p);
    const double h = calc.JiSuanHYaZai();
    // The search tries heights without leaving them in the caller's parameters.
    EXPECT_EQ(p.m_dYaZaiH[0], 0.0);  // the parameters are not touched
    CGRQWFuYouWenDingParam q = p;
    q.SetHYaZai(h);
    EXPECT_GT(h, 0.0);
    // The ballast cannot rise higher than the space between the slab and the top of the caisson.
    EXPECT_LE(h, p.m_dH - p.m_dDiBanH);
    // Stable everywhere: the bound.
    CGRQWFuYouWenDingParam stable = Box();
    stable.m_nHengQiang = 1;
    stable.m_dHengQiangB[0] = 1;
    EXPECT_DOUBLE_EQ(CGRQWFuYouWenDingJiSuan(&stable).JiSuanHYaZai(), stable.m_dH - stable.m_dDiBanH);

    // Symmetric ballast under a centred caisson balances.
    CGRQWFuYouWenDingParam b = Box();
    // The centroid sits at x = 4, the middle of the 8 m width, and the two rows lie 2 m to either
    // side of it.
    b.m_dX0 = 4;
    b.m_nHengQiang = 2;
    b.m_dYaZaiH[0] = b.m_dYaZaiH[1] = 1;
    b.m_dQiangX[0] = 2;
    b.m_dQiangX[1] = 6;
    EXPECT_EQ(CGRQWFuYouWenDingJiSuan(&b).IsShuiTiPingHeng(5, 1e-6), 1);
    // Twice the fill in one row moves the weight off the centre, so the balance check must turn to
    // 0.
    b.m_dYaZaiH[1] = 2;
    EXPECT_EQ(CGRQWFuYouWenDingJiSuan(&b).IsShuiTiPingHeng(5, 1e-6), 0);
    EXPECT_EQ(CGRQWFuYouWenDingJiSuan().IsShuiTiPingHeng(5, 1e-6), 0);
}

TEST(GcFloatCaisson, PlainCaissonAgainstTheWeightRoutine) {
    gravitymodel::CGRQWChenXiang_JuXing caisson;
    // The default caisson: B is the box width without the toes.
    CGRQWFuYouWenDingParam d;
    JuXingChenXiangToFYParam(&caisson, &d);
    // Both toes are taken off the model's full width, since the inertia and the cells belong to
    // the box alone.
    EXPECT_DOUBLE_EQ(d.m_dB, caisson.m_B - caisson.m_ToeQ.m_Len - caisson.m_ToeH.m_Len);
    EXPECT_DOUBLE_EQ(d.m_dB, 12.4);
    ASSERT_GE(d.m_VXY.size(), 3u);
    EXPECT_EQ(d.m_VXY[0].name, "箱体外轮廓");
    EXPECT_EQ(d.m_VXY[1].name, "箱格");
    EXPECT_EQ(d.m_VXY[2].name, "前趾");
    EXPECT_GT(d.m_dVZhi, 0.0);
    // x runs from the front face of the box, so a front toe lies at negative x.
    EXPECT_LT(d.m_dXZhi, 0.0);

    gravitymodel::CGRQWChenXiang_JuXing plain;
    // Toes, corbels, chambers and openings are removed so that the outline less the cells is the
    // whole body, which the weight routine then confirms separately.
    plain.m_ToeQ.m_Len = 0;
    plain.m_ToeH.m_Len = 0;
    plain.m_bNT_QB = plain.m_bNT_HB = 0;
    plain.m_bDLQLeft = plain.m_bDLQRight = 0;
    plain.m_bOpens = 0;
    plain.CalHQB();
    plain.CalZQB();
    CGRQWFuYouWenDingParam p;
    // The unit weight is the user's input; the conversion must fill in the geometry without
    // replacing it.
    p.m_dGama1 = 23.0;  // left as it was
    JuXingChenXiangToFYParam(&plain, &p);
    gravitymodel::CMTGouJianGravity g;
    plain.GetGouJianW(1, 0.0, g);
    // The routine gives the weight of one metre, so it is multiplied by the length and divided by
    // the unit weight to get a volume.
    EXPECT_NEAR(p.m_dV0, g.W * plain.m_L / plain.Material.GamaAbove, 1e-9);
    EXPECT_NEAR(p.m_dY0, g.y, 1e-9);
    EXPECT_NEAR(p.m_dX0, g.x, 1e-9);
    EXPECT_EQ(p.m_VXY.size(), 2u);
    EXPECT_EQ(p.m_dVZhi, 0.0);
    EXPECT_DOUBLE_EQ(p.m_dA, plain.m_B * plain.m_L);
    EXPECT_DOUBLE_EQ(p.m_dGama1, 23.0);
    EXPECT_EQ(p.m_nHengQiang, plain.m_nHQ);
    EXPECT_EQ(p.m_nZongQiang, plain.m_nZQ);
    EXPECT_DOUBLE_EQ(p.m_dZongQiangL, plain.m_ZQB);
    EXPECT_DOUBLE_EQ(p.m_dDiBanH, plain.m_tDB);
    // A row's position is its centre: the front wall plus half the first cell, then half a cell,
    // the partition and half the next cell for each further row.
    EXPECT_DOUBLE_EQ(p.m_dQiangX[0], plain.m_tQB + plain.m_HQB[0] / 2);
    EXPECT_DOUBLE_EQ(p.m_dQiangX[1], p.m_dQiangX[0] + plain.m_HQB[0] / 2 + plain.GetT_ZGB(0) + plain.m_HQB[1] / 2);
    // Without toes T = V/A.
    EXPECT_NEAR(p.GetT(25), p.GetV(25) / p.m_dA, 1e-12);
}

TEST(GcFloatCaisson, ToesCorbelsAndChambers) {
    gravitymodel::CGRQWChenXiang_JuXing c;
    c.m_ToeQ.m_Len = 1.0;
    c.m_ToeQ.m_HRoot = 0.8;
    c.m_ToeQ.m_HEnd = 0.4;
    c.m_ToeH.m_Len = 0.5;
    c.m_ToeH.m_HRoot = 0.6;
    c.m_ToeH.m_HEnd = 0.6;
    c.m_bNT_QB = 1;
    c.m_NT_QB.Width = 0.5;
    c.m_NT_QB.RootHeight = 0.5;
    c.m_NT_QB.EndHeight = 0.25;
    c.m_bNT_HB = 0;
    c.m_bDLQLeft = 1;
    c.m_bDLQRight = 1;
    c.m_bDLQSym = 0;
    c.m_DLQ = {0.4, 0.3, 0.2, 0.5};
    CGRQWFuYouWenDingParam p;
    JuXingChenXiangToFYParam(&c, &p);
    // 1.0 and 0.5 m of toes come off the full width.
    const double B = c.m_B - 1.5;
    std::vector<std::string> names;
    for (const auto& item : p.m_VXY) names.push_back(item.name);
    EXPECT_EQ(names, (std::vector<std::string>{"箱体外轮廓", "箱格", "前趾", "后趾", "前壁牛腿", "左侧倒虑腔", "右侧倒虑腔"}));
    // Front toe: plate 0.4 × 1 and wedge 1 × 0.4 / 2.
    const auto& toe = p.m_VXY[2];
    // The section is 0.4·1 + 1·0.4/2 = 0.6 m². Its centroid lies nearer the box than the middle of
    // the toe, at x = −0.444, because the wedge is thickest at the root.
    EXPECT_NEAR(toe.V, 0.6 * c.m_L, 1e-12);
    EXPECT_NEAR(toe.X, -(0.4 * 0.5 + 0.2 / 3) / 0.6, 1e-12);
    EXPECT_NEAR(toe.Y, (0.2 * (0.4 + 0.4 / 3) + 0.4 * 0.4 / 2) / 0.6, 1e-12);
    // Rear toe of constant thickness: centroid in its middle, beyond B.
    EXPECT_NEAR(p.m_VXY[3].X, B + 0.25, 1e-12);
    EXPECT_NEAR(p.m_VXY[3].Y, 0.3, 1e-12);
    // Corbel hangs from the top.
    EXPECT_NEAR(p.m_VXY[4].Y, c.m_H - (0.0625 * (0.25 + 0.25 / 3) + 0.25 * 0.125 / 2) / 0.1875, 1e-12);
    // Chambers: C = B − s1 − s4.
    const double C = B - 0.9;
    // The chamber is a trapezium 0.2 m deep with parallel sides C and C − 2·0.3. It runs the full
    // height and counts as a negative volume.
    EXPECT_NEAR(p.m_VXY[5].V, -c.m_H * (2 * C - 0.6) * 0.2 / 2, 1e-9);
    EXPECT_NEAR(p.m_VXY[5].X, C / 2 + 0.4, 1e-12);
    // Both chambers are open to the water in plan, so they also reduce the area that sets the
    // draught.
    EXPECT_NEAR(p.m_dA, B * c.m_L - 2 * (2 * C - 0.6) * 0.2 / 2, 1e-9);
    c.m_bDLQSym = 1;
    // The same p is filled a second time, so sums and areas must be set anew and not added to
    // those of the first call.
    JuXingChenXiangToFYParam(&c, &p);
    // In the symmetric case the first end thickness, 0.4, serves at both ends and the 0.5 is not
    // used.
    const double U = B - 0.8;
    EXPECT_NEAR(p.m_dA, B * c.m_L - 2 * (2 * U - 0.6) * 0.2 / 2, 1e-9);
    // The toes' sums.
    EXPECT_NEAR(p.m_dVZhi, (0.6 + 0.3) * c.m_L, 1e-9);
    EXPECT_NEAR(p.m_dXZhi, (0.6 * toe.X + 0.3 * (B + 0.25)) / 0.9, 1e-9);
}

TEST(GcFloatTables, ParameterAndBallastTables) {
    CGRQWFuYouWenDingParam p;
    CGRQWFYWDCSTable table;
    // A grid without parameters has no rows to build and returns 0.
    EXPECT_EQ(table.ReSetCellData(), 0);
    table.m_pParam = &p;
    EXPECT_EQ(table.ReSetCellData(), 10);
    EXPECT_EQ(table.GetHangLieString(4, 1), "加封仓板");
    EXPECT_EQ(table.GetHangLieString(8, 1), "浮运距离");
    EXPECT_EQ(table.GetHangLieString(8, 2), "远程");
    EXPECT_EQ(table.GetHangLieString(9, 1), "压载类型");
    EXPECT_EQ(table.GetHangLieString(9, 2), "液体");
    EXPECT_TRUE(table.IsCellEditable(1, 2));
    // The plate rows follow the check box at once.
    ASSERT_TRUE(table.Toggle(4, 2));
    // Ticking the box writes the flag and rebuilds the grid in one step: four plate rows come in
    // from row 5, and the rows after them move down.
    EXPECT_EQ(p.m_bFengCangBan, 1);
    EXPECT_EQ(table.m_nHangNum, 14);
    EXPECT_EQ(table.GetHangLieString(5, 1), "封仓板重度(kN/m^3~)");
    // Row 8 was the tow distance before the plate rows came in; now it is the plate thickness.
    ASSERT_TRUE(table.CommitText(8, 2, "0.8"));
    EXPECT_DOUBLE_EQ(p.m_dHFCB, 0.8);
    table.m_bFull = 0;
    // The short form drops two of the 14 rows and locks rows 1 and 3, while row 2 stays open.
    EXPECT_EQ(table.ReSetCellData(), 12);
    EXPECT_FALSE(table.IsCellEditable(1, 2));
    EXPECT_FALSE(table.IsCellEditable(3, 2));
    EXPECT_TRUE(table.IsCellEditable(2, 2));

    CGRQWFYWDYZTable ballast;
    ballast.m_pParam = &p;
    EXPECT_EQ(ballast.ReSetCellData(), 1);
    // There are at least eight value columns beside the heading. Three rows are in use, so the
    // rest have empty titles and show dashes.
    EXPECT_EQ(ballast.ColumnCount(), 9);
    EXPECT_EQ(ballast.ColumnTitle(1), "横腔号");
    EXPECT_EQ(ballast.ColumnTitle(4), "3");
    EXPECT_EQ(ballast.ColumnTitle(5), "");
    EXPECT_EQ(ballast.GetHangLieString(1, 4), "3.500");
    EXPECT_EQ(ballast.GetHangLieString(1, 5), "---");
    // Column c belongs to row index c − 2, because column 1 holds the heading.
    ASSERT_TRUE(ballast.CommitText(1, 2, "2.25"));
    EXPECT_DOUBLE_EQ(p.m_dYaZaiH[0], 2.25);
    // Ten rows: ten value columns, every row editable.
    p.m_nHengQiang = 10;
    ballast.ReSetCellData();
    // Ten rows need more than the usual eight value columns, so the grid widens to 11, and column
    // 11 reaches the last entry, index 9.
    EXPECT_EQ(ballast.ColumnCount(), 11);
    ASSERT_TRUE(ballast.CommitText(1, 11, "1.5"));
    EXPECT_DOUBLE_EQ(p.m_dYaZaiH[9], 1.5);
}

}  // namespace fuyou_test
