/*
 * Small helpers for measuring points and angles and for storing a point as one text line of three
 * coordinates, which SavePoint and LoadPoint must keep in the same order.
 */
#include "yxbgeom/yxb_points.h"

#include <cmath>

#include <calcframe/field_scan.h>
#include <calcframe/geo_measure.h>
#include <calcframe/text_file.h>
#include <ldjxkit/ldjx_plane.h>

#include "yxbgeom/yxb_record_lines.h"

int GetLengthAndAngle(const CFPoint& p1, const CFPoint& p2, float* length, float* angle) {
    return DistanceAndAngle(p1, p2, length, angle, 0.00001f);
}

int IsCollinear(const CFPoint& p1, const CFPoint& p2, const CFPoint& p3) {
    return std::fabs(JH_GetDet_Tri(p1, p2, p3)) <= 0.00001 ? 1 : 0;
}

float BisectAngle(float a, float b) {
    const double na = NormalizeAngle(a);
    double nb = NormalizeAngle(b);
    // Bisects the turn from a up to b, so the order matters: 350° and 10° become 350° and 370° and
    // give 0°, while 10° and 350° give 180°.
    if (nb < na) nb += kLdjxTwoPi;
    return static_cast<float>(NormalizeAngle((na + nb) / 2));
}

int SavePoint(calcframe::TextFile* file, const CFPoint& point) {
    if (!file) return 0;
    file->Printf("%f,%f,%f\n", point.x, point.y, point.z);
    return 1;
}

int LoadPoint(calcframe::TextFile* file, CFPoint& point) {
    std::string line;
    if (!ReadRecordLine(file, line)) return 0;
    calcframe::vsscanf(line, "%f,%f,%f", &point.x, &point.y, &point.z);
    return 1;
}
