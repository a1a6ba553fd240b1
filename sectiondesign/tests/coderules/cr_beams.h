#pragma once
// Rule objects of the code-rule tests with injected materials, so that no
// oracle depends on the grade tables.

#include <calcframe/messages.h>
#include <sectiondesign/pj_beam_2011.h>
#include <sectiondesign/pj_beam_98.h>

namespace crtest {

struct Materials {
    int grade = 25;
    float fc = 11.9f, ft = 1.27f;
    int zjCode = 2;
    float fy = 300, fy1 = 300, Es = 2.0e5f;
    int gjCode = 1;
    float fyv = 270;
};

inline Materials C30Hrb400() {
    Materials m;
    m.grade = 30;
    m.fc = 14.3f;
    m.ft = 1.43f;
    m.zjCode = 3;
    m.fy = m.fy1 = 360;
    return m;
}

template <class Beam>
void Inject(Beam& beam, const Materials& m) {
    Con_Prop con;
    con.fcuk = m.grade;
    con.fc = m.fc;
    con.ft = m.ft;
    beam.SetCustomCon(con);
    Rein_Prop zj;
    zj.n = m.zjCode;
    zj.fy = m.fy;
    zj.fy1 = m.fy1;
    zj.Es = m.Es;
    beam.SetCustomReinZ(zj);
    beam.fy1 = m.fy1;
    Rein_Prop gj;
    gj.n = m.gjCode;
    gj.fy = m.fyv;
    beam.SetCustomReinG(gj);
}

// A 1998 beam: the table materials of grade 25, then the given ones.
inline void Setup98(PJ_BEAM_GangGong98& beam, const Materials& m, float as, float as1,
                    float rouMinYaPercent = 0.2f) {
    beam.Ini(m.grade, m.zjCode, m.gjCode, 0, rouMinYaPercent, 0, 0, as, as1, BEAM_ORDINARY,
             JM_RECT);
    Inject(beam, m);
}

inline void Setup2011(PJ_BEAM_GangGong2011& beam, const Materials& m, float as, float as1,
                      float rouMinYaPercent = 0.2f) {
    beam.Ini(static_cast<double>(m.grade), m.zjCode, m.zjCode, m.gjCode, 0, rouMinYaPercent, 0,
             0, as, as1, BEAM_ORDINARY, JM_RECT);
    Inject(beam, m);
}

}  // namespace crtest
