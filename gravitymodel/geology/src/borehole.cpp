/*
 * Keeps one borehole as a column of layers below the mouth elevation TopElev, each layer given by
 * the elevation of its bottom. The lookups and sums walk the layers from the top down and stop
 * once they reach the wanted elevation, so they rely on the bottoms descending. Weights and
 * strengths change from the above-water to the below-water values at a water level that may cut a
 * layer in two. Records are read in two forms, chosen by their version, and written in the newer
 * one.
 */
#include "gravitymodel/borehole.h"

#include <algorithm>
#include <cmath>

#include <calcframe/base_sgt.h>
#include <calcframe/field_scan.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <winport/encoding.h>

#include "gravitymodel/record_lines.h"
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

namespace {
constexpr int kVersion = 3;
constexpr int kNumberedLayers = 20;
constexpr double kNear = 0.001;  // GetWeiZhi's closeness to a boundary
}  // namespace

CMTBZZK::CMTBZZK() {
    IniDCBH();
    Layers[0].BottomElev = -5.0;
    Layers[1].BottomElev = -10.0;
}

void CMTBZZK::IniDCBH() {
    for (int i = 0; i < kNumberedLayers; ++i) Layers[static_cast<std::size_t>(i)].LayerNo = std::to_string(i + 1);
}

int CMTBZZK::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", kVersion);
    f->Printf("%s\n", TextLine(HoleName));
    // The count comes from UsedLayers(), as does the loop's bound, so it matches the number of
    // layer records that follow.
    f->Printf("%f,%d,%f\n", Position, UsedLayers(), TopElev);
    for (int i = 0; i < UsedLayers(); ++i) Layers[static_cast<std::size_t>(i)].Save_Data(f);
    return 1;
}

int CMTBZZK::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    int version = 0;
    if (!ReadVersionLine(f, kRecordLineCap, 1, kVersion, version)) return 0;
    std::string line;
    int count = LayerCount;
    // Records below version 3 carry the name at the end of the head line, the others on a line
    // before it.
    if (version < 3) {
        std::string name = HoleName;
        if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
        calcframe::vsscanf(line, "%g,%d,%g,%s\n", &Position, &count, &TopElev, &name);
        HoleName = winport::CutToGbkBytes(name, kNameBytes);
    } else {
        if (!ReadTextLine(f, kRecordLineCap, kNameBytes, HoleName) || !ReadRecordLine(f, kRecordLineCap, line))
            return 0;
        calcframe::vsscanf(line, "%g,%d,%g\n", &Position, &count, &TopElev);
    }
    // Name, position and mouth are already overwritten here, so a 0 return can leave the borehole
    // partly loaded.
    if (count < 0) return 0;
    LayerCount = std::min(count, kMaxLayers);
    for (int i = 0; i < LayerCount; ++i)
        if (!Layers[static_cast<std::size_t>(i)].Load_Data(f)) return 0;
    if (count > kMaxLayers) {
        // The extra layer records are read so the file stays in step.
        tell_error1(100, "钻孔“%s”共%d层，超过25层，只保留前25层。", HoleName, count);
        CMTBZDC dropped;
        for (int i = kMaxLayers; i < count; ++i)
            if (!dropped.Load_Data(f)) return 0;
    }
    return 1;
}

int CMTBZZK::GetWeiZhi(int i, double y) const {
    // An index out of range gives 0, the same as a point inside the layer. The top is tested
    // first, so in a layer thinner than 0.002 a point close to both boundaries gives −1.
    if (i < 0 || i >= UsedLayers()) return 0;
    if (y >= LayerTop(i) - kNear) return -1;
    if (y <= Layers[static_cast<std::size_t>(i)].BottomElev + kNear) return 1;
    return 0;
}

// Finds the first layer whose bottom lies below y. On a shared boundary `upper` decides: with
// bottoms −5 and −10, y = −5 gives layer 0 when it is set and layer 1 when not. A point above the
// mouth gives 0, one below the last bottom the last layer.
int CMTBZZK::GetDicengID(double y, int upper) const {
    if (y > TopElev) return 0;
    if (UsedLayers() <= 0) return -1;
    for (int i = 0; i < UsedLayers(); ++i) {
        const double bottom = Layers[static_cast<std::size_t>(i)].BottomElev;
        if (y - bottom >= kTol) return i;
        if (std::fabs(y - bottom) < kTol && upper) return i;
    }
    return UsedLayers() - 1;
}

// Adds thickness times unit weight from the mouth down to y. For a layer from 0 to −5 weighing 18
// above water and 9 below, with w = −2 and y = −4, the sum is 2·18 + 2·9 = 54.
double CMTBZZK::GetSimgac(double y, double w) const {
    if (y > TopElev + kTol) return 0.0;
    double sum = 0.0;
    for (int i = 0; i < UsedLayers(); ++i) {
        const CMTBZDC& layer = Layers[static_cast<std::size_t>(i)];
        const double top = LayerTop(i);
        // The last layer is carried on to y, so points below the hole's end still gain weight.
        const double end = i == UsedLayers() - 1 ? y : std::max(layer.BottomElev, y);
        if (w > top + kTol) {
            sum += (top - end) * layer.GamaBelow;
        } else if (w < end - kTol) {
            sum += (top - end) * layer.GamaAbove;
        } else {
            const double level = std::clamp(w, end, top);
            sum += (top - level) * layer.GamaAbove + (level - end) * layer.GamaBelow;
        }
        if (std::fabs(end - y) < kTol) break;
    }
    return sum;
}

double CMTBZZK::GetHAll() const {
    if (UsedLayers() <= 0) return 0.0;
    return TopElev - Layers[static_cast<std::size_t>(UsedLayers() - 1)].BottomElev;
}

// Averages weighted by thickness over the top d metres, with h the depth of the water below the
// mouth. With d = 4, h = 1 and weights 18 and 8 the mean is (1·18 + 3·8) / 4 = 10.5.
void CMTBZZK::GetPingJunZhi(double d, double h, double& gamma, double& c, double& fai) const {
    gamma = c = fai = 0.0;
    if (d <= 0) return;
    // The divisor is this shortened depth, so a d beyond the hole's end does not thin the
    // averages.
    const double depth = std::min(d, GetHAll());
    if (depth <= 0) return;
    const double bottom = TopElev - depth;
    const double water = TopElev - h;
    double sg = 0, sc = 0, sf = 0;
    for (int i = 0; i < UsedLayers(); ++i) {
        const CMTBZDC& layer = Layers[static_cast<std::size_t>(i)];
        const double top = LayerTop(i);
        const double end = std::max(layer.BottomElev, bottom);
        double dry = 0, wet = 0;
        if (water > top) {
            wet = top - end;
        } else if (water >= end) {
            dry = top - water;
            wet = water - end;
        } else {
            dry = top - end;
        }
        sg += dry * layer.GamaAbove + wet * layer.GamaBelow;
        sc += dry * layer.CAbove + wet * layer.CBelow;
        sf += dry * layer.FaiAbove + wet * layer.FaiBelow;
        if (std::fabs(end - bottom) < kTol) break;
    }
    gamma = sg / depth;
    c = sc / depth;
    fai = sf / depth;
}

int CMTBZZK::IsValidate() const {
    // Bottoms are compared with the mouth only, not with each other; a hole without layers passes.
    for (int i = 0; i < UsedLayers(); ++i)
        if (Layers[static_cast<std::size_t>(i)].BottomElev > TopElev - kTol) return 0;
    return 1;
}

int CMTBZZK::DrawMe(CBase_SGT* canvas, double x0, double y0, double scale) const {
    if (!canvas) return 1;
    static constexpr std::array<int, 7> kColours = {3, 2, 1, 4, 5, 6, 7};
    const float xc = static_cast<float>(x0 + scale * Position);
    const float half = static_cast<float>(0.5 * scale);
    const float xl = xc - half, xr = xc + half;
    auto dy = [&](double y) { return static_cast<float>(y0 + scale * y); };
    canvas->Push_ENV();
    canvas->Draw_Line(xl, dy(TopElev), xr, dy(TopElev));
    for (int i = 0; i < UsedLayers(); ++i) {
        const float top = dy(LayerTop(i)), bottom = dy(Layers[static_cast<std::size_t>(i)].BottomElev);
        // The inner pair confines the layer's colour to the fill; the outlines are drawn in the
        // outer one.
        canvas->Push_ENV();
        canvas->SetCurColor(kColours[static_cast<std::size_t>(i) % kColours.size()]);
        canvas->Draw_Solid(xl, top, xr, top, xl, bottom, xr, bottom);
        canvas->Pop_ENV();
        canvas->Draw_Line(xl, top, xl, bottom);
        canvas->Draw_Line(xr, top, xr, bottom);
        canvas->Draw_Line(xl, bottom, xr, bottom);
    }
    canvas->Pop_ENV();
    return 1;
}

}  // namespace gravitymodel
