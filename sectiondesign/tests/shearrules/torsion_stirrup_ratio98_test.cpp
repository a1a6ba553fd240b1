// JTJ 267-98 shear with torsion: the stirrup minimum is checked on Asv
// alone, and the printed ρsv is that quantity's (Asv/b), not the ratio of
// 2·Avt + Asv, which could stand above the minimum the text says it misses.
// Rectangle b 250, h 500 (fyv 270, ρsv,min 0.12 %); I section b 300, h 800
// with flanges 500 × 150 and 600 × 120.

#include <string>

#include <gtest/gtest.h>

#include <sectiondesign/pj_beam_i.h>

#include "coderules/cr_beams.h"

namespace torsion_stirrup_ratio98_test {

// The number after `label` in the text (mm²/m or %).
double NumberAfter(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    return at == std::string::npos ? -1.0 : std::stod(text.substr(at + label.size()));
}

TEST(CrTorsionStirrupRatio98, RectangleAtTheMinimumPrintsAsvAlone) {
    PJ_BEAM_GangGong98 beam;
    crtest::Setup98(beam, crtest::Materials{}, 35, 35);
    // V below 0.035·αh·fc·b·h0: torsion stirrups only, Asv = 0 raised.
    beam.set_value(0, 10e3f, 20e6f, 250, 500, 1, 1.2f, 0);
    beam.Sheer_Twist();
    ASSERT_EQ(beam.bGouZao3, 1);
    EXPECT_EQ(beam.Asv, 0.0012f * 250);
    const std::string text = beam.varJianNiu["JianNiu.RTF.Asv"];
    EXPECT_NE(text.find("  ρ`sv~=A`sv~/b=0.00% < ρ`svmin~=0.12%  抗剪扭箍筋构造配筋Av=300mm^2~/m"),
              std::string::npos)
        << text;
    // 2·Avt alone clears the minimum: its ratio is not the one checked.
    EXPECT_GT(NumberAfter(text, "2*Avt+Asv="), 300.0) << text;
}

TEST(CrTorsionStirrupRatio98, RectangleAboveTheMinimumPrintsAsvAlone) {
    PJ_BEAM_GangGong98 beam;
    crtest::Setup98(beam, crtest::Materials{}, 35, 35);
    beam.set_value(0, 100e3f, 10e6f, 250, 500, 1, 1.2f, 0);
    beam.Sheer_Twist();
    ASSERT_EQ(beam.bGouZao3, 0);
    // Asv 0.36865 mm²/mm: 0.147 % of b (2·Avt + Asv would give 0.284 %).
    EXPECT_EQ(beam.varJianNiu["JianNiu.RTF.Asv"],
              "A`sv~=368.65mm^2~/m A`vt~=170.15mm^2~/m(单肢), 2A`vt~+A`sv~=708.94mm^2~/m "
              "ρ`sv~=A`sv~/b=0.15% > ρ`svmin~=0.12%");
}

TEST(CrTorsionStirrupRatio98, ISectionWebPrintsAsvAlone) {
    PJ_BEAM_I_GangGong98 beam;
    crtest::Setup98(beam, crtest::C30Hrb400(), 60, 60);
    // Shear and torsion: AsvWeb 0.413337 mm²/mm, 0.138 % of b, above the
    // minimum (2·Avt2 + Asv would give 0.320 %).
    beam.set_value(0, 200e3f, 30e6f, 300, 800, 500, 150, 600, 120, 1, 1.2f, 0);
    beam.Sheer_Twist();
    ASSERT_EQ(beam.bIMsg[3], 0);
    const std::string above = beam.varJianNiu["JianNiu.RTF.Asv"];
    EXPECT_NE(above.find("ρ`sv~=A`sv~/b=0.14% > ρ`svmin~=0.12%"), std::string::npos) << above;
    // Torsion alone: the web's Asv is 0 and raised, though 2·Avt2 clears it.
    beam.set_value(0, 50e3f, 50e6f, 300, 800, 500, 150, 600, 120, 1, 1.2f, 0);
    beam.Sheer_Twist();
    ASSERT_EQ(beam.bIMsg[3], 1);
    EXPECT_EQ(beam.AsvWeb, 0.0012f * 300);
    const std::string minimum = beam.varJianNiu["JianNiu.RTF.Asv"];
    EXPECT_NE(minimum.find("  ρ`sv~=A`sv~/b=0.00% < ρ`svmin~=0.12%  抗剪扭箍筋构造配筋Av=360mm^2~/m"),
              std::string::npos)
        << minimum;
    EXPECT_GT(NumberAfter(minimum, "2*Avt+Asv="), 360.0) << minimum;
}

}  // namespace torsion_stirrup_ratio98_test
