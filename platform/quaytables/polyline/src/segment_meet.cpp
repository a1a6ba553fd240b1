/*
 * Forwards the segment test to JH_GetInterPoint_LineSection, which receives the float outputs and
 * the tolerance as they are.
 */
#include "quaytables/polyline_query.h"

int GetInterPoint_LineSection_LineSection(float a0x, float a0y, float a1x, float a1y, float b0x,
                                          float b0y, float b1x, float b1y, float& x, float& y,
                                          double tol) {
    return JH_GetInterPoint_LineSection(a0x, a0y, a1x, a1y, b0x, b0y, b1x, b1y, x, y, tol);
}
