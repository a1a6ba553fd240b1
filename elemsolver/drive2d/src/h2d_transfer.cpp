// Transfer of the area loads of virtual area members onto the lines around
// them: to two opposite edges of a rectangle, to all four by the two-way
// rule, by perimeter, by centroid sectors, or to the corners.

#include <calcframe/geo_crossing.h>
#include <calcframe/geo_measure.h>
#include <calcframe/geo_region.h>

#include <cmath>

#include "elemsolver/fem_easy_h2d.h"
#include "elemsolver/fem_messages.h"

namespace {

double Dist(const CFPoint& a, const CFPoint& b) { return get_dist(a.x, a.y, b.x, b.y); }

}  // namespace

// Works on virtual members only, since the others received their loads on their own plates. An
// error return stops at once, and loads already transferred stay on the elements.
int CFemEasyH2D::HeZaiLieJie() {
    for (const auto& member : m_pFemData->m_cMianGJ) {
        if (!member->m_bVirtual) continue;
        CJsDomain* d = member->m_pDomain;
        for (const auto& load : member->m_cLoad) {
            const double q = load->m_fQ;
            const int loadCase = load->m_nGongKuangHao, id = load->m_nID;
            const int kind = load->m_nDaoHeType;
            // A virtual member has no plates to carry a load directly, so one marked as not to be
            // transferred ends the whole stage.
            if (kind == -1) {
                tell_js_msg(7, "错误：虚构件[id=%d]上有非导算荷载[id=%d]", member->m_nID, id);
                return 0;
            }
            if (!d) continue;
            CFPoint c[4];
            // The call also fills the corners c that kinds 0 to 2 use. Other kinds skip it and
            // must not read c.
            if (kind >= 0 && kind <= 2 && !d->isRect(c)) {
                static const char* const texts[3] = {
                    "错误：多边形[id=%d]不构成矩形，不能进行X向分配到边梁上的导算",
                    "错误：多边形[id=%d]不构成矩形，不能进行Y向分配到边梁上的导算",
                    "错误：多边形[id=%d]不构成矩形，不能进行X，Y向分配到边梁上的导算",
                };
                tell_js_msg(7, texts[kind], d->m_nID);
                return 0;
            }
            // The null member makes the search run over all elements along the edge, so beams and
            // plates there can both take the load.
            auto uniform = [&](const CFPoint& a, const CFPoint& b, double w) {
                Trapezia_HeZaiLieJie(nullptr, a.x, a.y, b.x, b.y, loadCase, id, w, w, 0);
            };
            switch (kind) {
                case 0:
                    // Each of the two edges carries half the width between them: q = 4 over a
                    // width of 3 gives 6 per length.
                    uniform(c[0], c[1], q * Dist(c[1], c[2]) / 2);
                    uniform(c[2], c[3], q * Dist(c[1], c[2]) / 2);
                    break;
                case 1:
                    // The same rule for the other pair of edges, with the width taken along c[0]
                    // to c[1].
                    uniform(c[1], c[2], q * Dist(c[0], c[1]) / 2);
                    uniform(c[3], c[0], q * Dist(c[0], c[1]) / 2);
                    break;
                case 2: {
                    // The load is shared along lines at 45 degrees from the corners, so h is half
                    // the shorter side. For 6 by 4 with q = 3, h is 2 and the peak 6: the long
                    // edges take trapezoids of 24 each, the short ones triangles of 12 each,
                    // together 72 = 6 * 4 * 3.
                    const double h = std::min(Dist(c[0], c[1]), Dist(c[1], c[2])) / 2;
                    for (int k = 0; k < 4; ++k)
                        ManKuaTiXing_HeZaiLieJie(nullptr, c[k].x, c[k].y, c[(k + 1) % 4].x, c[(k + 1) % 4].y, loadCase,
                                                 id, q * h, h, 0);
                    break;
                }
                case 3: {
                    double area = 0, perimeter = 0;
                    d->GetInfo(&area, &perimeter, nullptr, nullptr, nullptr, nullptr);
                    if (area < 1e-5 || perimeter < 1e-5) {
                        tell_js_msg(7, "警告：进行荷载导算时，多边形[id=%d]面积(=%f)或周长(=%f)过小", d->m_nID, area,
                                    perimeter);
                        break;
                    }
                    // Every line gets the same intensity. For 6 by 4 with q = 3 that is 72 / 20 =
                    // 3.6 per length.
                    for (CJsLine* line : d->m_cLine)
                        Trapezia_HeZaiLieJie_alt(line, line->m_pNode[0]->m_fx, line->m_pNode[0]->m_fy,
                                                 line->m_pNode[1]->m_fx, line->m_pNode[1]->m_fy, loadCase, id,
                                                 area * q / perimeter, area * q / perimeter, 0);
                    break;
                }
                case 4:
                    HeZaiLieJieByCentroid(d, load.get());
                    break;
                case 5: {
                    // The sign of the area depends on the direction the border runs in, which must
                    // not turn the load around. Each corner gets an equal share: 72 over four
                    // corners is 18.
                    const double area = std::fabs(d->GetArea());
                    const double share = d->m_cNode.empty() ? 0.0 : q * area / static_cast<double>(d->m_cNode.size());
                    for (const CJsNode* point : d->m_cNode)
                        if (!AddOneDianHeZai(point->m_fx, point->m_fy, loadCase, id, share, 0, 0)) {
                            tell_js_msg(7, "错误：处理角点集中力[id=%d]时，没有找到有限元结点", member->m_nID);
                            // Corners handled before the missing one keep their share.
                            return 0;
                        }
                    break;
                }
                default:
                    break;
            }
        }
    }
    return 1;
}

// Splits the domain into sectors between its centroid and each line, and puts each sector's load
// on its line as a triangle that peaks nearest the centroid. Returns 0 when area or perimeter is
// too small to divide by.
int CFemEasyH2D::HeZaiLieJieByCentroid(CJsDomain* d, CJsMianLoad* load) {
    double area = 0, perimeter = 0, gx = 0, gy = 0;
    d->GetInfo(&area, &perimeter, &gx, &gy, nullptr, nullptr);
    if (std::fabs(area) < 1e-5 || perimeter < 1e-5) {
        tell_js_msg(7, "警告：进行荷载导算时，多边形[id=%d]面积(=%f)或周长(=%f)过小", d->m_nID, area, perimeter);
        return 0;
    }
    // Sector areas are signed like the domain's, so that they add up to it.
    const double sense = area < 0 ? -1.0 : 1.0;
    // Line i is expected to join node i and the next node, the last one closing back to the first.
    // The smaller count keeps both lookups within their lists.
    const std::size_t n = std::min(d->m_cLine.size(), d->m_cNode.size());
    for (std::size_t i = 0; i < n; ++i) {
        CJsLine& line = *d->m_cLine[i];
        const double length = line.GetLength();
        // The length divides the sector's load below, so a line of almost no length is left out.
        if (length < 1e-5) continue;
        const CJsNode& start = *d->m_cNode[i];
        const CJsNode& end = *d->m_cNode[(i + 1) % d->m_cNode.size()];
        CDomainEdge edges[3];
        // Each entry holds the point its edge starts from: along the line, then to the centroid,
        // then back. The last field is 1 when the line's own first node is the start, which tells
        // in which sense an arc is passed.
        edges[0] = {1, line.m_bArc, static_cast<float>(line.m_fxc), static_cast<float>(line.m_fyc),
                    static_cast<float>(start.m_fx), static_cast<float>(start.m_fy), &start == line.m_pNode[0] ? 1 : 0};
        edges[1] = {1, 0, 0.0f, 0.0f, static_cast<float>(end.m_fx), static_cast<float>(end.m_fy), 0};
        edges[2] = {1, 0, 0.0f, 0.0f, static_cast<float>(gx), static_cast<float>(gy), 0};
        const double sector = sense * CPointInDomain::Get_Area(3, edges);

        const CJsNode& p0 = *line.m_pNode[0];
        const CJsNode& p1 = *line.m_pNode[1];
        double fx = 0, fy = 0;
        int inside = 0;
        if (!line.m_bArc) {
            // Drops a perpendicular from the centroid onto the line; fx and fy receive its foot,
            // and inside tells whether it lies on the line.
            inside = JH_GetCuiZu_PointToLineSection(gx, gy, p0.m_fx, p0.m_fy, p1.m_fx, p1.m_fy, fx, fy, 1e-5);
        } else {
            const double radius = get_dist(line.m_fxc, line.m_fyc, p0.m_fx, p0.m_fy);
            inside = JH_GetCuiZu_PointToArc(gx, gy, line.m_fxc, line.m_fyc, radius,
                                            get_line_angle(line.m_fxc, line.m_fyc, p0.m_fx, p0.m_fy),
                                            get_line_angle(line.m_fxc, line.m_fyc, p1.m_fx, p1.m_fy), fx, fy, 1e-5);
        }
        // 0 foot inside, 1 at the first point, 2 at the second.
        int at = 0;
        // A foot outside the line is moved to one of its ends, so the peak stands there and the
        // triangle has a single slope.
        if (!inside) {
            if (get_dist(p0.m_fx, p0.m_fy, fx, fy) >= length) {
                at = 2, fx = p1.m_fx, fy = p1.m_fy;
            } else {
                at = 1, fx = p0.m_fx, fy = p0.m_fy;
            }
        }
        // A triangle over the line standing for the sector's load.
        const double peak = 2.0 * load->m_fQ * sector / length;
        const int loadCase = load->m_nGongKuangHao, id = load->m_nID;
        // The load rises from zero at p0 to the peak at the foot, then falls to zero at p1. Its
        // total is peak * length / 2 wherever the foot lies: a sector of 6 with q = 3 on a length
        // of 6 has the peak 6 and carries 18. A part that would have no length is left out.
        if (at != 1)
            Trapezia_HeZaiLieJie_alt(&line, p0.m_fx, p0.m_fy, fx, fy, loadCase, id, 0.0, peak, 0);
        if (at != 2)
            Trapezia_HeZaiLieJie_alt(&line, fx, fy, p1.m_fx, p1.m_fy, loadCase, id, peak, 0.0, 0);
    }
    return 1;
}
