// The soil profile: strata at the control points, the layers a pile
// passes through, the stratum drawing and the "TRPM" element.

#include "piermodel/pdqw_dmx.h"

#include <algorithm>
#include <vector>

#include <calcframe/base_sgt.h>

#include "piermodel/model_functions.h"
#include "piermodel/read_check.h"

namespace {

constexpr double kLayerTolerance = 0.001;
constexpr const char* kBackfillSoil = "回填土";
constexpr int kBackfillNumber = -1;
constexpr int kStratumColour = 8;
constexpr float kStratumLeadInMm = 15000;

}  // namespace

void CPDQWDMX_KZD::SetDiCengNum(int n) {
    n = std::clamp(n, 0, kMaxStrata);
    const int last = std::clamp(NUM, 0, kMaxSegmentsKZD);
    // NUM segments have NUM + 1 control points, hence the inclusive bound; the clamp to 19 keeps
    // the index inside KZD.
    for (int p = 0; p <= last; ++p) {
        CPDQWBZZK& point = KZD[static_cast<std::size_t>(p)];
        point.CengShu = n;
        for (int k = 0; k < n; ++k) point.DiCeng[static_cast<std::size_t>(k)].BH = k;
    }
}

// Control point 0 speaks for the whole profile: its count is used at the other points too, so all
// of them must carry the same strata.
int CPDQWDMX_KZD::DiCengNum() const { return std::clamp(KZD[0].CengShu, 0, kMaxStrata); }

double CPDQWDMX_KZD::GetDiCengY(int point, int layer) const {
    point = std::clamp(point, 0, kMaxControlPoints - 1);
    double y = Get_Yi(point);
    const int last = std::min(layer, DiCengNum() - 1);
    // With the ground at 5 and thicknesses 2 and 3, layer 0 ends at 3 and layer 1 at 0. A layer of
    // -1 skips the loop and gives the ground itself.
    for (int k = 0; k <= last; ++k) y -= KZD[static_cast<std::size_t>(point)].DiCeng[static_cast<std::size_t>(k)].HouDu;
    return y;
}

CPDQWDMX CPDQWDMX_KZD::BottomLine(int k) const {
    CPDQWDMX line;
    line.X0 = X0;
    line.NUM = std::clamp(NUM, 0, kMaxSegmentsKZD);
    line.Y0 = GetDiCengY(0, k);
    for (int i = 0; i < line.NUM; ++i) {
        line.DX[static_cast<std::size_t>(i)] = DX[static_cast<std::size_t>(i)];
        // Each projection is the difference between two bottoms, so the line passes through the
        // stratum's bottom at every control point: bottoms 3 and 1 give -2.
        line.DY[static_cast<std::size_t>(i)] = GetDiCengY(i + 1, k) - GetDiCengY(i, k);
    }
    return line;
}

template <class Bottom>
void CPDQWDMX_KZD::AddLayers(double top, double s, double w, CPDQWBZZK& out, Bottom bottom) const {
    // Callers set CengShu to 0 first, as layers are appended. Ten strata and the backfill make at
    // most 11 layers, within the 15 a control point holds.
    auto add = [&out](const std::string& name, double thickness, int number) {
        if (out.CengShu >= CPDQWBZZK::kMaxLayers) return;
        CPDQWBZDC& layer = out.DiCeng[static_cast<std::size_t>(out.CengShu++)];
        layer.MingCheng = name;
        layer.HouDu = thickness;
        layer.BH = number;
    };
    // c is where natural soil begins for the pile and stays fixed in the loop, while w moves down
    // as the top of the current stratum. Top 4, s = 1, w = 2 and bottoms 0 and -3 give backfill 3,
    // then 1 - 0 = 1 since c lies inside the first stratum, then the full 0 - (-3) = 3: together
    // 7, the whole height from 4 to -3.
    double c = top;
    if (top > s) {
        add(kBackfillSoil, top - s, kBackfillNumber);
        c = s;
    }
    for (int k = 0; k < DiCengNum(); ++k) {
        const double beta = bottom(k);
        // Name and number come from control point 0 wherever the pile stands; only the thickness
        // depends on the place.
        const CPDQWBZDC& stratum = KZD[0].DiCeng[static_cast<std::size_t>(k)];
        if (c <= w && c > beta + kLayerTolerance)
            add(stratum.MingCheng, c - beta, stratum.BH);
        else if (c >= beta + kLayerTolerance)
            add(stratum.MingCheng, w - beta, stratum.BH);
        // This must also happen for a stratum that was skipped because it ends above c, or the
        // next one would be measured from the wrong top.
        w = beta;
    }
}

void CPDQWDMX_KZD::FormDiCeng(double x, double top, CPDQWBZZK& out, int ownSurface, double surface) const {
    // The top and the empty list are set before the early return, so without strata `out` holds no
    // layers from an earlier call.
    out.DingGaoCheng = top;
    out.CengShu = 0;
    if (DiCengNum() <= 0) return;
    const double s = ownSurface ? Get_XsY(x, 0) : surface;
    // s is passed twice: it ends the backfill and is also the top of the first stratum, so a given
    // `surface` replaces the profile's own ground in both roles.
    AddLayers(top, s, s, out, [&](int k) { return BottomLine(k).Get_XsY(x, 0); });
}

void CPDQWDMX_KZD::FormDiCeng(double x1, double y1, double x2, double y2, CPDQWBZZK& out,
                              const CPDQWDMX& excavation, const CPDQWDMX& backfill) const {
    auto crossing = [&](const CPDQWDMX& line) {
        double x = 0, y = 0;
        line.Get_XY(x1, y1, x2, y2, x, y);
        return y;
    };
    // Three elevations on the pile line: b is its top, e the bottom of the backfill, and g the
    // natural ground where the first stratum starts. An excavation below g shortens the strata it
    // cuts into.
    const double g = crossing(*this), b = crossing(backfill), e = crossing(excavation);
    out.DingGaoCheng = b;
    out.CengShu = 0;
    if (DiCengNum() <= 0) return;
    // The thicknesses are differences in elevation between crossings, so for a raking pile they
    // are vertical heights, not lengths along the pile.
    AddLayers(b, e, g, out, [&](int k) { return crossing(BottomLine(k)); });
}

void CPDQWDMX_KZD::DrawMe(CBase_SGT* canvas, double ox, double oy, const std::string& label) const {
    if (!canvas) return;
    CPDQWDMX::DrawMe(canvas, ox, oy, 0, label);
    const int segments = std::clamp(NUM, 0, kMaxSegmentsKZD), strata = DiCengNum();
    if (segments <= 0 || strata <= 0) return;
    auto mm = [](double v) { return static_cast<float>(v * 1000); };
    // The drawing state is saved because colour and line type change below; the early returns
    // stand before this line so that every push meets its pop.
    canvas->Push_ENV();
    canvas->SetCurColor(kStratumColour);
    canvas->SetCurLType("BYLAYER");
    for (int i = 0; i < segments; ++i) {
        for (int k = 0; k < strata; ++k) {
            const float xa = mm(ox + Get_Xi(i)), ya = mm(oy + GetDiCengY(i, k));
            canvas->Draw_Line(xa, ya, mm(ox + Get_Xi(i + 1)), mm(oy + GetDiCengY(i + 1, k)));
            // Only the first control point gets the lead-in, 15 m to the left like that of the
            // ground line.
            if (i == 0) canvas->Draw_Line(xa - kStratumLeadInMm, ya, xa, ya);
        }
    }
    canvas->Pop_ENV();
}

int CPDQWDMX_KZD::SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const {
    if (!xml) return 0;
    xml->NewChild(name.c_str());
    xml->SetAttribute("X0", "%lf", X0);
    xml->SetAttribute("Y0", "%lf", Y0);
    xml->SetAttribute("NUM", "%d", NUM);
    xml->SetAttribute("VER", "%d", 1);
    xml->SetAttribute("VER2", "%d", 2);
    SaveProjections(xml);
    // One count, taken from control point 0, is written for every point and also sets how many
    // "BZDC" elements follow; LoadData relies on it to know how many to read.
    const int strata = NUM < 1 ? 0 : DiCengNum();
    const int last = std::min(NUM, kMaxSegmentsKZD);
    for (int p = 0; p <= last; ++p) {
        const CPDQWBZZK& point = KZD[static_cast<std::size_t>(p)];
        std::vector<double> thicknesses;
        std::vector<std::string> names;
        for (int k = 0; k < strata; ++k) {
            thicknesses.push_back(point.DiCeng[static_cast<std::size_t>(k)].HouDu);
            names.push_back(point.DiCeng[static_cast<std::size_t>(k)].MingCheng);
        }
        std::string text;
        DoubleAryToCString(thicknesses, text);
        xml->NewChild("KZD");
        xml->SetAttribute("DCNUM", "%d", strata);
        xml->SetValue("%s", text.c_str());
        CStringAryToCString(names, text);
        // The names are a child of "KZD", so that element is closed only after them.
        xml->NewSimpleChild("DCNAME", "%s", text.c_str());
        xml->EndNode();
    }
    for (int k = 0; k < strata; ++k) BZDC[static_cast<std::size_t>(k)].SaveData(xml, "BZDC");
    HTTDC.SaveData(xml, "HTTDC");
    xml->EndNode();
    return 1;
}

int CPDQWDMX_KZD::LoadData(CYqXMLLoadAndSave* xml, const std::string& name) {
    if (!xml) return 0;
    if (!pier::SeekElement(xml, name)) return 1;
    // Everything is read into a copy, and each early return below drops it, leaving this object as
    // it was.
    CPDQWDMX_KZD read(*this);
    int ver = 0, ver2 = 0;
    if (!read.LoadLine(xml, name, kMaxSegmentsKZD, &ver, &ver2)) return 1;
    // LoadLine has limited NUM to 1 … 19, so these NUM + 1 control points fit in KZD.
    for (int p = 0; p <= read.NUM; ++p) {
        if (!pier::SeekElement(xml, "KZD")) return 1;
        CPDQWBZZK& point = read.KZD[static_cast<std::size_t>(p)];
        xml->GetAttribute("%d", &point.CengShu);
        if (!pier::CheckCount("元素" + name + "的地层数", point.CengShu, 0, kMaxStrata)) return 1;
        std::string text;
        xml->GetValue(text);
        std::vector<double> thicknesses;
        DoubleAryFromCString(text, thicknesses);
        // This check must come before the loop, which writes one DiCeng entry for each value in
        // the text.
        if (!pier::CheckCount("元素" + name + "的地层厚度个数", static_cast<int>(thicknesses.size()), 0,
                              CPDQWBZZK::kMaxLayers))
            return 1;
        for (std::size_t i = 0; i < thicknesses.size(); ++i) {
            if (!pier::CheckFinite("元素" + name + "的地层厚度", {thicknesses[i]})) return 1;
            point.DiCeng[i].HouDu = thicknesses[i];
            // The element stores no layer numbers; they are set again from the position, as
            // SetDiCengNum does.
            point.DiCeng[i].BH = static_cast<int>(i);
        }
        // Names are read only when VER is 1; otherwise the layers keep the names this object
        // already had.
        if (ver == 1) {
            if (!pier::SeekElement(xml, "DCNAME")) return 1;
            xml->GetValue(text);
            std::vector<std::string> names;
            CStringAryFromCString(text, names);
            if (!pier::CheckCount("元素" + name + "的地层名称个数", static_cast<int>(names.size()), 0,
                                  CPDQWBZZK::kMaxLayers))
                return 1;
            for (std::size_t i = 0; i < names.size(); ++i) point.DiCeng[i].SetName(names[i]);
        }
    }
    // Without VER2 2 the standard strata and the backfill stratum likewise stay as they were.
    if (ver2 == 2) {
        const int strata = read.KZD[0].CengShu;
        for (int k = 0; k < strata; ++k) {
            CPDQWBZDC_CS& stratum = read.BZDC[static_cast<std::size_t>(k)];
            stratum.LoadData(xml, "BZDC");
            // The name from control point 0 overrides the one in "BZDC", so both lists name a
            // stratum alike.
            stratum.MingCheng = read.KZD[0].DiCeng[static_cast<std::size_t>(k)].MingCheng;
        }
        read.HTTDC.LoadData(xml, "HTTDC");
    }
    *this = read;
    return 1;
}
