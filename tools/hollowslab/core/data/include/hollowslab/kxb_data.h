#pragma once
// The pretensioned hollow-core slab: a flexural member of width b and
// height h with one row of n circular holes of diameter D, reduced for the
// calculation to the I-section whose flanges and web carry the same area
// and second moment (each hole a rectangle √3·D/2 high, π·D/(2√3) wide),
// with the inputs of the slab's own shear check. Its file is tagged
// "WharfKXB_V10".

#include <calcframe/base_sgt.h>
#include <prestresskit/prestress_tool_data.h>

class CKXBData : public CPrestressToolData {
public:
    static constexpr const char* kFileTag = "WharfKXB_V10";
    static constexpr int kMaxSlabBars = 60;
    static constexpr int kMaxHoles = 100;

    CKXBData();
    const char* Tag() const override { return kFileTag; }

    // The base's section fields from the slab: kind 2, web b − n·π·D/(2√3),
    // height h, both flanges b wide, bottom (D − hk)/2 + h1 and top
    // h − hf − hk thick.
    void FormISection();
    void FormSection() override { FormISection(); }
    // The slab's table takes up to 60 tendons or bars in its one row.
    int MaxBarsInRow() const override { return kMaxSlabBars; }
    // The self-weight moment of a one-metre strip, q·L²/8 in N·mm, reduced
    // by the hollow ratio, times the lifting factor.
    double DiaoYunM_W() const override;
    // The hollow ratio n·π·D²/4 / (b·h); 0 for a slab without area.
    double HollowRatio() const;
    // The slab as entered with its holes, tendons and compression bars, and
    // the equivalent I-section below it; nothing for data the check refuses.
    void DrawSection(CBase_SGT* canvas);

    int b = 2000;       // slab width, mm
    int h = 500;        // slab height, mm
    int n = 4;          // holes
    int D = 300;        // hole diameter, mm
    int h1 = 100;       // holes' lower edge to the slab bottom, mm
    int b1 = 100;       // outer holes' side edge to the slab side, mm
    int cs = 50;        // outermost bars to the slab side (drawing only), mm
    int loadCase = 0;   // slab's own shear check: 0 off, 1 or 2 the load case
    float a = 1000.0f;  // shear span, mm
    int c = 100;        // transfer width of the concentrated load, mm

protected:
    int ReadOwnLines(calcframe::TextFile& file) override;
    void WriteOwnLines(calcframe::TextFile& file) const override;
    // The slab's sizes within its table's limits and its holes inside it,
    // its one row of tendons and one of compression bars, pretensioning,
    // the shear check's load case and, with a load case, its span and width.
    const char* FirstInvalidOwnField() const override;
};
