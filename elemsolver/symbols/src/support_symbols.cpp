// Support symbols: fixed, pin, round pin, springs, known displacement.

#include <cmath>

#include "elemsolver/fem_symbols.h"
#include "symbol_text.h"

using namespace elemsolver::symbols;

// Draws support symbols at the canvas origin and places them in 2D or 3D drawings. DrawFix, the
// hatched wall, is also the base of the pin and both springs. DrawYueShu and Draw3DYueShu let
// DrawConstraint choose the symbol, draw it on a temporary canvas and insert it turned as a whole.
// Kind 0 counts as accepted and returns 1 without drawing; an unknown kind returns 0.
int DrawFix(CBase_SGT* sgt, float x, float y, float size) {
    const float d = size * kMm;
    sgt->Push_ENV();
    // The shift adds to the current origin, so nested symbols keep their place; the push and pop
    // confine it to this call.
    sgt->SetOrigin(sgt->m_fOriginX + x * kMm, sgt->m_fOriginY + y * kMm);
    sgt->Draw_Line(0.0f, d / 2.0f, 0.0f, -d / 2.0f);
    for (int i = 0; i <= 6; ++i) {
        // Seven strokes divide the wall into six parts: size 0.6 starts them at -300, -200 and so
        // on up to 300.
        const float from = i * d / 6.0f - d / 2.0f;
        sgt->Draw_Line(0.0f, from, d / 6.0f, from - d / 6.0f);
    }
    sgt->Pop_ENV();
    return 1;
}

int DrawPin(CBase_SGT* sgt, float size) {
    const float x = size * kMm, r = x / 10.0f;
    sgt->Draw_Circle(0.0f, 0.0f, r);
    sgt->Draw_Circle(x, 0.0f, r);
    // The bar stops at the rims of the circles: size 0.5 gives a radius of 50 and a line from 50
    // to 450.
    sgt->Draw_Line(r, 0.0f, x - r, 0.0f);
    return DrawFix(sgt, size, 0.0f, 0.8f * size);
}

int DrawRoundPin(CBase_SGT* sgt, float size) {
    const float b = size * kMm / 6.0f;
    sgt->Draw_Circle(0.0f, 0.0f, b);
    for (int i = 0; i <= 16; ++i) {
        const float a = i * kPi / 8.0f;
        sgt->Draw_Line(b * std::cos(a), b * std::sin(a), 1.8f * b * std::cos(a), 1.8f * b * std::sin(a));
    }
    return 1;
}

int DrawSping(CBase_SGT* sgt, float size, float stiffness) {
    const float c = size * kMm, p = 3.0f * c / 14.0f, h = p / 3.0f;
    // The moves add up to 2p + 8h = 14p/3 = c along x and to 0 along y, so the zigzag ends exactly
    // at the wall. Changing one move breaks this.
    const float moves[7][2] = {{p, 0}, {h, p / 2}, {2 * h, -p}, {2 * h, p}, {2 * h, -p}, {h, p / 2}, {p, 0}};
    sgt->MoveTo(0.0f, 0.0f);
    for (const auto& move : moves) sgt->LineTo_Relative(move[0], move[1]);
    DrawFix(sgt, size, 0.0f, 0.8f * size);
    sgt->Draw_Text(c + p, 0.0f, p, 0.0f, Format("%.3f", stiffness));
    return 1;
}

int DrawRoundSping(CBase_SGT* sgt, float size, float stiffness) {
    // The shift o puts the inner end of the spiral on the origin. For size 1, d = 800, e is about
    // 651, f about 372 and o about 721; the arcs then meet at y = 279 and y = -372, and the last
    // ends at 0.
    const float c = size * kMm, d = 0.8f * c, e = d * 175.0f / 215.0f, f = d * 100.0f / 215.0f, o = c - e + f;
    sgt->Draw_Arc(0.0f, d / 2.0f + (c - d) - o, d / 2.0f, -90.0f, 90.0f);
    sgt->Draw_Arc(0.0f, c - e / 2.0f - o, e / 2.0f, 90.0f, 270.0f);
    sgt->Draw_Arc(0.0f, c - e + f / 2.0f - o, f / 2.0f, -90.0f, 90.0f);
    sgt->Draw_Line(0.0f, -o, 0.0f, (c - d) - o);
    sgt->Draw_Text(0.0f, d, d, 0.0f, Format("%.3f", stiffness));
    auto fix = TemporaryCanvas(*sgt);
    DrawFix(fix.get(), 0.0f, 0.0f, 0.8f * size);
    // The insertion point includes the canvas origin, and the wall is turned by 90 degrees to lie
    // under the stem at -o.
    sgt->InsertDxf(fix.get(), sgt->m_fOriginX, sgt->m_fOriginY - o, 90.0f);
    return 1;
}

int DrawKnownDisp(CBase_SGT* sgt, float size, float value) {
    sgt->Draw_Text(0.0f, 0.0f, size * kMm, 0.0f, Format("w: %.3f", value));
    return 1;
}

namespace {

// The symbol of a constraint kind at the canvas origin; false for kind 0
// or an unknown kind.
bool DrawConstraint(CBase_SGT& canvas, int kind, int round, float size, float value) {
    switch (kind) {
        case 1: round ? DrawRoundSping(&canvas, size, value) : DrawSping(&canvas, size, value); return true;
        case 2: round ? DrawRoundPin(&canvas, size) : DrawPin(&canvas, size); return true;
        case 3: DrawKnownDisp(&canvas, size, value); return true;
        default: return false;
    }
}

}  // namespace

int DrawYueShu(int kind, int round, CBase_SGT* sgt, float x, float y, float size, float angle, float value) {
    if (kind == 0) return 1;
    auto symbol = TemporaryCanvas(*sgt);
    if (!DrawConstraint(*symbol, kind, round, size, value)) return 0;
    // InsertDxf takes degrees here, while angle arrives in radians.
    sgt->InsertDxf(symbol.get(), sgt->m_fOriginX + x * kMm, sgt->m_fOriginY + y * kMm, angle * 180.0f / kPi);
    return 1;
}

int Draw3DYueShu(int kind, int round, CDXF_3D* dxf, float x, float y, float z, float size, float dx, float dy,
                 float dz, float value) {
    if (kind == 0) return 1;
    auto symbol = TemporaryCanvas(*dxf);
    if (!DrawConstraint(*symbol, kind, round, size, value)) return 0;
    symbol->Push_ENV();
    symbol->SetCurColor(2);
    // The label shows the coordinates in metres as passed in. It is drawn on the symbol's canvas
    // and so turns with the symbol, and its colour does not outlast the pop.
    symbol->Draw_Text(0.0f, 0.0f, size * kMm, 0.0f, Format("(%.3f,%.3f,%.3f)", x, y, z));
    symbol->Pop_ENV();
    InsertAlong(*dxf, *symbol, x * kMm, y * kMm, z * kMm, dx, dy, dz);
    return 1;
}
