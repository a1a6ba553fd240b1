/*
 * Places DXF drawings and repeated text in an RTF report, and zeroes float buffers. The overload
 * taking a file name loads the drawing and hands it to the other overload, so both size pictures
 * alike.
 */
#include <cmath>

#include <calcframe/dxf.h>
#include <calcframe/rtf.h>

#include "ldjxkit/ldjx_draw.h"

namespace {
// a / b, or 1 when |b| is too small to divide by.
float Ratio(float a, float b) { return std::fabs(b) <= 1e-4f ? 1.0f : a / b; }
}  // namespace

int InsertDxfPicture(CRTF* report, const std::string& file, float width, float height, int fit, float k) {
    if (!report) return 0;
    DXF picture;
    if (!picture.Open_MemDxf(file)) return 0;
    return InsertDxfPicture(report, picture, width, height, fit, k);
}

int InsertDxfPicture(CRTF* report, const DXF& picture, float width, float height, int fit, float k) {
    if (!report) return 0;
    float w = k * width, h = k * height;
    if (fit != 0) {
        const CFRect r = picture.GetFRect();
        const float pw = r.Width(), ph = r.Height();
        // The box only grows: a 200 × 100 drawing in a 100 × 100 box with fit 3 gets w = 100 · 200
        // / 100 = 200. Fit 1 adjusts tall pictures only, fit 2 wide ones only.
        if (ph >= pw && fit != 2) h = w * Ratio(ph, pw);
        else if (ph < pw && fit != 1) w = h * Ratio(pw, ph);
    }
    return report->InsertDXF(picture, w, h);
}

int InsertTextRepeated(CRTF* report, const std::string& text, int n) {
    if (!report) return 0;
    for (int i = 0; i < n; ++i) report->InsertText("%s", text);
    return 1;
}

int ZeroFloats(float* buffer, int n) {
    for (int i = 0; buffer && i < n; ++i) buffer[i] = 0.0f;
    return 0;
}
