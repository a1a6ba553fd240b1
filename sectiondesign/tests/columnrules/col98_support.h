#pragma once
// 1998 column rule objects of the column-rule tests: materials injected
// through the custom setters, so that no oracle depends on the grade
// tables; the messages of a case collected from the calculation sink.

#include <string>
#include <vector>

#include <calcframe/messages.h>
#include <sectiondesign/pj_column_98.h>

namespace col98test {

struct Materials {
    int grade = 30;
    float fc = 14.3f, ft = 1.43f;
    int zjCode = 2;
    float fy = 300, fy1 = 300, Es = 2.0e5f;
    int gjCode = 1;
    float fyv = 270;
};

// Grade-1 bars: fy = f′y = 210, Es 2.1e5.
inline Materials Grade1Bars() {
    Materials m;
    m.zjCode = 1;
    m.fy = m.fy1 = 210;
    m.Es = 2.1e5f;
    return m;
}

inline void Inject(PJ_COLUMN_GangGong98& rules, const Materials& m) {
    Con_Prop con;
    con.fcuk = m.grade;
    con.fc = m.fc;
    con.ft = m.ft;
    rules.SetCustomCon(con);
    Rein_Prop zj;
    zj.n = m.zjCode;
    zj.fy = m.fy;
    zj.fy1 = m.fy1;
    zj.Es = m.Es;
    rules.SetCustomReinZ(zj);
    Rein_Prop gj;
    gj.n = m.gjCode;
    gj.fy = m.fyv;
    rules.SetCustomReinG(gj);
}

// Ini (as 40) and the injected materials.
inline void Prepare(PJ_COLUMN_GangGong98& rules, const Materials& m = {}, float rouMin = 0.006f,
                  int seismicGrade = 0) {
    rules.Ini(m.grade, m.zjCode, m.gjCode, rouMin, seismicGrade, 40);
    Inject(rules, m);
}

// A rectangular case in kN, kN·m and mm (compression negative, as inside
// the rules); λ 2, no construction or force factor.
inline void Rect(PJ_COLUMN_GangGong98& rules, double nKN, double mxKNm, double myKNm, float b,
                 float h, float l0, float vxKN = 0, float vyKN = 0) {
    rules.set_value(static_cast<float>(mxKNm * 1e6), vxKN * 1e3f, static_cast<float>(myKNm * 1e6),
                    vyKN * 1e3f, static_cast<float>(nKN * 1e3), b, h, 0, l0, 0, 1.0f, 2.0f, 1.0f,
                    COLUMNJM_JX, 0);
}

// The messages reported since the last Reset.
inline std::vector<calcframe::Message> Reported() { return calcframe::Messages(); }
inline void Reset() { calcframe::ResetMessageState(); }

inline int Count(const std::vector<calcframe::Message>& messages, int code, const std::string& text) {
    int n = 0;
    for (const auto& m : messages) n += m.code == code && m.text == text;
    return n;
}

}  // namespace col98test
