/*
 * Sets up a flexural member's section data and answers which material grades and properties apply
 * to it. Each lookup asks the custom record m_CustomRC first and turns to the member's own grade
 * and the material tables only when that slot's switch is off. The property getters build on the
 * grade getters, so both follow the same choice.
 */
#include "sectiondesign/liang_jm_data.h"

#include <algorithm>
#include <cmath>

#include <materials/material_lookup.h>

// A count of zero or less, or a null pointer, leaves the destination untouched. The ranges must
// not overlap in a way that puts the destination's start inside the source.
void CopyDoubleAry(int n, const double* source, double* destination) {
    if (n <= 0 || !source || !destination) return;
    std::copy_n(source, n, destination);
}

CLiangJMData::CLiangJMData() {
    m_strFullName = "纯弯构件截面设计与验算";
    m_strModifyName = "纯弯构件截面配筋修改与承载力验算";
    const int flags[] = {1, 0, 1, 1, 0, 1};
    std::copy(std::begin(flags), std::end(flags), m_nFlag);
    AddJtTitle("配筋简图");
    AddJtTitle("尺寸内力简图");
    AddJssTitle("计算书");
}

CLiangJMData::~CLiangJMData() = default;

// Kinds 2 and 3 give 0, kind 0 looks at the single torque, and kind 1 at two sums of stage
// torques. The sums keep their signs, so 5 and -5 cancel and count as no torque. Any other kind
// returns the stored switch.
int CLiangJMData::TorsionByTorque() const {
    if (m_nKind == 2 || m_nKind == 3) return 0;
    if (m_nKind == 0) {
        if (m_nBeamType == 1 || m_nShape == 4 || m_nShape == 5) return 0;
        return std::fabs(m_fT) >= 0.0001f ? 1 : 0;
    }
    if (m_nKind == 1) {
        const double s1 = m_dT1G[0], s2 = m_dT1Q[0], s3 = m_dT2G, s4 = m_dT2Q;
        return std::fabs(s1 + s2) >= 0.0001 || std::fabs(s1 + s3 + s4) >= 0.0001 ? 1 : 0;
    }
    return m_bTorsion;
}

namespace {

bool ValidPart(int part) { return part >= 0 && part < CCustomJMData::kConSlots; }
bool ValidGroup(int group) { return group >= 0 && group < CCustomJMData::kZJSlots; }

}  // namespace

int CLiangJMData::Get_CGrade(int part) const {
    if (!ValidPart(part)) return 0;
    if (m_CustomRC.m_bCustomCon[part]) return m_CustomRC.m_ConProp[part].fcuk;
    // A composite member has a grade for each part; otherwise every valid part shares m_nConGrade.
    return IsComposite() ? m_nConGrades[part] : m_nConGrade;
}

int CLiangJMData::Get_ConProp(int part, Con_Prop& prop) const {
    if (ValidPart(part) && m_CustomRC.m_bCustomCon[part]) {
        prop = m_CustomRC.m_ConProp[part];
        return 1;
    }
    // An invalid part arrives here with grade 0, and the table lookup's result is passed on as it
    // is.
    return get_rc_property(Get_CGrade(part), &prop);
}

int CLiangJMData::Get_ZJGrade(int group) const {
    if (!ValidGroup(group)) return 0;
    if (m_CustomRC.m_bCustomZJ[group]) return m_CustomRC.m_ZJProp[group].n;
    return m_nZJGrade[group];
}

int CLiangJMData::Get_ZJProp(int group, Rein_Prop& prop) const {
    if (ValidGroup(group) && m_CustomRC.m_bCustomZJ[group]) {
        prop = m_CustomRC.m_ZJProp[group];
        return 1;
    }
    return get_rein_property(Get_ZJGrade(group), &prop);
}

int CLiangJMData::Get_GJGrade() const {
    return m_CustomRC.m_bCustomGJ ? m_CustomRC.m_GJProp.n : m_nGJGrade;
}

int CLiangJMData::Get_GJProp(Rein_Prop& prop) const {
    if (m_CustomRC.m_bCustomGJ) {
        prop = m_CustomRC.m_GJProp;
        return 1;
    }
    return get_rein_property(m_nGJGrade, &prop);
}
