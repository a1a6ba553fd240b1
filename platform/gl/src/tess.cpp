/*
 * Splits polygons into GL primitives with the GLU tessellator, whose callbacks send the output
 * through Begin, Vertex3dv and End. TessState carries the failure flag and the added points
 * through one call.
 */
#include "glport/tess.h"

#include <GL/glu.h>

#include <deque>
#include <memory>

#include "glport/immediate.h"

namespace glport {
namespace {

struct TessState {
    std::deque<TessPoint> combined;  // stable addresses for GLU's new vertices
    bool failed = false;
};

void OnBegin(GLenum mode) { Begin(mode); }
// The pointer is the vertex data given to gluTessVertex, or the one OnCombine returned.
void OnVertex(void* vertex) { Vertex3dv(static_cast<const GLdouble*>(vertex)); }
void OnEnd() { End(); }
void OnError(GLenum, void* state) { static_cast<TessState*>(state)->failed = true; }
// GLU asks for a new vertex where edges cross or points merge; without this callback such contours
// end in an error.
void OnCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* state) {
    auto& points = static_cast<TessState*>(state)->combined;
    points.push_back({{coords[0], coords[1], coords[2]}});
    *out = points.back().xyz;
}

struct TessDeleter {
    void operator()(GLUtesselator* tess) const { gluDeleteTess(tess); }
};


}  // namespace

bool TessellateContours(const std::vector<std::vector<TessPoint>>& contours) {
    std::unique_ptr<GLUtesselator, TessDeleter> tess(gluNewTess());
    if (!tess) return false;
    TessState state;
    // Under the odd rule, a contour inside another cuts a hole whichever way it runs: the winding
    // there is 2 or 0, both even.
    gluTessProperty(tess.get(), GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    gluTessCallback(tess.get(), GLU_TESS_BEGIN, reinterpret_cast<_GLUfuncptr>(&OnBegin));
    gluTessCallback(tess.get(), GLU_TESS_VERTEX, reinterpret_cast<_GLUfuncptr>(&OnVertex));
    gluTessCallback(tess.get(), GLU_TESS_END, reinterpret_cast<_GLUfuncptr>(&OnEnd));
    // The _DATA forms also receive the &state given to gluTessBeginPolygon.
    gluTessCallback(tess.get(), GLU_TESS_ERROR_DATA, reinterpret_cast<_GLUfuncptr>(&OnError));
    gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(&OnCombine));
    // GLU keeps pointers to the vertex data until the polygon ends: the
    // points are passed from the caller's storage, which outlives the call.
    gluTessBeginPolygon(tess.get(), &state);
    for (const auto& contour : contours) {
        gluTessBeginContour(tess.get());
        for (const auto& point : contour)
            gluTessVertex(tess.get(), const_cast<GLdouble*>(point.xyz), const_cast<GLdouble*>(point.xyz));
        gluTessEndContour(tess.get());
    }
    gluTessEndPolygon(tess.get());
    // On false, primitives already sent are not taken back.
    return !state.failed;
}

}  // namespace glport
