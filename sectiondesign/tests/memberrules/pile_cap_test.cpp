// Pile-cap flexure by both editions: lever arm 0.85·h0 and minimum ratios
// counted from bars at 200 mm.

#include <vector>

#include <gtest/gtest.h>

#include <calcframe/messages.h>
#include <sectiondesign/pj_beam_zhuangmao.h>

namespace pile_cap_test {

namespace {

// Checks pile-cap bending design in both editions, mostly through typed tests that run the same
// body for each class. Prepare calls Ini and then injects steel with fy 300; set_value fixes h0
// and the minimum ratios, and Bent_DJ turns the moment into an area no smaller than the minimum.
// The editions differ in how Ini takes the steel grade, by value or by pointer, so if constexpr
// compiles only the call that fits the class. Tests that read messages first reset the shared
// message state.
template <class Cap>
void Prepare(Cap& cap, int as = 60) {
    const int zj = 2;
    if constexpr (std::is_same_v<Cap, PJ_BEAM_ZhuangMao_GangGong2011>)
        cap.Ini(30, &zj, 1, 0, as);
    else
        cap.Ini(30, zj, 1, 0, as);
    Rein_Prop steel;
    steel.n = 2;
    steel.fy = 300;
    steel.fy1 = 300;
    steel.Es = 2e5f;
    cap.SetCustomReinZ(steel);
}

template <class Cap>
class CrPileCapBoth : public ::testing::Test {};
using Caps = ::testing::Types<PJ_BEAM_ZhuangMao_GangGong98, PJ_BEAM_ZhuangMao_GangGong2011>;
TYPED_TEST_SUITE(CrPileCapBoth, Caps);

TYPED_TEST(CrPileCapBoth, LeverArmDesign) {
    TypeParam cap;
    Prepare(cap);
    cap.set_value(1000e6f, 1000, 1000, 0);
    // h0 = 1000 − 60.
    EXPECT_EQ(cap.h0, 940);
    cap.Bent_DJ();
    // As = M/(fy·0.85·h0) = 1e9/(300·0.85·940).
    EXPECT_NEAR(cap.As, 4171.9, 0.1);
    EXPECT_EQ(cap.bGouZao1, 0);
    // ρ is taken over the full section, 4171.9/1e6 = 0.42%. The minima differ by edition: six bars
    // give 0.092% in the older one, while 2011 has a floor of 0.15%.
    EXPECT_EQ(cap.varWan["Wan.RTF.As"], "A`s~=M/(0.85f`y~h`0~)=4172mm^2~  ρ=0.42% > ρ`min~=" +
                                            std::string(std::is_same_v<TypeParam, PJ_BEAM_ZhuangMao_GangGong98>
                                                            ? "0.09%"
                                                            : "0.15%"));
    std::vector<std::string> keys;
    for (const auto& e : cap.varWan.Entries()) keys.push_back(e.key);
    // The whole list is compared, so an added, missing or reordered key fails. It holds no ξ
    // entry, as the fixed lever arm 0.85·h0 needs no compression depth.
    const std::vector<std::string> expected = {
        "Wan.bDanJin", "Wan.bChaoJM", "Wan.bGouZaoLa", "Wan.rou_min", "Wan.bChaoJinLa",
        "Wan.bChaoJinYa", "Wan.bGouZaoYa", "Wan.rou_min_ya", "Wan.RTF.As"};
    EXPECT_EQ(keys, expected);
}

TYPED_TEST(CrPileCapBoth, ZeroMomentTakesTheMinimum) {
    TypeParam cap;
    Prepare(cap);
    cap.set_value(0, 1000, 1000, 0);
    cap.Bent_DJ();
    // No moment leaves b·h·rou_min: about 923 mm² in the older edition and 1500 in 2011.
    EXPECT_FLOAT_EQ(cap.As, 1e6f * cap.rou_min);
    EXPECT_EQ(cap.bGouZao1, 1);
    EXPECT_EQ(cap.if_GZPJ(), 1);
}

TYPED_TEST(CrPileCapBoth, BadInputsAreReportedAndReplaced) {
    calcframe::ResetMessageState();
    TypeParam cap;
    const int zj = 2;
    if constexpr (std::is_same_v<TypeParam, PJ_BEAM_ZhuangMao_GangGong2011>)
        cap.Ini(30, &zj, 1, 5, 0);
    else
        cap.Ini(30, zj, 1, 5, 0);
    // An as of 0 falls back to 60 and the out-of-range 5 to 0, so design can go on after the
    // report.
    EXPECT_EQ(cap.as, 60);
    EXPECT_EQ(cap.nKangZhen, 0);
    cap.set_value(1e6f, 1000, 1000, 3);
    EXPECT_EQ(cap.nOption, 0);
    const auto messages = calcframe::Messages();
    // Further messages are allowed; only the first two and their order are fixed.
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[0], (calcframe::Message{201, "配筋计算时 as 错 !"}));
    EXPECT_EQ(messages[1], (calcframe::Message{210, "配筋计算时抗震等级错 !"}));
}

TEST(CrPileCap98, MinimaFromBarCounts) {
    PJ_BEAM_ZhuangMao_GangGong98 cap;
    Prepare(cap);
    cap.set_value(1e6f, 1000, 1000, 0);
    // Nb = ⌈866/200⌉ + 1 = 6 bars of 153.9; Ns = ⌈870/200⌉ + 1 = 6 of 78.5.
    EXPECT_NEAR(cap.rou_min, 6 * 153.9 / 1e6, 1e-9);
    EXPECT_NEAR(cap.rou_min_side, 6 * 78.5 / 1e6, 1e-9);
}

TEST(CrPileCap2011, MinimaFromBarCounts) {
    PJ_BEAM_ZhuangMao_GangGong2011 cap;
    Prepare(cap);
    cap.set_value(1e6f, 1000, 1000, 0);
    // Nb = ⌈864/200⌉ + 1 = 6: 0.00092 raised to 0.0015; Ns = ⌈868/200⌉ + 1 = 6.
    EXPECT_NEAR(cap.rou_min, 0.0015, 1e-9);
    // The 0.0015 floor applies to the tension ratio only; the side ratio stays at 0.000471.
    EXPECT_NEAR(cap.rou_min_side, 6 * 78.5 / 1e6, 1e-9);
    cap.bMinPJ = 0;
    // The minima are worked out in set_value, so the cleared flag shows only after calling it
    // again, and it removes the floor too.
    cap.set_value(1e6f, 1000, 1000, 0);
    EXPECT_EQ(cap.rou_min, 0);
    EXPECT_EQ(cap.rou_min_side, 0);
}

TEST(CrPileCap2011, NullGradeIsReportedLikeAnUnknownSteel) {
    calcframe::ResetMessageState();
    PJ_BEAM_ZhuangMao_GangGong2011 cap;
    // A null grade pointer must not be dereferenced: both strengths fall back to 310 and the error
    // is the last message.
    cap.Ini(30, nullptr, 1, 0, 60);
    EXPECT_EQ(cap.fy, 310);
    EXPECT_EQ(cap.fyv, 310);
    const auto messages = calcframe::Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), (calcframe::Message{210, "配筋计算时钢筋强度等级错误!"}));
}

}  // namespace

}  // namespace pile_cap_test
