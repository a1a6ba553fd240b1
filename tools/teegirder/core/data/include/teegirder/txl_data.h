#pragma once
// The post-tensioned T-beam: a web b × h under a top flange bf' × hf' with
// haunches dh' between flange and web, calculated as the T-section whose
// flange counts the haunches with half their height. Its file is tagged
// "WharfTXL_V10"; loadCase, a and c are kept and stored only.

#include <calcframe/base_sgt.h>
#include <prestresskit/prestress_tool_data.h>

class CTXLData : public CPrestressToolData {
public:
    static constexpr const char* kFileTag = "WharfTXL_V10";

    CTXLData();
    const char* Tag() const override { return kFileTag; }

    // The base's section fields: kind 1, web b, height h, no bottom flange,
    // top flange bf' wide and hf' + dh'/2 thick.
    void FormTSection();
    void FormSection() override { FormTSection(); }
    // The T outline with its sizes, and the tendon and bar rows in it;
    // nothing for data the check refuses.
    void DrawSection(CBase_SGT* canvas);

    int b = 370;        // web width, mm
    int h = 2500;       // beam height, mm
    int bf = 2150;      // top flange width bf', mm
    int hf = 200;       // top flange thickness hf', mm
    int dh = 150;       // haunch height dh', mm
    int loadCase = 0;   // kept and stored only
    float a = 1000.0f;  // kept and stored only, mm
    int c = 100;        // kept and stored only, mm

protected:
    int ReadOwnLines(calcframe::TextFile& file) override;
    void WriteOwnLines(calcframe::TextFile& file) const override;
    // Every size within 0…100000 (the table's), bf' ≥ b > 0 and
    // hf' + dh' < h, post-tensioning, and a finite.
    const char* FirstInvalidOwnField() const override;
};
