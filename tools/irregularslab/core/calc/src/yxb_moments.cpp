// The irregular slab's moment records.

#include <cmath>
#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>
#include <elemsolver/fem_base.h>
#include <elemsolver/fem_data_easy2d.h>
#include <elemsolver/js_members.h>
#include <yxbgeom/yxb_bian.h>
#include <yxbgeom/yxb_quyu.h>
#include <yxbgeom/yxb_record_lines.h>

#include "irregularslab/yxb_moments.h"

namespace {

// Holds the slab's moments at edge positions and at mid-span, with one record for each load case,
// and turns, combines and stores them. CalcAt reads a record from the slab member at a point on an
// edge, in direction 0. Combine then hands the two cases of one position to CombineCaseMoments,
// which turns both to the wanted angle before weighting them. Loading fills a copy and assigns it
// only at the end, so a record cut short changes nothing, and saving writes the lines in the order
// loading expects.
bool ReadMomentPoint(calcframe::TextFile* file, CFPoint& point) {
    std::string line;
    if (!ReadRecordLine(file, line)) return false;
    calcframe::vsscanf(line, "%f,%f,%f", &point.x, &point.y, &point.z);
    return true;
}

void WriteMomentPoint(calcframe::TextFile* file, const CFPoint& point) {
    file->Printf("%f,%f,%f\n", point.x, point.y, point.z);
}

bool ReadCaseMoments(calcframe::TextFile* file, YxbCaseMoments& cases) {
    for (CYxbWanJu& record : cases)
        if (!record.LoadData(file)) return false;
    return true;
}

}  // namespace

// Turns the moments from the record's present direction to the given one, both in radians. m1 and
// m2 are the normal moments and m3 the twisting moment, and m1 + m2 stays the same. Turning 10, 4,
// 0 by a quarter of pi gives 7, 7, -3.
void CYxbWanJu::Rotate(float angle) {
    const double delta = static_cast<double>(angle) - direction;
    const double c = std::cos(delta);
    const double s = std::sin(delta);
    // The old values are copied first because m1 is overwritten before m2 and m3 are computed from
    // it.
    const double a = m1, b = m2, t = m3;
    m1 = static_cast<float>(c * c * a + s * s * b + 2 * c * s * t);
    m2 = static_cast<float>(s * s * a + c * c * b - 2 * c * s * t);
    m3 = static_cast<float>(c * s * (b - a) + (c * c - s * s) * t);
    direction = angle;
}

int CYxbWanJu::LoadData(calcframe::TextFile* file) {
    if (!file) return 0;
    CYxbWanJu read = *this;
    std::string line;
    if (!ReadRecordLine(file, line)) return 0;
    calcframe::vsscanf(line, "%f,%f,%f,%f", &read.direction, &read.m1, &read.m2, &read.m3);
    if (!ReadMomentPoint(file, read.point)) return 0;
    *this = read;
    return 1;
}

int CYxbWanJu::SaveData(calcframe::TextFile* file) const {
    if (!file) return 0;
    file->Printf("%f,%f,%f,%f\n", direction, m1, m2, m3);
    WriteMomentPoint(file, point);
    return 1;
}

// Components can be added only when they refer to the same axes, so both cases are turned first,
// on copies that leave the stored records as they are. With factors 1.2 and 1.4, m1 values of 10
// and 5 give 12 + 7 = 19.
void CombineCaseMoments(const YxbCaseMoments& cases, float angle, float k0, float k1, CYxbWanJu& out) {
    CYxbWanJu first = cases[0];
    CYxbWanJu second = cases[1];
    first.Rotate(angle);
    second.Rotate(angle);
    // Brings over the point and the direction of the first case; the three moments are replaced
    // below.
    out = first;
    out.m1 = k0 * first.m1 + k1 * second.m1;
    out.m2 = k0 * first.m2 + k1 * second.m2;
    out.m3 = k0 * first.m3 + k1 * second.m3;
}

void CYxbBianPeiJin::SetDefault() {
    edgeNo = -1;
    regionNo = -1;
    edge = nullptr;
    region = nullptr;
    moments = {};
}

int CYxbBianPeiJin::CalcAt(float t, CFemDataEasy2D* modelData, CYxbWanJu& out, int useCase, const double* selector,
                           CFemBase* model) const {
    if (!modelData || !edge || !region) return 0;
    if (useCase) {
        if (!selector || !model) return 0;
        // Must run before the moments are read below. With useCase 0 it is skipped, and the
        // moments are read as the member holds them at that time.
        model->Out_Disp(selector);
    }
    // The number is written when the slab members are added to the model. One outside the member
    // list returns 0 and leaves out untouched.
    const int member = region->m_nMemberNo;
    if (member < 0 || member >= static_cast<int>(modelData->m_cMianGJ.size()) ||
        !modelData->m_cMianGJ[static_cast<std::size_t>(member)])
        return 0;
    CFPoint point;
    edge->GetPoint(t, &point);
    double values[3] = {};
    modelData->m_cMianGJ[static_cast<std::size_t>(member)]->GetMidNeiLi(values, point.x, point.y);
    out.point = point;
    out.direction = 0.0f;
    out.m1 = static_cast<float>(values[0]);
    out.m2 = static_cast<float>(values[1]);
    out.m3 = static_cast<float>(values[2]);
    return 1;
}

int CYxbBianPeiJin::Combine(int position, float angle, float k0, float k1, CYxbWanJu& out) const {
    if (position < 0 || position >= kPositions) return 0;
    CombineCaseMoments(moments[static_cast<std::size_t>(position)], angle, k0, k1, out);
    return 1;
}

int CYxbBianPeiJin::LoadData(calcframe::TextFile* file) {
    if (!file) return 0;
    // The file holds only the two numbers, not the pointers. The copy carries over the pointers
    // the record already has, and CYxbJiSuan::Bind sets them to the current slab.
    CYxbBianPeiJin read = *this;
    std::string line;
    if (!ReadRecordLine(file, line)) return 0;
    calcframe::vsscanf(line, "%d,%d", &read.edgeNo, &read.regionNo);
    for (YxbCaseMoments& cases : read.moments)
        if (!ReadCaseMoments(file, cases)) return 0;
    *this = read;
    return 1;
}

int CYxbBianPeiJin::SaveData(calcframe::TextFile* file) const {
    if (!file) return 0;
    file->Printf("%d,%d\n", edgeNo, regionNo);
    for (const YxbCaseMoments& cases : moments)
        for (const CYxbWanJu& record : cases) record.SaveData(file);
    return 1;
}

void CYxbKuaZhongPeiJin::SetDefault() {
    regionNo = -1;
    region = nullptr;
    points = {};
    moments = {};
}

int CYxbKuaZhongPeiJin::Combine(int direction, float angle, float k0, float k1, CYxbWanJu& out) const {
    if (direction < 0 || direction > 1) return 0;
    CombineCaseMoments(moments[static_cast<std::size_t>(direction)], angle, k0, k1, out);
    return 1;
}

int CYxbKuaZhongPeiJin::LoadData(calcframe::TextFile* file) {
    if (!file) return 0;
    CYxbKuaZhongPeiJin read = *this;
    std::string line;
    if (!ReadRecordLine(file, line)) return 0;
    calcframe::vsscanf(line, "%d", &read.regionNo);
    // Each direction's point stands directly before its own case records, so the two directions
    // cannot be read as separate blocks.
    for (std::size_t d = 0; d < 2; ++d)
        if (!ReadMomentPoint(file, read.points[d]) || !ReadCaseMoments(file, read.moments[d])) return 0;
    *this = read;
    return 1;
}

int CYxbKuaZhongPeiJin::SaveData(calcframe::TextFile* file) const {
    if (!file) return 0;
    file->Printf("%d\n", regionNo);
    for (std::size_t d = 0; d < 2; ++d) {
        WriteMomentPoint(file, points[d]);
        for (const CYxbWanJu& record : moments[d]) record.SaveData(file);
    }
    return 1;
}

