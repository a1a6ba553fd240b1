/*
 * Renders the entities of a drawing as text in their stored order, so that tests compare plain
 * strings. Each entity goes through a chain of casts that picks its format, and its colour closes
 * the line. Kinds outside the chain are logged by type number.
 */
#include "symbols/entity_log.h"

#include <cmath>
#include <cstdio>

#include "calcframe/dxf.h"

namespace femtest {
namespace {

std::string Number(double v) {
    char text[32];
    // Values under 0.05 in size become a plain 0.0; otherwise -0.01 would print as "-0.0" and
    // break a text match.
    std::snprintf(text, sizeof text, "%.1f", std::fabs(v) < 0.05 ? 0.0 : v);
    return text;
}

std::string Point(const CFPoint& p) { return Number(p.x) + "," + Number(p.y); }

}  // namespace

std::string EntityLog(const DXF& drawing) {
    std::string log;
    for (int i = 0; i < drawing.GetEntityCount(); ++i) {
        const ACAD_ENTITY* e = drawing.GetEntity(i);
        if (auto* line = dynamic_cast<const ACAD_LINE*>(e)) {
            log += "LINE " + Point(line->p1) + " " + Point(line->p2);
        } else if (auto* text = dynamic_cast<const ACAD_TEXT*>(e)) {
            // The text's position is not logged, only its content and height.
            log += "TEXT \"" + text->text + "\" h" + Number(text->height);
        } else if (auto* circle = dynamic_cast<const ACAD_CIRCLE*>(e)) {
            log += "CIRCLE " + Point(circle->center) + " r" + Number(circle->radius);
        } else if (auto* arc = dynamic_cast<const ACAD_ARC*>(e)) {
            log += "ARC " + Point(arc->center) + " r" + Number(arc->radius) + " " + Number(arc->startAngle) + ".." +
                   Number(arc->endAngle);
        } else if (auto* poly = dynamic_cast<const ACAD_POLYLINE*>(e)) {
            log += "PLINE";
            for (const DxfVertex& v : poly->vertices) log += " " + Number(v.x) + "," + Number(v.y) + "," + Number(v.z);
        } else {
            log += "KIND " + std::to_string(e->GetType());
        }
        log += " c" + std::to_string(e->GetColor()) + "\n";
    }
    return log;
}

}  // namespace femtest
