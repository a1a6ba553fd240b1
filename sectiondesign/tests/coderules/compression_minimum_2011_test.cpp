// The minimum compression-steel ratio ρ′min given to the initialisation:
// the JTS 151-2011 rectangular, I-section and ledger classes keep the
// member's ratio through their minimum rules (0 without minima), as the
// deep beam and the JTJ 267-98 class do.

#include <gtest/gtest.h>

#include <typeinfo>

#include <sectiondesign/pj_beam_2011.h>
#include <sectiondesign/pj_beam_98.h>
#include <sectiondesign/pj_beam_hualan.h>
#include <sectiondesign/pj_beam_i.h>
#include <sectiondesign/pj_beam_shen.h>

namespace {

// Percentages as the Ini calls take them; the stored ratio is a hundredth of each, so 0.5 must
// come back as 0.005. The zero entry would expose a class that puts a floor of its own in place of
// the given value.
constexpr float kGivenPercents[] = {0.0f, 0.2f, 0.5f, 1.0f};

template <class Beam>
void Init2011(Beam& beam, float percent, GouJianJM_TYPE shape) {
    beam.Ini(30.0, 3, 3, 1, 0, percent, 0, 0, 60, 40, BEAM_ORDINARY, shape);
}

// ρ′min after the initialisation and after a design's set_value.
template <class Beam>
void ExpectMinimum(float percent, float expected, auto init) {
    // The helper runs for several classes and percentages, so the trace tells which combination
    // failed.
    SCOPED_TRACE(testing::Message() << typeid(Beam).name() << " given " << percent << " %");
    Beam beam;
    init(beam, percent);
    EXPECT_FLOAT_EQ(beam.rou_min_ya, expected);
    // The ratio is read again after set_value because the minimum rules run there too and could
    // overwrite what Ini stored.
    beam.set_value(1e8f, 1e5f, 0, 300, 800, 1, 1.0f, 0);
    EXPECT_FLOAT_EQ(beam.rou_min_ya, expected);
}

TEST(CrCompressionMinimum2011, RectangularISectionAndLedgerKeepTheGivenRatio) {
    for (float percent : kGivenPercents) {
        ExpectMinimum<PJ_BEAM_GangGong2011>(percent, percent / 100,
                                            [](PJ_BEAM_GangGong2011& b, float p) { Init2011(b, p, JM_RECT); });
        ExpectMinimum<PJ_BEAM_I_GangGong2011>(percent, percent / 100,
                                              [](PJ_BEAM_I_GangGong2011& b, float p) { Init2011(b, p, JM_I); });
        ExpectMinimum<PJ_BEAM_HuaLan_GangGong2011>(
            percent, percent / 100, [](PJ_BEAM_HuaLan_GangGong2011& b, float p) { Init2011(b, p, JM_LEDGER_1); });
    }
}

TEST(CrCompressionMinimum2011, DeepBeamKeepsTheGivenRatio) {
    for (float percent : kGivenPercents)
        ExpectMinimum<PJ_BEAM_Shen_GangGong2011>(percent, percent / 100, [](PJ_BEAM_Shen_GangGong2011& b, float p) {
            const int zj[1] = {3};
            b.Ini(6.0f, 30, zj, 1, 0, p, 0, 0, 60, 40);
        });
}

TEST(CrCompressionMinimum2011, WithoutMinimaItIsZeroAndThe98ClassKeepsTheGivenRatio) {
    PJ_BEAM_GangGong2011 beam;
    Init2011(beam, 0.5f, JM_RECT);
    // Cleared after Ini and before set_value: Ini has already stored 0.005, and it is set_value
    // that must bring it to 0.
    beam.bMinPJ = 0;
    beam.set_value(1e8f, 1e5f, 0, 300, 800, 1, 1.0f, 0);
    EXPECT_EQ(beam.rou_min_ya, 0.0f);

    PJ_BEAM_GangGong98 old;
    // This Ini takes one bar code fewer than the 2011 one. No set_value follows, so the
    // initialisation alone is checked.
    old.Ini(30, 3, 1, 0, 0.5f, 0, 0, 60, 40, BEAM_ORDINARY, JM_RECT);
    EXPECT_FLOAT_EQ(old.rou_min_ya, 0.005f);
}

}  // namespace
