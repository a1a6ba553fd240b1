#pragma once
// What the staged design of composite beams and slabs shares: the
// superposition of one quantity over the stages and passes, the stage
// materials handed to the code objects, the layer test and the code
// combination.

#include <algorithm>
#include <initializer_list>

#include <sectiondesign/liang_jm_ji_suan.h>

namespace composite {

// One quantity by stage (0 final, 1 precast, 2 intermediate) and pass (0
// permanent, 1 full). P = X[1][1] is the precast section under its full
// load; C = X[1][0] + X[2][1] the intermediate section under its full load
// on the permanent precast state; F the final state (each earlier stage
// permanent, the final section full); S the largest of them.
struct Superposed {
    double x[3][2] = {{0, 0}, {0, 0}, {0, 0}};
    int stages = 2;

    double P() const { return x[1][1]; }
    double C() const { return x[1][0] + x[2][1]; }
    double F() const { return stages == 3 ? x[1][0] + x[2][0] + x[0][1] : x[1][0] + x[0][1]; }
    double S() const { return stages == 3 ? std::max({P(), C(), F()}) : std::max(P(), F()); }
};

// The larger of the two passes of a stage (the minimum passes).
inline double Larger(const Superposed& q, int stage) { return std::max(q.x[stage][0], q.x[stage][1]); }

// The driver's material state of a stage: the concrete of one part, the
// bars of a tension and a compression side.
inline void StageMaterials(CLiangJMJiSuan& driver, const CLiangJMData& d, int concretePart, int tensionSide,
                           int compressionSide) {
    const CCustomJMData& c = d.m_CustomRC;
    driver.m_bCustom[0] = c.m_bCustomCon[concretePart];
    driver.m_CustomCon = c.m_ConProp[concretePart];
    driver.m_nZJGrade[0] = d.m_nZJGrade[tensionSide];
    driver.m_nZJGrade[1] = d.m_nZJGrade[compressionSide];
    driver.m_bCustom[1] = c.m_bCustomZJ[tensionSide];
    driver.m_CustomZJ[0] = c.m_ZJProp[tensionSide];
    driver.m_bCustom[2] = c.m_bCustomZJ[compressionSide];
    driver.m_CustomZJ[1] = c.m_ZJProp[compressionSide];
}

// A member without a layer has both layer areas below 0.0001 mm².
inline bool HasLayer(const CLiangJMData& d) {
    return !(static_cast<float>(d.m_dLayerB[0] * d.m_dLayerH[0]) < 0.0001f &&
             static_cast<float>(d.m_dLayerB[1] * d.m_dLayerH[1]) < 0.0001f);
}

// −1 before −2 before 0; 1 only when every code is 1.
inline int WorstCode(std::initializer_list<int> codes) {
    for (int code : {-1, -2, 0})
        for (int c : codes)
            if (c == code) return code;
    return 1;
}

// The moment sum that decides which face of a stage the messages, the
// documents and the prompt treat as in tension (the top when it is at most
// the tension threshold): the precast stage's own load, the final stage's
// with the precast dead load, and the intermediate stage's by the member
// data's own rule.
inline double StageMomentSum(const CLiangJMData& d, int stage) {
    switch (stage) {
        case 1: return d.m_dM1G[0] + d.m_dM1Q[0];
        case 2: return d.m_dM1G[0] + d.m_dM1G[1] + d.m_dM1Q[1];
        default: return d.m_dM1G[0] + d.m_dM2G + d.m_dM2Q;
    }
}

}  // namespace composite
