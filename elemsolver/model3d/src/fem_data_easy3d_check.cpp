// The data check of the 3D container: the line, load and curved-domain
// rules, then every number finite, the stiffness of real members and the
// definition of every curved line.

#include <cmath>
#include <initializer_list>
#include <string>

#include "elemsolver/fem_data_easy3d.h"
#include "calcframe/messages.h"
#include "winport/format.h"

namespace {

// Returns 0 so that a rule can report and fail in one statement.
int RefuseData(const std::string& text) {
    tell_error1(7, "%s", text.c_str());
    return 0;
}

// A field of reals by name.
struct Reals {
    const char* name;
    // Borrowed from the object under test and not copied; the field has to outlive the check.
    const double* values;
    std::size_t count;
};

// The name of the first field holding a value that is not finite, or null.
const char* FirstNonFinite(std::initializer_list<Reals> fields) {
    // NaN and both infinities count as not finite. A field with count 0, such as an empty vector,
    // passes without its pointer being read.
    for (const Reals& f : fields)
        for (std::size_t i = 0; i < f.count; ++i)
            if (!std::isfinite(f.values[i])) return f.name;
    return nullptr;
}

template <std::size_t N>
Reals R(const char* name, const double (&values)[N]) {
    return {name, values, N};
}
// Taken by reference so that the stored address is that of the member itself, not of a parameter
// that ends with the call.
Reals R(const char* name, const double& value) { return {name, &value, 1}; }

struct CheckPoint {
    double x, y, z;
};

// With plan set, z becomes 0, so distances and angles are measured on the projection into the xy
// plane.
CheckPoint PointOf(const CJsNode3D& n, bool plan) { return {n.m_fx, n.m_fy, plan ? 0.0 : n.m_fz}; }
CheckPoint PointOf(const double* p, bool plan) { return {p[0], p[1], plan ? 0.0 : p[2]}; }

double Gap(const CheckPoint& a, const CheckPoint& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

// The sine of the angle at a between the directions to b and to c.
double SineAt(const CheckPoint& a, const CheckPoint& b, const CheckPoint& c) {
    // The length of the cross product over the product of the two lengths. From a at the origin, b
    // (1, 0, 0) and c (0, 1, 0) give 1; c (2, 0, 0) gives 0. Neither leg may have zero length: 0 /
    // 0 would be NaN, which passes a "less than" test, so callers test the gaps first.
    const double u[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
    const double v[3] = {c.x - a.x, c.y - a.y, c.z - a.z};
    const double w[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double lu = std::hypot(u[0], u[1], u[2]), lv = std::hypot(v[0], v[1], v[2]);
    return std::hypot(w[0], w[1], w[2]) / (lu * lv);
}

// Below this sine three points make no circle (or no plane).
constexpr double kStraight = 1e-9;

}  // namespace

// Besides checking, this aligns the arc flag and the line type, so it changes the model. With
// check 0 it does neither and returns 1. It stops at the first broken rule, leaving lines already
// passed in their aligned state.
int CFemDataEasy3D::ShuJian(int check) {
    if (!check) return 1;
    for (auto& line : m_cLine) {
        const int id = line->m_nID;
        if (line->m_nNodeID[0] == line->m_nNodeID[1])
            return RefuseData(winport::Format("错误：线上结点重合[id=%d]", id));
        if (line->m_nLineType == 2 && line->m_bByCenter)
            return RefuseData(winport::Format("错误：空间圆的定义方式错误[id=%d]", id));
        if (line->m_nLineType == 3 && line->m_bByCenter)
            return RefuseData(winport::Format("错误：螺旋线的定义方式不允许端点加圆心定义[id=%d]", id));
        // A length of exactly 0.05 is accepted. NaN compares false and slips through here, but
        // CheckFiniteNumbers tests the same field later.
        if (line->m_fDivLen < 0.05) return RefuseData(winport::Format("错误：线段的指定剖分长度过短[id=%d]", id));
        // The two lines together make flag and type agree: type 1 with flag 0 gets the flag, and
        // type 0 with flag 1 becomes type 1. A set flag also overrides types 2 and 3, which is why
        // the rules for those types are tested above, on the type as given.
        if (line->m_nLineType == 1) line->m_bArc = 1;
        if (line->m_bArc) line->m_nLineType = 1;
    }
    for (auto& member : m_cMianGJ)
        for (auto& load : member->m_cLoad) {
            // A type other than -1 marks a transferred load. Such loads belong on virtual members
            // and the others on real ones, so -1 on a virtual member and 2 on a real member are
            // both refused.
            const bool transferred = load->m_nDaoHeType != -1;
            if (transferred != (member->m_bVirtual != 0))
                return RefuseData(winport::Format("错误：虚构件[id=%d]上有非导算荷载[id=%d]或导算荷载加在实的面构件上",
                                              member->m_nID, load->m_nID));
        }
    for (auto& domain : m_cDomain) {
        const int id = domain->m_nID;
        switch (domain->m_nDomainType) {
        case 1:
            if (!domain->IsColumn()) return RefuseData(winport::Format("错误：所定义的圆柱面域ID=(%d)错误", id));
            break;
        case 2:
            if (!domain->IsYuantai()) return RefuseData(winport::Format("错误：所定义的圆台面域ID=(%d)错误", id));
            break;
        case 3:
            if (!domain->IsCone()) return RefuseData(winport::Format("错误：所定义的圆锥面域ID=(%d)错误", id));
            break;
        case 4:
            if (!domain->IsSpiral()) return RefuseData(winport::Format("错误：所定义的螺旋面域ID=(%d)错误", id));
            break;
        // Other domain types carry no shape rule here and pass.
        default:
            break;
        }
    }
    // Finiteness comes first because the later checks compare and divide these numbers. The chain
    // stops at the first failure, so one message is reported per run.
    if (!CheckFiniteNumbers() || !CheckMemberStiffness() || !CheckCurveDefinitions()) return 0;
    return 1;
}

int CFemDataEasy3D::CheckFiniteNumbers() {
    // Puts the kind of object, its ID and the field name into one message, so that the bad value
    // can be found in the input.
    auto refuse = [](const char* kind, int id, const char* field) {
        return RefuseData(winport::Format("错误：%s[id=%d]的%s不是有限数", kind, id, field));
    };
    // The tolerance matters to CheckCurveDefinitions: with a NaN there, its gap tests would be
    // false for every line and coincident points would pass.
    if (!std::isfinite(m_fBaseZ) || !std::isfinite(m_fTol)) return RefuseData("错误：模型的m_fBaseZ或m_fTol不是有限数");
    for (auto& n : m_cNode) {
        if (const char* f = FirstNonFinite({R("m_fx", n->m_fx), R("m_fy", n->m_fy), R("m_fz", n->m_fz),
                                            R("m_fAngle", n->m_fAngle), R("m_fYSValue", n->m_fYSValue)}))
            return refuse("点", n->m_nID, f);
        for (auto& load : n->m_cLoad)
            if (const char* f = FirstNonFinite({R("m_fP", load->m_fP)})) return refuse("点荷载", load->m_nID, f);
    }
    for (auto& l : m_cLine) {
        // m_cFixedDivPoint varies in length, so its entry is built by hand from data and size
        // instead of through R.
        if (const char* f = FirstNonFinite(
                {R("m_fThirdPt", l->m_fThirdPt), R("m_fCenter", l->m_fCenter), R("m_fR", l->m_fR),
                 R("m_fArcAngle", l->m_fArcAngle), R("m_fLength", l->m_fLength), R("m_fPitch", l->m_fPitch),
                 R("m_fStartAngle", l->m_fStartAngle), R("m_fSpiralParam", l->m_fSpiralParam),
                 R("m_fDivLen", l->m_fDivLen), R("m_fYSAngle", l->m_fYSAngle), R("m_fYSValue", l->m_fYSValue),
                 {"m_cFixedDivPoint", l->m_cFixedDivPoint.data(), l->m_cFixedDivPoint.size()}}))
            return refuse("线", l->m_nID, f);
    }
    for (auto& m : m_cLineGJ) {
        if (const char* f = FirstNonFinite({R("m_fPos", m->m_fPos), R("m_fE", m->m_fE), R("m_fSec1", m->m_fSec1),
                                            R("m_fSec2", m->m_fSec2), R("m_fSec3", m->m_fSec3), R("m_fA", m->m_fA),
                                            R("m_fG", m->m_fG), R("m_fSecValue", m->m_fSecValue),
                                            R("m_fRollAngle", m->m_fRollAngle), R("m_fGama", m->m_fGama),
                                            R("m_fAlfa", m->m_fAlfa)}))
            return refuse("线构件", m->m_nID, f);
        for (auto& load : m->m_cLoad)
            if (const char* f = FirstNonFinite({R("m_fStartP", load->m_fStartP), R("m_fEndP", load->m_fEndP),
                                                R("m_fConcP", load->m_fConcP), R("m_fDist", load->m_fDist),
                                                R("m_fLoadLen", load->m_fLoadLen)}))
                return refuse("线荷载", load->m_nID, f);
    }
    for (auto& m : m_cMianGJ) {
        if (const char* f = FirstNonFinite({R("m_fE", m->m_fE), R("m_fMju", m->m_fMju), R("m_fK", m->m_fK),
                                            R("m_fThick", m->m_fThick), R("m_fGama", m->m_fGama),
                                            R("m_fAxisRef", m->m_fAxisRef), R("m_fYSValue", m->m_fYSValue),
                                            R("m_fYSAngle", m->m_fYSAngle)}))
            return refuse("面构件", m->m_nID, f);
        for (auto& load : m->m_cLoad)
            if (const char* f = FirstNonFinite({R("m_fQ", load->m_fQ), R("m_fQ2", load->m_fQ2),
                                                R("m_fQCoef", load->m_fQCoef), R("m_fQValue", load->m_fQValue)}))
                return refuse("面荷载", load->m_nID, f);
    }
    return 1;
}

// Virtual members are exempt. The tests are written as "not greater than 0" so that zero, negative
// values and NaN are refused alike.
int CFemDataEasy3D::CheckMemberStiffness() {
    for (auto& m : m_cMianGJ) {
        if (m->m_bVirtual) continue;
        if (!(m->m_fE > 0.0)) return RefuseData(winport::Format("错误：面构件[id=%d]的弹性模量m_fE不大于0", m->m_nID));
        if (!(m->m_fThick > 0.0)) return RefuseData(winport::Format("错误：面构件[id=%d]的厚度m_fThick不大于0", m->m_nID));
    }
    for (auto& m : m_cLineGJ) {
        if (m->m_bVirtual) continue;
        if (!(m->m_fE > 0.0)) return RefuseData(winport::Format("错误：线构件[id=%d]的弹性模量m_fE不大于0", m->m_nID));
        // Both entries of m_fA must be positive; one zero area is enough to refuse the member.
        if (!(m->m_fA[0] > 0.0) || !(m->m_fA[1] > 0.0))
            return RefuseData(winport::Format("错误：线构件[id=%d]的截面面积m_fA不大于0", m->m_nID));
    }
    return 1;
}

// Makes sure the points of a curved line fix a circle and its plane. Lines whose end nodes are not
// linked are skipped, not refused, so the check has its full effect only after the linking steps.
int CFemDataEasy3D::CheckCurveDefinitions() {
    for (auto& line : m_cLine) {
        if (line->m_nLineType == 0 || !line->m_pNode[0] || !line->m_pNode[1]) continue;
        // Type 3 is judged in plan. Ends at (0, 0, 0) and (0, 0, 3) are 3 apart in space but
        // coincide in plan, so such a line is refused.
        const bool plan = line->m_nLineType == 3;
        const CheckPoint a = PointOf(*line->m_pNode[0], plan), b = PointOf(*line->m_pNode[1], plan);
        const int id = line->m_nID;
        if (line->m_bByCenter) {
            const CheckPoint c = PointOf(line->m_fCenter, plan);
            if (Gap(c, a) < m_fTol || Gap(c, b) < m_fTol)
                return RefuseData(winport::Format("错误：曲线[id=%d]的圆心m_fCenter与端点重合", id));
            // Ends on opposite sides of the centre fail too: centre (0, 0, 0) with ends (1, 0, 0)
            // and (-1, 0, 0) gives sine 0, since many planes contain that line. A half circle
            // therefore has to be given by a third point.
            if (SineAt(c, a, b) < kStraight)
                return RefuseData(winport::Format("错误：曲线[id=%d]的端点与圆心m_fCenter共线，不能确定圆弧所在平面", id));
            continue;
        }
        const CheckPoint t = PointOf(line->m_fThirdPt, plan);
        // The three points must be apart pair by pair. The test also keeps zero lengths out of the
        // division in SineAt.
        if (Gap(a, b) < m_fTol || Gap(a, t) < m_fTol || Gap(b, t) < m_fTol)
            return RefuseData(winport::Format("错误：曲线[id=%d]的端点与第三点m_fThirdPt重合", id));
        if (SineAt(a, b, t) < kStraight)
            return RefuseData(winport::Format("错误：曲线[id=%d]的端点与第三点m_fThirdPt共线，不能确定圆弧", id));
    }
    return 1;
}
