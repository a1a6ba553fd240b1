// The texts of a description's range findings, shared by the generators
// over the core so that both word every finding alike.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tricore/description_checks.h"

namespace tricore {

// Appends one line of text to the error string for each rule a description breaks, and goes on
// after a finding so that the caller gets them together. The string is never cleared, so earlier
// text stays in front. The switches and counts come in a fixed order, with the caller's hook run
// at four points between them to place findings of its own; the hook runs whether or not anything
// was found, so it must not be empty. The numbering checks then cover point lists and segment
// ends.
void AppendControlFindings(const DescriptionControls& c, std::string& error,
                           const std::function<void(ControlStep)>& after) {
    if (!WithinRange(c.points, 3, 100000)) error += "m_nNumberOfPoints应该在(3~100000)范围内!\n";
    after(ControlStep::Points);
    if (c.area != 0 && c.area != 1) error += "m_nArea只能为0或1!\n";
    // A bound is judged only while its switch is 1; a switch of 2 yields the switch's finding
    // alone.
    if (c.area == 1 && !WithinRange(c.areaBound, kDescriptionMinArea, 10000.0)) {
        error += "m_fAreaConstraint应该在(0.0001f~10000.0f)范围内!\n";
    }
    if (c.angle != 0 && c.angle != 1) error += "m_nAngle只能为0或1!\n";
    if (c.angle == 1 && !WithinRange(c.angleBound, kDescriptionMinAngle, 30.0)) {
        error += "m_fAngleConstraint应该在(0.01f~30.0f)范围内!\n";
    }
    if (c.divide != 0 && c.divide != 1) error += "m_nDiv只能为0或1!\n";
    if (c.divide == 1 && !WithinRange(c.divideLength, kDescriptionMinLength, 10000.0)) {
        error += "m_fDivLen应该在(0.001f~10000.0f)范围内!\n";
    }
    after(ControlStep::Division);
    if (c.divideSegments != 0 && c.divideSegments != 1) error += "m_nDivSegment只能为0或1!\n";
    if (c.steiner != 0 && c.steiner != 1) error += "m_nSteiner只能为0或1!\n";
    if (c.steiner == 1 && !WithinRange(c.steiners, 0, 100000)) error += "m_nNumberOfSteiners应该在(0~100000)范围内!\n";
    if (!WithinRange(c.innerSegments, 0, 10000)) error += "m_nNumberOfInnerSegments应该在(0~10000)范围内!\n";
    after(ControlStep::InnerSegments);
    if (!WithinRange(c.regions, 1, 10000)) error += "m_nRegions应该在(1~10000)范围内!\n";
    after(ControlStep::Regions);
}

// A null outline skips the outline's checks. Numbers count from zero, so 4 points admit 0 to 3.
void AppendNumberingFindings(const PolygonView* outline, const std::vector<PolygonView>& polygons,
                             const std::vector<std::pair<int, int>>& segmentEnds, int points, std::string& error) {
    auto in_range = [&](int number) { return number >= 0 && number < points; };
    auto all_in_range = [&](const std::vector<int>& list) { return std::all_of(list.begin(), list.end(), in_range); };
    if (outline != nullptr) {
        if (outline->flag != 2) error += "多边形轮廓m_nflag只能为2!\n";
        // Numbers are looked at only once the list has an allowed length, so a list gets one of
        // the two findings at most.
        if (!WithinRange(static_cast<double>(outline->numbers->size()), 3, 10000)) {
            error += "多边形轮廓节点数应该在[3~10000]范围内!\n";
        } else if (!all_in_range(*outline->numbers)) {
            error += "多边形轮廓节点编号越界!\n";
        }
    }
    // The texts name no polygon, so several faulty ones repeat the same line.
    for (const PolygonView& polygon : polygons) {
        if (!WithinRange(polygon.flag, 0, 2)) error += "区域m_nflag越界!\n";
        if (!WithinRange(polygon.areaBound, kDescriptionMinLength, 10000.0)) {
            error += "区域m_fAreaConstraint应该在(0.001f~10000.0f)范围内!\n";
        }
        if (!WithinRange(static_cast<double>(polygon.numbers->size()), 3, 10000)) {
            error += "区域节点数应该在[3~10000]范围内!\n";
        } else if (!all_in_range(*polygon.numbers)) {
            error += "区域节点编号越界!\n";
        }
    }
    for (const auto& [a, b] : segmentEnds) {
        if (!in_range(a) || !in_range(b)) {
            error += "线段端点编号越界!\n";
            // One line stands for all bad segment ends, however many there are.
            break;
        }
    }
}

}  // namespace tricore
