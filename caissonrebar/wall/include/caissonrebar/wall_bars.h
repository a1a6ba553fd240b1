#pragma once
// The wall above and below 1.5L of one phase: a horizontal strip above the
// line solves its spans as one continuous beam (both ends clamped, interior
// supports simple), the panels below it are plates of the phase's panel
// height. Both own their spans by value and write their blocks.

#include <vector>

#include <calcframe/text_file.h>

#include "caissonrebar/wall_span_down.h"
#include "caissonrebar/wall_span_up.h"
#include "caissonrebar_export.h"

class CAISSONREBAR_EXPORT CGRQWRCCaissonWallBarUp {
public:
    virtual ~CGRQWRCCaissonWallBarUp() = default;

    // Solves the beam for the design loads (pass 0) and the service loads
    // (pass 1: load 1 of a transient span, load 3 otherwise); the product of
    // the two solves. A failed solve leaves that pass's results. A strip
    // outside 1..kMaxSpans spans builds no beam: 0 with one message.
    int CalMV(double unused = 0.0);
    // Designs every span even after one fails; 1 only when all succeed.
    int CalAs(CLiangJMData& data, const double covers[2][2], const caissonrebar::ISectionDriver* driver = nullptr);
    int CalAs(CZhuJMData& data, const double covers[2][2], const caissonrebar::ISectionDriver* driver = nullptr);

    // The strip diagrams along the axis from (x, y), s drawing units a
    // metre. DrawBeam: axis, interior supports, clamped ends and (withDims)
    // span lengths; DrawLoad the load of a slot with the kind's face words;
    // DrawV the shears; DrawN and DrawM the axial forces and moments of a
    // result slot (row).
    void DrawBeam(CBase_SGT* canvas, int withDims, float x, float y, float s) const;
    void DrawLoad(CBase_SGT* canvas, gravitymodel::MT_CX_JIEGOU kind, int loadIndex, float x, float y, float s) const;
    void DrawV(CBase_SGT* canvas, float x, float y, float s) const;
    void DrawN(CBase_SGT* canvas, int row, float x, float y, float s) const;
    void DrawM(CBase_SGT* canvas, int row, float x, float y, float s) const;

    // 0 only for a null file. Load: a version or a span count of 0 or below
    // ends the block (the spans as they were).
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    double thickness = 0.0;  // m
    std::vector<CGRQWRCCaissonWallSpanUp> spans;

private:
    int GetMV(int pass, CYqLxl* beam);
};

class CAISSONREBAR_EXPORT CGRQWRCCaissonWallBarDown {
public:
    virtual ~CGRQWRCCaissonWallBarDown() = default;

    void CalLoad();
    // The plate forces of every panel with this object's height. 1.
    int CalMV(double poisson);

    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    double thickness = 0.0;  // m
    double height = 0.0;     // m
    std::vector<CGRQWRCCaissonWallSpanDown> spans;
};
