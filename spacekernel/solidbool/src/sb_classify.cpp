/*
 * Gives the faces of this solid a status relative to the other one, reading known vertex states
 * first and casting a ray only where those settle nothing.
 */
#include "spacekernel/solid_bool_model.h"

void CYQSBObject3D::Classifyfaces(CYQSBObject3D& other, winport::WinRandom& rng) {
    for (const auto& f : faces) {
        if (!f) continue;
        f->V1->AddAdjancentVertex(f->V2);
        f->V1->AddAdjancentVertex(f->V3);
        f->V2->AddAdjancentVertex(f->V1);
        f->V2->AddAdjancentVertex(f->V3);
        f->V3->AddAdjancentVertex(f->V1);
        f->V3->AddAdjancentVertex(f->V2);
    }
    // The links must be complete before this loop starts, because Mark walks along them.
    for (const auto& f : faces) {
        if (!f || f->SimpleClassify()) continue;
        f->RayTraceClassify(other, rng);
        // The ray's verdict spreads to the unclassified part of the surface
        // connected to this face.
        const auto verdict = static_cast<YQSBV_STATE>(f->status);
        for (CYQSBVertex* v : {f->V1, f->V2, f->V3})
            if (v->state == YQSBV_UNKNOWN) v->Mark(verdict);
    }
}
