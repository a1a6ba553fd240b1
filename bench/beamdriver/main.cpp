// The beam design driver against the rule and bar-selection calls it makes:
// over 2 000 generated ordinary beams (rectangle, T, inverted T, I and
// ledger; both signs of M; torsion; a second moment on every third beam),
// over 2 000 slabs (plain and composite, both signs of M) and over 2 000
// composite beams (rectangular or I precast, one or two layers, both signs
// of the final moment) JiSuan must
// take at most 3 × the same code-object and selection calls made directly,
// so the driver's own work stays within twice the rules'.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>
#include <type_traits>
#include <utility>
#include <vector>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <drawpens/gang_jin.h>
#include <sectiondesign/bar_select.h>
#include <sectiondesign/liang_jm_ji_suan.h>

namespace {

// Indexed by i % 5, while sign and bending mode go by i % 4 and the second moment by i % 3. The
// divisors share no factor, so any 60 consecutive members hold every combination.
constexpr int kShapes[] = {0, 2, 3, 1, 4};

std::vector<CLiangJMData> MakeMembers(int count) {
    // The fixed seed gives each rerun of the same build the same members, so ratios can be
    // compared from run to run.
    std::mt19937 rng(20261218);
    std::uniform_real_distribution<float> width(250, 450), height(600, 1200), moment(50, 600), shear(50, 500),
        torque(0, 40);
    std::vector<CLiangJMData> members;
    members.reserve(count);
    for (int i = 0; i < count; ++i) {
        CLiangJMData d;
        d.m_nShape = kShapes[i % 5];
        d.m_fb = width(rng);
        d.m_fh = height(rng);
        // Both flanges are filled in whatever the shape, 300 wider than the web and 120 deep;
        // RuleCalls leaves out the ones a shape lacks.
        d.m_fbf1 = d.m_fbf = d.m_fb + 300;
        d.m_fhf1 = d.m_fhf = 120;
        d.m_fdh1 = d.m_fdh = 0;
        d.m_fbf2 = d.m_fb + 100;
        d.m_fhf2 = 150;
        d.m_dAs[0] = d.m_dAs[1] = 45;
        d.m_nConGrade = 30;
        d.m_nZJGrade[0] = d.m_nZJGrade[1] = 3;
        d.m_nZJD[0] = 25;
        d.m_nZJD[1] = 20;
        d.m_nGJGrade = 1;
        d.m_nGJLegs = 2;
        d.m_nGJD[1] = 10;
        d.m_nPJMode = i % 2;
        d.m_bCrackBack = 0;
        d.m_bCrack = 0;
        d.m_fM = (i % 4 < 2 ? 1 : -1) * moment(rng);
        d.m_fV = shear(rng);
        // The ledger branch of RuleCalls passes zero torsion, so shape 4 must get none here
        // either. No number is drawn for it, which shifts the later draws but keeps them
        // repeatable.
        d.m_fT = d.m_nShape == 4 ? 0 : torque(rng);
        // With 0 the member also carries m_fM1, half as large and of opposite sign: 400 gives
        // -200. main then makes two direct passes for it, one for each tension face.
        d.m_bSingleM = i % 3 == 0 ? 0 : 1;
        d.m_fM1 = -0.5f * d.m_fM;
        members.push_back(d);
    }
    return members;
}

// One design pass of the member's shape on its code object, then the
// selection of the bottom, top and side bars and the stirrups.
template <class Code>
double RuleCalls(Code& code, const CLiangJMData& d, float M) {
    // A zero moment counts as bottom tension. SlabPass and CompositePass use the same limit, and
    // their callers depend on it when they pass -0.00011 to reach the top face.
    const bool bottom = M > -0.0001f;
    // The literals repeat what MakeMembers stores (30, grades 3, 3 and 1, 45 twice). A change
    // there must be made here too, or the two sides design different beams. Shape 4 is handed over
    // as 6.
    code.Ini(30.0, 3, 3, 1, 0, 0.2f, 0, 1.0f, 45, 45, BEAM_ORDINARY, GouJianJM_TYPE(d.m_nShape == 4 ? 6 : d.m_nShape));
    // Chosen at compile time because set_value takes a different argument list for each class; a
    // plain if would have to compile all three calls for every Code.
    if constexpr (std::is_same_v<Code, PJ_BEAM_GangGong2011>) {
        // kN·m become N·mm (400 gives 4e8) and kN become N. The sign of M is dropped here, so the
        // other two branches convey the tension face by flange order or by bZhengWan.
        code.set_value(std::fabs(M) * 1e6f, d.m_fV * 1e3f, d.m_fT * 1e6f, d.m_fb, d.m_fh, 1, 1.2f, 0);
    } else if constexpr (std::is_same_v<Code, PJ_BEAM_I_GangGong2011>) {
        const float f = d.m_fhf1;
        // Width and depth of the bottom (t) and top (c) flange; a missing flange is the web width
        // with zero depth. For a T, t = {b, 0} and c = {b + 300, 120}. Under negative M the swap
        // puts the real flange on the tension side.
        float t[2] = {d.m_nShape == 2 ? d.m_fb : d.m_fbf, d.m_nShape == 2 ? 0 : f};
        float c[2] = {d.m_nShape == 3 ? d.m_fb : d.m_fbf1, d.m_nShape == 3 ? 0 : f};
        if (!bottom) std::swap(t, c);
        code.set_value(std::fabs(M) * 1e6f, d.m_fV * 1e3f, d.m_fT * 1e6f, d.m_fb, d.m_fh, t[0], t[1], c[0], c[1], 1,
                       1.2f, 0);
    } else {
        // The height grows by the 150 of m_fhf2, and the bottom flange is the web width with zero
        // depth. Nothing is swapped for negative M, as the flag below names the tension face
        // instead.
        code.set_value(std::fabs(M) * 1e6f, d.m_fV * 1e3f, 0, d.m_fb, d.m_fh + d.m_fhf2, d.m_fb, 0, d.m_fbf1,
                       d.m_fhf1, d.m_fbf2, d.m_fhf2, 1, 1.2f, 0);
        code.bZhengWan = bottom;
    }
    if (d.m_nPJMode)
        code.Bent_DJ();
    else
        code.Bent_SJ();
    code.Sheer();
    // Runs after the shear step and only with torsion present, so a ledger never gets here.
    if (d.m_fT > 0.00001f) code.Sheer_Twist();
    double sum = code.As + code.As1 + code.Av;
    // Three selections are made in each pass whatever the design gives: an As1 of 1 or less is
    // replaced by 200, and the side bars ask for a fixed 300.
    for (float area : {code.As, code.As1 > 1 ? code.As1 : 200.0f, 300.0f}) {
        CXuanZongJin sel;
        sel.m_nGrade = 3;
        // Equal bounds leave 20 mm as the only diameter to choose.
        sel.m_fD1 = sel.m_fD2 = 20;
        int n1 = 0, d1 = 0, n2 = 0, d2 = 0;
        XuanZongJin_ByAs(sel, area, &n1, &d1, &n2, &d2, 20);
        CGangJin bars;
        bars.n1 = n1, bars.d1 = d1, bars.n2 = n2, bars.d2 = d2;
        sum += bars.ToString(0).size();
    }
    CGangJin stirrup;
    stirrup.m_nType = GJ_STIRRUP;
    stirrup.n1 = 1;
    stirrup.d1 = 10;
    // Spacing of two 10 mm legs, 2 × 78.54 mm², for the needed area per mm: Av 0.5 gives 314,
    // while Av 3 gives 52 and is raised to 70. The 0.1 floor prevents a division by zero when no
    // stirrups are needed.
    stirrup.s1 = std::max(70.0, std::floor(2 * std::numbers::pi * 25 / std::max(code.Av, 0.1f)));
    return sum + stirrup.ToString(0).size();
}

// Plain slabs (even) and composite slabs (odd) per metre.
std::vector<CLiangJMData> MakeSlabs(int count) {
    std::mt19937 rng(20261219);
    std::uniform_real_distribution<float> height(120, 300), layer(80, 150), moment(5, 80), shear(10, 80);
    std::vector<CLiangJMData> slabs;
    slabs.reserve(count);
    for (int i = 0; i < count; ++i) {
        CLiangJMData d;
        // SlabRuleCalls reads m_fM for kind 2 and the staged moments for kind 3, so each slab is
        // given both sets.
        d.m_nKind = i % 2 == 0 ? 2 : 3;
        d.m_fb = 1000;
        d.m_fh = height(rng);
        d.m_dLayerB[0] = 1000;
        d.m_dLayerH[0] = layer(rng);
        for (int side = 0; side < 4; ++side) {
            d.m_dAs[side] = 30;
            d.m_nZJGrade[side] = 3;
            d.m_nZJD[side] = 10;
        }
        d.m_nConGrade = 30;
        d.m_nConGrades[0] = d.m_nConGrades[1] = 30;
        d.m_nGJGrade = 1;
        d.m_nPJMode = 1;
        d.m_bCrackBack = 0;
        d.m_bCrack = 0;
        // Kind follows i % 2 and sign i % 4, so each kind occurs with each sign. One sign serves
        // all moments of a slab, so adding the variable load never cancels the permanent one.
        const float sign = i % 4 < 2 ? 1.0f : -1.0f;
        d.m_fM = sign * moment(rng);
        d.m_fV = shear(rng);
        d.m_dM1G[0] = sign * moment(rng) / 4;
        d.m_dM1Q[0] = sign * moment(rng) / 4;
        d.m_dM2G = sign * moment(rng) / 2;
        d.m_dM2Q = sign * moment(rng);
        d.m_dV1G[0] = d.m_dV1Q[0] = d.m_dV2G = shear(rng) / 3;
        d.m_dV2Q = shear(rng);
        slabs.push_back(d);
    }
    return slabs;
}

// One slab calculation on the rectangle object.
double SlabPass(PJ_BEAM_GangGong2011& code, float M, float V, float h) {
    // The object is reused from slab to slab, so each pass sets it up anew before designing. Width
    // 1000, the 30s and the grades must match MakeSlabs.
    code.Ini(30.0, 3, 3, 1, 0, 0.2f, 0, 1.0f, 30, 30, BEAM_SLAB, JM_RECT);
    code.IniYYLData(nullptr, M > -0.0001f, -1, 0.0);
    code.set_value(std::fabs(M) * 1e6f, V * 1e3f, 0, 1000, h, 1, 1.2f, 0);
    code.Bent_DJ();
    code.Sheer();
    return code.As + code.As1 + code.Av;
}

// The passes of a plain slab (one) or a composite slab (two stages, each a
// minimum and a strength pass for the permanent and the full load), then
// bars at a spacing on each face and the stirrups.
double SlabRuleCalls(PJ_BEAM_GangGong2011& code, const CLiangJMData& d) {
    double sum = 0;
    int faces = 2;
    if (d.m_nKind == 2) {
        sum += SlabPass(code, d.m_fM, d.m_fV, d.m_fh);
    } else {
        faces = 3;
        // Index 0 is the finished slab, precast plus layer, and index 1 the precast part alone:
        // 200 with a layer of 100 gives 300 and 200. The rows of M follow the same order.
        const float h[2] = {static_cast<float>(d.m_fh + d.m_dLayerH[0]), d.m_fh};
        const double M[2][2] = {{d.m_dM2G, d.m_dM2G + d.m_dM2Q}, {d.m_dM1G[0], d.m_dM1G[0] + d.m_dM1Q[0]}};
        for (int g = 0; g < 2; ++g)
            for (int l = 0; l < 2; ++l) {
                // The minimum pass carries practically no moment but must keep the face: -0.00011
                // lies just beyond the -0.0001 limit and amounts to only 110 N·mm.
                sum += SlabPass(code, M[g][l] >= 0 ? 0.0f : -0.00011f, 0, h[g]);
                sum += SlabPass(code, static_cast<float>(M[g][l]), d.m_fV, h[g]);
            }
    }
    for (int face = 0; face < faces; ++face) {
        CGangJin bars;
        bars.m_nType = GJ_SPACED;
        bars.n1 = 1;
        bars.d1 = 10;
        // Spacing of 10 mm bars over a metre, capped at 200: a sum of 785 gives 78 540 / 785, so
        // 100. The lower bound of 1 keeps a zero sum from dividing.
        bars.s1 = std::min(200.0, std::floor(std::numbers::pi * 25 * 1000 / std::max(sum, 1.0)));
        sum += bars.ToString(0).size();
    }
    CGangJin stirrup;
    stirrup.m_nType = GJ_STIRRUP;
    stirrup.n1 = 1;
    stirrup.d1 = 10;
    stirrup.s1 = 200;
    return sum + stirrup.ToString(0).size();
}

// Composite beams: rectangular (even) or I (odd) precast sections, every
// third with a second layer, the final moment negative on every fourth.
std::vector<CLiangJMData> MakeCompositeBeams(int count) {
    std::mt19937 rng(20261220);
    std::uniform_real_distribution<float> width(250, 400), height(500, 900), layer(100, 200), moment(30, 300),
        shear(20, 150);
    std::vector<CLiangJMData> beams;
    beams.reserve(count);
    for (int i = 0; i < count; ++i) {
        CLiangJMData d;
        d.m_nKind = 1;
        d.m_nShape = i % 2 == 0 ? 0 : 1;
        d.m_fb = width(rng);
        d.m_fh = height(rng);
        d.m_fbf = d.m_fbf1 = d.m_fb + 250;
        d.m_fhf = d.m_fhf1 = 120;
        d.m_fdh = d.m_fdh1 = 0;
        // Here this flag switches the second layer on; CompositeRuleCalls then calculates three
        // stages instead of two.
        d.m_bCrossBeam = i % 3 == 0 ? 1 : 0;
        d.m_dLayerB[0] = d.m_dLayerB[1] = d.m_fb + 200;
        d.m_dLayerH[0] = layer(rng);
        d.m_dLayerH[1] = d.m_bCrossBeam ? layer(rng) / 2 : 0;
        for (int side = 0; side < 4; ++side) {
            d.m_dAs[side] = 45;
            d.m_nZJGrade[side] = 3;
            d.m_nZJD[side] = 20;
        }
        d.m_nConGrades[0] = d.m_nConGrades[1] = d.m_nConGrades[2] = 30;
        d.m_nGJGrade = 1;
        d.m_nGJLegs = 2;
        d.m_nGJD[1] = 10;
        d.m_nPJMode = 1;
        d.m_bCrackBack = 0;
        d.m_bCrack = 0;
        const float sign = i % 4 == 3 ? -1.0f : 1.0f;
        d.m_dM1G[0] = moment(rng) / 2;
        d.m_dM1Q[0] = moment(rng) / 4;
        d.m_dM1G[1] = moment(rng) / 4;
        d.m_dM1Q[1] = moment(rng) / 8;
        d.m_dM2G = sign * moment(rng) / 2;
        d.m_dM2Q = sign * moment(rng);
        d.m_dV1G[0] = d.m_dV1Q[0] = d.m_dV2G = shear(rng) / 2;
        d.m_dV1G[1] = d.m_dV1Q[1] = shear(rng) / 4;
        d.m_dV2Q = shear(rng);
        beams.push_back(d);
    }
    return beams;
}

// One stage calculation: the precast rectangle or I, or the composite
// section as a ledger (web, ledge as wide as the layer).
double CompositePass(PJ_BEAM_GangGong2011& rect, PJ_BEAM_I_GangGong2011& flanged, PJ_BEAM_HuaLan_GangGong2011& ledger,
                     const CLiangJMData& d, int stage, float M, float V) {
    // The two other classes convert to this pointer type, which lets the closing lines serve
    // whichever object was set up.
    PJ_BEAM_GangGong2011* code = &rect;
    const bool bottom = M > -0.0001f;
    // Stage 1 is the precast section alone, stage 2 adds the first layer, and stage 0 is the
    // finished section; the rows of M in CompositeRuleCalls use the same numbers.
    if (stage == 1 && d.m_nShape == 0) {
        rect.Ini(30.0, 3, 3, 1, 0, 0.2f, 0, 1.0f, 45, 45, BEAM_ORDINARY, JM_RECT);
        rect.IniYYLData(nullptr, bottom, -1, 0.0);
        rect.set_value(std::fabs(M) * 1e6f, V * 1e3f, 0, d.m_fb, d.m_fh, 1, 1.2f, 0);
    } else if (stage == 1) {
        code = &flanged;
        flanged.Ini(30.0, 3, 3, 1, 0, 0.2f, 0, 1.0f, 45, 45, BEAM_ORDINARY, GouJianJM_TYPE(1));
        flanged.IniYYLData(nullptr, bottom, -1, 0.0);
        float t[2] = {d.m_fbf, d.m_fhf}, c[2] = {d.m_fbf1, d.m_fhf1};
        if (!bottom) std::swap(t, c);
        flanged.set_value(std::fabs(M) * 1e6f, V * 1e3f, 0, d.m_fb, d.m_fh, t[0], t[1], c[0], c[1], 1, 1.2f, 0);
    } else {
        code = &ledger;
        // The second layer counts only in the final stage. With layers of 150 and 60, stage 2
        // takes a ledge of 150 and stage 0 one of 210.
        const bool final2 = stage == 0 && d.m_bCrossBeam;
        const float ledgeH = static_cast<float>(d.m_dLayerH[0] + (final2 ? d.m_dLayerH[1] : 0));
        const float layerB = static_cast<float>(d.m_dLayerB[0]);
        ledger.Ini(30.0, 3, 3, 1, 0, 0.2f, 0, 1.0f, 45, 45, BEAM_COMPOSITE, GouJianJM_TYPE(d.m_nShape));
        ledger.IniYYLData(nullptr, bottom, -1, 0.0);
        const float bf = d.m_nShape == 1 ? d.m_fbf : d.m_fb, hf = d.m_nShape == 1 ? d.m_fhf : 0;
        const float bf1 = d.m_nShape == 1 ? d.m_fbf1 : d.m_fb, hf1 = d.m_nShape == 1 ? d.m_fhf1 : 0;
        ledger.set_value(std::fabs(M) * 1e6f, V * 1e3f, 0, d.m_fb, d.m_fh + ledgeH, bf, hf, bf1, hf1, layerB, ledgeH,
                         1, 1.2f, 0);
        ledger.bZhengWan = bottom;
    }
    code->Bent_DJ();
    code->Sheer();
    return code->As + code->As1 + code->Av;
}

// Every stage of a composite beam: a minimum and a strength pass for the
// permanent and the full load, then the bars of every face and the
// stirrups.
double CompositeRuleCalls(PJ_BEAM_GangGong2011& rect, PJ_BEAM_I_GangGong2011& flanged,
                          PJ_BEAM_HuaLan_GangGong2011& ledger, const CLiangJMData& d) {
    const int stages = d.m_bCrossBeam ? 3 : 2;
    const double M[3][2] = {{d.m_dM2G, d.m_dM2G + d.m_dM2Q},
                            {d.m_dM1G[0], d.m_dM1G[0] + d.m_dM1Q[0]},
                            {d.m_dM1G[1], d.m_dM1G[1] + d.m_dM1Q[1]}};
    double sum = 0;
    for (int s = 0; s < stages; ++s)
        for (int l = 0; l < 2; ++l) {
            // Minimum and strength pass for two loads make four passes per stage, so 8 for a beam
            // with one layer and 12 with two.
            sum += CompositePass(rect, flanged, ledger, d, s, M[s][l] >= 0 ? 0.0f : -0.00011f, 0);
            sum += CompositePass(rect, flanged, ledger, d, s, static_cast<float>(M[s][l]), static_cast<float>(d.m_dV2Q));
        }
    // There is one more face of bars than there are stages, hence <=.
    for (int face = 0; face <= stages; ++face) {
        CXuanZongJin sel;
        sel.m_nGrade = 3;
        sel.m_fD1 = sel.m_fD2 = 20;
        int n1 = 0, d1 = 0, n2 = 0, d2 = 0;
        // The running sum over all passes is scaled down to the size of one request and kept at
        // 300 or more: 4000 asks for 500, 1600 for 300.
        XuanZongJin_ByAs(sel, static_cast<float>(std::max(sum / 8, 300.0)), &n1, &d1, &n2, &d2, 20);
        CGangJin bars;
        bars.n1 = n1, bars.d1 = d1, bars.n2 = n2, bars.d2 = d2;
        sum += bars.ToString(0).size();
    }
    CGangJin stirrup;
    stirrup.m_nType = GJ_STIRRUP;
    stirrup.n1 = 1;
    stirrup.d1 = 10;
    stirrup.s1 = 200;
    return sum + stirrup.ToString(0).size();
}

// Microseconds of JiSuan over the members; failures counted.
double TimeDriver(const std::vector<CLiangJMData>& members, int& failed, double& sink) {
    using Clock = std::chrono::steady_clock;
    // Built before the clock starts and reused for all members, as the code objects are on the
    // direct side.
    CLiangJMJiSuan driver;
    CLiangJMResult result;
    const auto start = Clock::now();
    for (const CLiangJMData& member : members) {
        // The driver takes a non-const pointer, so it works on a copy and the input stays intact.
        // The copy is new in each round, which is why both pointers are set again before JiSuan.
        // Copying counts towards the driver's time.
        CLiangJMData d = member;
        result.AttachData(&d);
        driver.SetData(&d);
        driver.SetResult(&result);
        // A failed member still counts in the time. main prints the number of failures, but its
        // exit code depends on the ratios alone.
        if (driver.JiSuan() != 1) ++failed;
        sink += result.m_dAsNeed[0];
        calcframe::ResetMessageState();
    }
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

}  // namespace

int main() {
    constexpr int kMembers = 2000;
    constexpr double kGoal = 3.0;
    // Must be set before the first calculation, so that the driver works to the same code year as
    // the 2011 classes called directly.
    G_guifan = 2011;
    const std::vector<CLiangJMData> members = MakeMembers(kMembers);

    using Clock = std::chrono::steady_clock;
    // Collects results from both sides and is printed, so the compiler cannot drop the timed work.
    double sink = 0;
    PJ_BEAM_GangGong2011 rect;
    PJ_BEAM_I_GangGong2011 flanged;
    PJ_BEAM_HuaLan_GangGong2011 ledger;
    auto start = Clock::now();
    for (const CLiangJMData& d : members) {
        // A second moment costs a second full pass, bar selection included.
        for (int pass = 0; pass < (d.m_bSingleM ? 1 : 2); ++pass) {
            const float M = pass == 0 ? d.m_fM : d.m_fM1;
            if (d.m_nShape == 0)
                sink += RuleCalls(rect, d, M);
            else if (d.m_nShape == 4)
                sink += RuleCalls(ledger, d, M);
            else
                sink += RuleCalls(flanged, d, M);
        }
    }
    const std::chrono::duration<double, std::micro> direct = Clock::now() - start;

    int failed = 0;
    const double driven = TimeDriver(members, failed, sink);
    const double ratio = driven / direct.count();
    // Times are in microseconds: 30 000 for 2 000 members is a mean of 15 us and about 66 667
    // sections/s.
    std::printf("beamdriver: %.0f sections/s through JiSuan, mean %.2f us against %.2f us direct, ratio %.2f"
                " (goal <= %.1f), %d not designed [%g]\n",
                kMembers / (driven * 1e-6), driven / kMembers, direct.count() / kMembers, ratio, kGoal, failed, sink);

    const std::vector<CLiangJMData> slabs = MakeSlabs(kMembers);
    // Restarted after the slabs are generated, so that making them is not timed.
    start = Clock::now();
    for (const CLiangJMData& d : slabs) sink += SlabRuleCalls(rect, d);
    const std::chrono::duration<double, std::micro> slabDirect = Clock::now() - start;
    int slabFailed = 0;
    const double slabDriven = TimeDriver(slabs, slabFailed, sink);
    const double slabRatio = slabDriven / slabDirect.count();
    std::printf("beamdriver slabs: %.0f sections/s through JiSuan, mean %.2f us against %.2f us direct, ratio %.2f"
                " (goal <= %.1f), %d not designed [%g]\n",
                kMembers / (slabDriven * 1e-6), slabDriven / kMembers, slabDirect.count() / kMembers, slabRatio, kGoal,
                slabFailed, sink);

    const std::vector<CLiangJMData> composites = MakeCompositeBeams(kMembers);
    start = Clock::now();
    for (const CLiangJMData& d : composites) sink += CompositeRuleCalls(rect, flanged, ledger, d);
    const std::chrono::duration<double, std::micro> compositeDirect = Clock::now() - start;
    int compositeFailed = 0;
    const double compositeDriven = TimeDriver(composites, compositeFailed, sink);
    const double compositeRatio = compositeDriven / compositeDirect.count();
    std::printf("beamdriver composite beams: %.0f sections/s through JiSuan, mean %.2f us against %.2f us direct,"
                " ratio %.2f (goal <= %.1f), %d not designed [%g]\n",
                kMembers / (compositeDriven * 1e-6), compositeDriven / kMembers, compositeDirect.count() / kMembers,
                compositeRatio, kGoal, compositeFailed, sink);
    // Each family must meet the goal by itself; a good ratio for beams cannot make up for a poor
    // one for slabs.
    return ratio <= kGoal && slabRatio <= kGoal && compositeRatio <= kGoal ? 0 : 1;
}
