// The soil profile: layers at a vertical and along an inclined pile line,
// the thickness sum, stratum bottoms, the stratum drawing and the "TRPM"
// element with its versions and damaged counts.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>
#include <markupio/xml_load_save.h>

#include "members_support.h"
#include "piermodel/pdqw_dmx.h"
#include "piermodel/read_check.h"

namespace pdqw_dmx_kzd_test {

// Checks how a soil profile is cut into layers along a pile, how its stratum bottoms are found and
// drawn, and how it is saved and read back. A profile has NUM segments and NUM + 1 control points,
// each with its stratum thicknesses; FormDiCeng turns these into a list of layers below a pile's
// top. Level builds simple profiles, while Layers and Trpm turn results into comparable values.
// Where a test changes NUM, it does so before SetDiCengNum, and writes thicknesses after that.
struct Layer {
    std::string name;
    double thickness;
    int number;
    bool operator==(const Layer&) const = default;
};

// Reads just the first CengShu entries, the ones the hole counts as its own. Thicknesses are
// rounded to nine decimals because Layer compares doubles exactly.
std::vector<Layer> Layers(const CPDQWBZZK& hole) {
    std::vector<Layer> out;
    for (int i = 0; i < hole.CengShu; ++i) {
        const CPDQWBZDC& l = hole.DiCeng[static_cast<std::size_t>(i)];
        out.push_back({l.MingCheng, std::round(l.HouDu * 1e9) / 1e9, l.BH});
    }
    return out;
}

// A level soil profile at elevation 0 from x 0 to 40 with strata of the
// given thicknesses at both control points.
CPDQWDMX_KZD Level(std::vector<double> thicknesses) {
    CPDQWDMX_KZD soil;
    soil.DX[0] = 40;
    soil.SetDiCengNum(static_cast<int>(thicknesses.size()));
    const char* names[] = {"淤泥", "黏土", "中砂"};
    for (int p = 0; p < 2; ++p)
        for (std::size_t k = 0; k < thicknesses.size(); ++k) {
            soil.KZD[static_cast<std::size_t>(p)].DiCeng[k].MingCheng = names[k];
            soil.KZD[static_cast<std::size_t>(p)].DiCeng[k].HouDu = thicknesses[k];
            soil.BZDC[k].MingCheng = names[k];
        }
    return soil;
}

TEST(PmProfileSoil, LayersUnderTheTopAtAVerticalPile) {
    const CPDQWDMX_KZD soil = Level({4, 3, 5});
    CPDQWBZZK hole;
    soil.FormDiCeng(20, -1, hole, 1, 0);
    EXPECT_EQ(hole.DingGaoCheng, -1);
    EXPECT_EQ(Layers(hole), (std::vector<Layer>{{"淤泥", 3, 0}, {"黏土", 3, 1}, {"中砂", 5, 2}}));
    // The strata end at -4, -7 and -12. A top at -5 lies under the first, which drops out; 2 of
    // the second remain, and BH still gives the place in the profile.
    soil.FormDiCeng(20, -5, hole, 1, 0);
    EXPECT_EQ(Layers(hole), (std::vector<Layer>{{"黏土", 2, 1}, {"中砂", 5, 2}}));
    // Flag 0 puts fill, numbered -1, from the top at 1 down to -2: 3 of fill, then the 2 left of
    // the first stratum above its bottom at -4.
    soil.FormDiCeng(20, 1, hole, 0, -2);
    EXPECT_EQ(Layers(hole), (std::vector<Layer>{{"回填土", 3, -1}, {"淤泥", 2, 0}, {"黏土", 3, 1}, {"中砂", 5, 2}}));

    // A stratum without thickness below the top is listed with 0, one
    // above the top is left out.
    soil.FormDiCeng(20, -1, hole, 1, 0);
    const CPDQWDMX_KZD thin = Level({4, 0, 5});
    thin.FormDiCeng(20, -1, hole, 1, 0);
    // The empty stratum sits at -4, under the top at -1. In the next profile it sits at 0, above
    // the top.
    EXPECT_EQ(Layers(hole), (std::vector<Layer>{{"淤泥", 3, 0}, {"黏土", 0, 1}, {"中砂", 5, 2}}));
    const CPDQWDMX_KZD topless = Level({0, 3, 5});
    topless.FormDiCeng(20, -1, hole, 1, 0);
    EXPECT_EQ(Layers(hole), (std::vector<Layer>{{"黏土", 2, 1}, {"中砂", 5, 2}}));

    CPDQWDMX_KZD none = Level({});
    // A count left over from an earlier use has to be reset even without strata; the top is stored
    // all the same.
    hole.CengShu = 4;
    none.FormDiCeng(20, 3, hole, 1, 0);
    EXPECT_EQ(hole.CengShu, 0);
    EXPECT_EQ(hole.DingGaoCheng, 3);
}

TEST(PmProfileSoil, InclinedPileOnLevelStrataMatchesTheVerticalForm) {
    const CPDQWDMX_KZD soil = Level({4, 3, 5});
    CPDQWDMX excavation, backfill;
    excavation.X0 = backfill.X0 = -5;
    excavation.DX[0] = backfill.DX[0] = 60;
    excavation.Y0 = -2;
    backfill.Y0 = 1;
    CPDQWBZZK vertical, raking;
    soil.FormDiCeng(20, 1, vertical, 0, -2);
    // The line drops 4 for each 1 in x. Both its points lie above the fill, so it is followed
    // downward beyond them: elevation 1 is met at x 20.25, -2 at 21 and -4 at 21.5. Thickness is
    // the difference in elevation, not the length along the pile, which is why level strata give
    // the figures of the vertical form.
    soil.FormDiCeng(18, 10, 20, 2, raking, excavation, backfill);
    EXPECT_NEAR(raking.DingGaoCheng, 1, 1e-9);
    ASSERT_EQ(raking.CengShu, vertical.CengShu);
    for (int i = 0; i < raking.CengShu; ++i) {
        const CPDQWBZDC &a = raking.DiCeng[static_cast<std::size_t>(i)], &b = vertical.DiCeng[static_cast<std::size_t>(i)];
        EXPECT_EQ(a.MingCheng, b.MingCheng);
        EXPECT_EQ(a.BH, b.BH);
        EXPECT_NEAR(a.HouDu, b.HouDu, 1e-9);
    }
    // A line that misses every profile takes elevation 0 for each.
    soil.FormDiCeng(2000, 10, 2000, 9, raking, excavation, backfill);
    EXPECT_EQ(raking.DingGaoCheng, 0);
    // The record still held four layers from the call before, which must not survive.
    EXPECT_EQ(Layers(raking), (std::vector<Layer>{}));
}

TEST(PmProfileSoil, VerticalLayersSumToTheDepthRange) {
    std::mt19937 random(20261219);
    std::uniform_real_distribution<double> thickness(0, 6), slope(-4, 4), along(0, 30), above(-12, 12);
    for (int round = 0; round < 200; ++round) {
        CPDQWDMX_KZD soil;
        soil.NUM = 3;
        for (int i = 0; i < 3; ++i) {
            soil.DX[static_cast<std::size_t>(i)] = 10;
            soil.DY[static_cast<std::size_t>(i)] = slope(random);
        }
        soil.SetDiCengNum(3);
        for (int p = 0; p <= 3; ++p)
            for (int k = 0; k < 3; ++k)
                soil.KZD[static_cast<std::size_t>(p)].DiCeng[static_cast<std::size_t>(k)].HouDu = thickness(random);
        const double x = along(random), top = above(random);
        CPDQWBZZK hole;
        soil.FormDiCeng(x, top, hole, 1, 0);
        // Without a layer there is no last bottom to measure down to.
        if (hole.CengShu == 0) continue;
        const int last = hole.DiCeng[static_cast<std::size_t>(hole.CengShu - 1)].BH;
        // The bottom of the last listed stratum as a profile of its own: its steps are the
        // differences between neighbouring control points, so Get_XsY can give its elevation at x.
        CPDQWDMX bottom;
        bottom.NUM = 3;
        bottom.Y0 = soil.GetDiCengY(0, last);
        for (int i = 0; i < 3; ++i) {
            bottom.DX[static_cast<std::size_t>(i)] = 10;
            bottom.DY[static_cast<std::size_t>(i)] = soil.GetDiCengY(i + 1, last) - soil.GetDiCengY(i, last);
        }
        double sum = 0;
        for (int i = 0; i < hole.CengShu; ++i) sum += hole.DiCeng[static_cast<std::size_t>(i)].HouDu;
        // A stratum within 0.001 under the current top is passed over.
        EXPECT_NEAR(sum, top - bottom.Get_XsY(x, 0), 0.001 * 3) << round;
    }
}

TEST(PmProfileSoil, StratumBottomsAndTheirDrawing) {
    CPDQWDMX_KZD soil = Level({4, 3});
    soil.NUM = 2;
    soil.DX[1] = 10;
    soil.DY[1] = -5;
    soil.SetDiCengNum(2);
    soil.KZD[2].DiCeng[0].HouDu = 1;
    soil.KZD[2].DiCeng[1].HouDu = 2;
    // The ground at point 2 lies at 0 - 5; taking off 1 and then 2 gives -6 and -8.
    EXPECT_EQ(soil.GetDiCengY(2, 0), -6);
    EXPECT_EQ(soil.GetDiCengY(2, 1), -8);
    // A stratum index past the end is held to the last stratum, and below, control point 25 reads
    // as 19.
    EXPECT_EQ(soil.GetDiCengY(2, 7), -8);
    EXPECT_EQ(soil.GetDiCengY(25, 0), soil.GetDiCengY(19, 0));

    auto canvas = CBase_SGT::NewMemDxf();
    soil.DrawMe(canvas.get(), 0, 0, "天然面");
    const auto lines = pm_test::EntitiesOf<ACAD_LINE>(*canvas);
    ASSERT_EQ(lines.size(), 3u + 2 * 2 + 2);  // lead-in and segments, stratum bottoms, their lead-ins
    for (std::size_t i = 3; i < lines.size(); ++i) EXPECT_EQ(lines[i]->GetColor(), 8);
    EXPECT_EQ(lines[2]->GetColor(), canvas->GetCurColor());
    // Drawn at 1000 per unit: a bottom at -4 over a length of 40 runs at y -4000 to x 40000. The
    // stratum's lead-in follows directly, starting 15000 to the left.
    EXPECT_TRUE(pm_test::At(lines[3]->p1, 0, -4000));
    EXPECT_TRUE(pm_test::At(lines[3]->p2, 40000, -4000));
    EXPECT_TRUE(pm_test::At(lines[4]->p1, -15000, -4000));
    EXPECT_TRUE(pm_test::At(lines.back()->p2, 50000, -8000));
}

std::string Trpm(const CPDQWDMX_KZD& soil) {
    return pm_test::WrittenXml([&](CYqXMLLoadAndSave& xml) { soil.SaveData(&xml, "TRPM"); });
}

TEST(PmProfileSoil, ElementRoundTripVersionsAndDamagedCounts) {
    CPDQWDMX_KZD soil = Level({4, 3, 5});
    soil.BZDC[1].C = 40;
    soil.HTTDC.GAMA = 17.5;
    const std::string bytes = Trpm(soil);
    EXPECT_NE(bytes.find("<TRPM X0=\"0.000000\" Y0=\"0.000000\" NUM=\"1\" VER=\"1\" VER2=\"2\">"), std::string::npos);
    EXPECT_NE(bytes.find("<KZD DCNUM=\"3\">4.000000,3.000000,5.000000<DCNAME>"), std::string::npos) << bytes;
    {
        pier::ReadCheck check;
        CYqXMLLoadAndSave reader(bytes);
        CPDQWDMX_KZD back;
        EXPECT_EQ(back.LoadData(&reader, "TRPM"), 1);
        EXPECT_TRUE(check.Clean()) << check.First();
        EXPECT_EQ(back.KZD[1].DiCeng[2].MingCheng, "中砂");
        EXPECT_EQ(back.BZDC[2].MingCheng, "中砂");
        EXPECT_EQ(back.BZDC[1].C, 40);
        EXPECT_EQ(back.HTTDC.GAMA, 17.5);
        EXPECT_EQ(Trpm(back), bytes);
    }
    // Without VER the names stay, without VER2 the strata keep defaults.
    const std::string old = "<TRPM X0=\"0\" Y0=\"1\" NUM=\"1\"><DX>40</DX><DY>0</DY>"
                            "<KZD DCNUM=\"2\">1,2</KZD><KZD DCNUM=\"2\">3,4</KZD>"
                            "<BZDC NAME=\"X\" THICK=\"1\" BH=\"0\" GAMA=\"99\"/></TRPM>";
    CYqXMLLoadAndSave reader{std::string_view(old)};
    CPDQWDMX_KZD fresh;
    EXPECT_EQ(fresh.LoadData(&reader, "TRPM"), 1);
    EXPECT_EQ(fresh.Y0, 1);
    EXPECT_EQ(fresh.KZD[1].DiCeng[1].HouDu, 4);
    EXPECT_EQ(fresh.KZD[1].DiCeng[1].BH, 1);
    EXPECT_EQ(fresh.KZD[0].DiCeng[0].MingCheng, "淤泥");
    // The BZDC entry in the old text, with its GAMA of 99, is passed over, so the default 18
    // stands.
    EXPECT_EQ(fresh.BZDC[0].GAMA, 18);

    std::string sixteen = "1";
    for (int i = 1; i < 16; ++i) sixteen += ",1";
    // In turn: 21 and then 20 segments with a single DX value, 11 strata, sixteen values for one
    // stratum, and one KZD where a single segment needs two.
    for (const std::string& doc :
         {std::string("<TRPM X0=\"0\" Y0=\"0\" NUM=\"21\" VER=\"1\" VER2=\"2\"><DX>1</DX><DY>1</DY></TRPM>"),
          std::string("<TRPM X0=\"0\" Y0=\"0\" NUM=\"20\" VER=\"1\" VER2=\"2\"><DX>1</DX><DY>1</DY></TRPM>"),
          std::string("<TRPM X0=\"0\" Y0=\"0\" NUM=\"1\"><DX>1</DX><DY>1</DY><KZD DCNUM=\"11\">1</KZD></TRPM>"),
          "<TRPM X0=\"0\" Y0=\"0\" NUM=\"1\"><DX>1</DX><DY>1</DY><KZD DCNUM=\"1\">" + sixteen + "</KZD></TRPM>",
          std::string("<TRPM X0=\"0\" Y0=\"0\" NUM=\"1\"><DX>1</DX><DY>1</DY><KZD DCNUM=\"1\">1</KZD></TRPM>")}) {
        pier::ReadCheck check;
        CYqXMLLoadAndSave r{std::string_view(doc)};
        CPDQWDMX_KZD kept = soil;
        // Loading still answers 1 for these texts; the fault shows only in the check. The saved
        // form must match the one from before, so a reader may not leave part of a bad element in
        // the profile.
        EXPECT_EQ(kept.LoadData(&r, "TRPM"), 1);
        EXPECT_EQ(Trpm(kept), bytes) << doc;
        EXPECT_FALSE(check.Clean()) << doc;
    }
}

}  // namespace pdqw_dmx_kzd_test
