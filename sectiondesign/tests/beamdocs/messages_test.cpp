// Mapping of the tension/compression keys of the code rules onto the
// bottom/top keys of a non-composite record.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <calcframe/globals.h>
#include <calcframe/typed_format.h>
#include <sectiondesign/beam_keys.h>
#include <sectiondesign/beam_result_access.h>
#include <sectiondesign/liang_jm_ji_suan.h>

namespace messages_test {

// The store as sorted "key=text" lines.
std::string SortedDump(const CVarStore& store) {
    std::vector<std::string> lines;
    // One "key=text" line per entry, sorted so that the order in the store does not matter. The
    // closing newline lets a search for "key=\n" prove that the text is empty.
    for (const auto& e : store.Entries()) lines.push_back(e.key + "=" + e.value);
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

// A record filled by hand with tension and compression results, without any design. Shape, sign of
// the moment and reinforcement mode are the inputs that steer the mapping; the result and the
// driver point at the sibling members, so a Rig must stay where it was built.
struct Rig {
    calcframe::Scoped<int> edition{G_guifan, 2011};
    CLiangJMData data;
    CLiangJMResult result;
    CLiangJMJiSuan driver;
    Rig(int shape, float M, int single) {
        data.m_nShape = shape;
        data.m_fb = 300;
        data.m_fh = 600;
        data.m_fM = M;
        data.m_fT = 0;
        data.m_nPJMode = single;
        result.AttachData(&data);
        driver.SetData(&data);
        driver.SetResult(&result);
        // The section object the area comes from: b·h = 180 000.
        driver.m_Beam.Ini(30.0, 3, 3, 1, 0, 0.2f, 0, 1.0f, 40, 40, BEAM_ORDINARY, JM_RECT);
        driver.m_Beam.set_value(1e8f, 0, 0, 300, 600, 1, 1.2f, 0);
        // All three section objects are filled because the minimum text takes its area from the
        // one that fits the member's shape. For the rectangle that is 0.002 · 180 000 = 360 mm².
        driver.m_BeamI.Ini(30.0, 3, 3, 1, 0, 0.2f, 0, 1.0f, 40, 40, BEAM_ORDINARY, JM_T);
        driver.m_BeamI.set_value(1e8f, 0, 0, 300, 600, 300, 0, 600, 100, 1, 1.2f, 0);
        driver.m_BeamHL.Ini(30.0, 3, 3, 1, 0, 0.2f, 0, 1.0f, 40, 40, BEAM_ORDINARY, JM_LEDGER_1);
        driver.m_BeamHL.set_value(1e8f, 0, 0, 300, 800, 300, 0, 600, 100, 400, 200, 1, 1.2f, 0);
        CVarStore& wan = Wan();
        // The two sides get opposite flags and different texts (LA for tension, YA for
        // compression), so a side mapped the wrong way round shows up in every key.
        wan.SetVar("Wan.bChaoJinLa", "", "%d", 1);
        wan.SetVar("Wan.bChaoJinYa", "", "%d", 0);
        wan.SetVar("Wan.bGouZaoLa", "", "%d", 0);
        wan.SetVar("Wan.bGouZaoYa", "", "%d", 1);
        wan.SetVar("Wan.RTF.As", "", "%s", "LA");
        wan.SetVar("Wan.RTF.As1", "", "%s", "YA");
        // The ratio behind the minimum text; 0.002 is printed there as 0.20%.
        wan.SetVar("Wan.rou_min_ya", "", "%.4f", 0.002);
    }
    CVarStore& Wan() { return beamres::Bending(beamres::Section(result)); }
    CVarStore& Jn() { return beamres::Shear(beamres::Section(result)); }
};

TEST(SdBeamMsgMap, BottomTopBySignShapeAndMode) {
    // A positive moment puts tension at the bottom, a negative one at the top, and −0.0001 is
    // already enough to swap them. With single set to 1 the compression side shows the minimum
    // text instead of its own; the flags follow the faces in both modes.
    struct Case {
        int shape;
        float M;
        int single;
        const char* xia;
        const char* shang;
        const char* chaoXia;
        const char* gouZaoXia;
    } cases[] = {
        {0, 100, 0, "LA", "YA", "1", "0"},
        {0, -100, 0, "YA", "LA", "0", "1"},
        {0, 100, 1, "LA", "按构造配筋As=360mm^2~，配筋率ρ=ρ`min~=0.20%\n", "1", "0"},
        {2, -0.0001f, 1, "MIN", "LA", "0", "1"},
        {4, 100, 1, "LA", "MIN", "1", "0"},
    };
    for (const Case& c : cases) {
        Rig rig(c.shape, c.M, c.single);
        // The minimum text takes the area of the shape's own code object.
        const double area = c.shape == 4 ? rig.driver.m_BeamHL.GetA(1) : rig.driver.m_BeamI.GetA(1);
        const std::string minimum = calcframe::FormatTyped("按构造配筋As=%.0fmm^2~，配筋率ρ=ρ`min~=0.20%%\n", 0.002 * area);
        // "MIN" stands for the text computed above, whose area is known only once the rig exists.
        // The rectangular row spells its text out instead, so the area of the T object is never
        // used for it.
        auto expected = [&](const char* text) { return std::string(text) == "MIN" ? minimum : std::string(text); };
        rig.driver.ResetPeiJinMsg_FDH();
        CVarStore& wan = rig.Wan();
        EXPECT_EQ(wan[beamkeys::kAsXiaText], expected(c.xia)) << c.shape << " " << c.M;
        EXPECT_EQ(wan[beamkeys::kAsShangText], expected(c.shang)) << c.shape << " " << c.M;
        EXPECT_EQ(wan[beamkeys::kChaoJinXia], c.chaoXia);
        EXPECT_EQ(wan[beamkeys::kGouZaoXia], c.gouZaoXia);
        // The sources stay as empty texts described "删除".
        const std::string dump = SortedDump(wan);
        for (const char* key : {"Wan.RTF.As=\n", "Wan.RTF.As1=\n", "Wan.bChaoJinLa=\n", "Wan.bChaoJinYa=\n",
                                "Wan.bGouZaoLa=\n", "Wan.bGouZaoYa=\n"})
            EXPECT_NE(dump.find(key), std::string::npos) << key << dump;
        // Turns the check round: no entry may be empty unless it was retired by the mapping, so a
        // result key left blank fails here.
        for (const auto& e : wan.Entries())
            if (e.value.empty()) EXPECT_EQ(e.description, "删除") << e.key;
    }
}

TEST(SdBeamMsgMap, TendonFacesByPlacement) {
    // Placement 0 puts tendons at the top, 1 at the bottom and 2 at both. A face with tendons
    // shows its steel and tendon areas; one without keeps the usual text, and the minimum text
    // then gains an Ap of 0.
    struct Case {
        int placement;
        const char* xia;
        const char* shang;
    } cases[] = {
        {0, "LA", "A`s~=0mm^2~，A`p~=700mm^2~"},
        {1, "A`s~=0mm^2~，A`p~=900mm^2~", "按构造配筋As=500mm^2~，Ap=0mm^2~，配筋率ρ=ρ`min~=0.20%\n"},
        {2, "A`s~=0mm^2~，A`p~=900mm^2~", "A`s~=0mm^2~，A`p~=700mm^2~"},
    };
    for (const Case& c : cases) {
        Rig rig(0, 100, 1);
        CBeamYYLData tendons;
        rig.data.m_bYYL = 1;
        rig.data.m_pYYLData = &tendons;
        beamres::TendonPlacement(rig.result) = c.placement;
        // Index 0 is the bottom face and 1 the top. The amounts differ so that exchanged faces
        // would be noticed.
        beamres::TendonTotal(rig.result, 0) = 900;
        beamres::TendonTotal(rig.result, 1) = 700;
        // Shows up only in the minimum text of placement 1; the tendon texts of the top face print
        // a steel area of 0 all the same.
        beamres::TopTotal(rig.result) = 500;
        rig.driver.ResetPeiJinMsg_FDH();
        EXPECT_EQ(rig.Wan()[beamkeys::kAsXiaText], c.xia) << c.placement;
        EXPECT_EQ(rig.Wan()[beamkeys::kAsShangText], c.shang) << c.placement;
    }
}

TEST(SdBeamMsgTorsion, KeysOnlyForFlangedShapesWithTorque) {
    // Shapes 0 and 6 are left unmapped even with a torque, and a torque of 0.0001 counts as none
    // on a flanged shape.
    struct Case {
        int shape;
        float T;
        bool mapped;
    } cases[] = {{1, 10, true}, {2, 10, true}, {3, 10, true}, {4, 10, true}, {5, 10, true},
                 {7, 10, true}, {0, 10, false}, {6, 10, false}, {2, 0.0001f, false}};
    for (const Case& c : cases) {
        for (float M : {100.0f, -100.0f}) {
            Rig rig(c.shape, M, 0);
            // Must follow the constructor, which sets the torque to 0.
            rig.data.m_fT = c.T;
            CVarStore& jn = rig.Jn();
            jn.SetVar("JianNiu.RTF.Avt1", "", "%s", "V1");
            jn.SetVar("JianNiu.RTF.Avt3", "", "%s", "V3");
            jn.SetVar("JianNiu.RTF.Ast1", "", "%s", "S1");
            jn.SetVar("JianNiu.RTF.Ast2", "", "%s", "S2");
            jn.SetVar("JianNiu.RTF.Ast3", "", "%s", "S3");
            // Just one flag of each pair is set. The partner is missing from the store and must
            // come out as "0" on the opposite face.
            jn.SetVar("JianNiu.bGouZaoNiuGJLa", "", "%d", 1);
            jn.SetVar("JianNiu.bGouZaoNiuZJYa", "", "%d", 1);
            rig.driver.ResetPeiJinMsg_FDH();
            if (!c.mapped) {
                // Without mapping the target key does not exist and reads as an empty text, while
                // the source keeps its value.
                EXPECT_EQ(jn[beamkeys::kJNAvtXia], "") << c.shape;
                EXPECT_EQ(jn["JianNiu.RTF.Avt1"], "V1") << c.shape;
                continue;
            }
            const bool bottom = M > 0;
            EXPECT_EQ(jn[beamkeys::kJNAvtXia], bottom ? "V1" : "V3") << c.shape;
            EXPECT_EQ(jn[beamkeys::kJNAvtShang], bottom ? "V3" : "V1");
            EXPECT_EQ(jn[beamkeys::kJNAstXia], bottom ? "S1" : "S3");
            EXPECT_EQ(jn[beamkeys::kJNAstShang], bottom ? "S3" : "S1");
            // The middle part belongs to neither face, so it goes to the same key for both signs
            // of the moment.
            EXPECT_EQ(jn[beamkeys::kJNAstText], "S2");
            EXPECT_EQ(jn["JianNiu.bGouZaoNiuGJXia"], bottom ? "1" : "0");
            // The longitudinal flag was set on the compression side, so it lands at the top when
            // the bottom is in tension.
            EXPECT_EQ(jn["JianNiu.bGouZaoNiuZJShang"], bottom ? "1" : "0");
            EXPECT_EQ(jn["JianNiu.RTF.Ast2"], "");
            EXPECT_EQ(jn["JianNiu.bGouZaoNiuGJLa"], "");
        }
    }
}

// The first run empties its sources, so a second one overwrites the good results with an empty
// text and a flag of 0. Call the mapping once for each filling of the tension and compression
// keys.
TEST(SdBeamMsgMap, SecondRunReadsRetiredSources) {
    Rig rig(0, 100, 0);
    rig.driver.ResetPeiJinMsg_FDH();
    rig.driver.ResetPeiJinMsg_FDH();
    EXPECT_EQ(rig.Wan()[beamkeys::kAsXiaText], "");
    EXPECT_EQ(rig.Wan()[beamkeys::kChaoJinXia], "0");
}

}  // namespace messages_test
