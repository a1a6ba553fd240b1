// Gross area, plasticity coefficient and tension side of a beam section.

#include <algorithm>
#include <cmath>
#include <vector>

#include <calcframe/geo_measure.h>

#include "sectiondesign/liang_jm_data.h"

namespace {

using Points = std::vector<CLiangJMData::OutlinePoint>;

// The sideways move of a top block for the inherited alignment: -1 to the
// left, +1 to the right, anything else keeps it centred.
double AlignedShift(int alignment, double distance) {
    // A negative distance reverses the move, which TopBlockShift relies on when the block is wider
    // than what it sits on.
    if (alignment == -1) return -distance;
    if (alignment == 1) return distance;
    return 0;
}

// The T outline with a top block (width w, height hb) on the flange, moved
// sideways by `shift`; a block of zero size leaves the plain T.
Points TOutline(const CLiangJMData& d, double w, double hb, double shift) {
    const double b = d.m_fb, h = d.m_fh, bf1 = d.m_fbf1, hf1 = d.m_fhf1, dh1 = d.m_fdh1;
    // Points run counterclockwise from the web's lower left corner at x = 0, so a flange wider
    // than the web reaches negative x. With b = 200 and bf1 = 600 it spans -200 to 400.
    Points p = {{0, 0}, {b, 0}, {b, h - hf1 - dh1}, {(b + bf1) / 2, h - hf1}, {(b + bf1) / 2, h}};
    // The block's corners go between the right and left ends of the flange top, which keeps the
    // points in order around the outline.
    if (w != 0 || hb != 0)
        p.insert(p.end(), {{(b + w) / 2 + shift, h},
                           {(b + w) / 2 + shift, h + hb},
                           {(b - w) / 2 + shift, h + hb},
                           {(b - w) / 2 + shift, h}});
    p.insert(p.end(), {{(b - bf1) / 2, h}, {(b - bf1) / 2, h - hf1}, {0, h - hf1 - dh1}});
    return p;
}

// The I outline with a top block, as TOutline.
Points IOutline(const CLiangJMData& d, double w, double hb, double shift) {
    const double b = d.m_fb, h = d.m_fh, bf1 = d.m_fbf1, hf1 = d.m_fhf1, dh1 = d.m_fdh1;
    const double bf = d.m_fbf, hf = d.m_fhf, dh = d.m_fdh;
    // Here x = 0 is the left end of the bottom flange and the web is centred on bf / 2. With bf =
    // 400 and b = 200 the web spans 100 to 300.
    Points p = {{0, 0},
                {bf, 0},
                {bf, hf},
                {(bf + b) / 2, hf + dh},
                {(bf + b) / 2, h - hf1 - dh1},
                {(bf + bf1) / 2, h - hf1},
                {(bf + bf1) / 2, h}};
    if (w != 0 || hb != 0)
        p.insert(p.end(), {{(bf + w) / 2 + shift, h},
                           {(bf + w) / 2 + shift, h + hb},
                           {(bf - w) / 2 + shift, h + hb},
                           {(bf - w) / 2 + shift, h}});
    p.insert(p.end(), {{(bf - bf1) / 2, h},
                       {(bf - bf1) / 2, h - hf1},
                       {(bf - b) / 2, h - hf1 - dh1},
                       {(bf - b) / 2, hf + dh},
                       {0, hf}});
    return p;
}

double ShoelaceArea(const Points& p) {
    std::vector<double> x, y;
    for (const auto& v : p) x.push_back(v.x), y.push_back(v.y);
    // The absolute value makes the result independent of the direction of the points, and an empty
    // outline gives 0.
    return p.empty() ? 0.0 : std::fabs(area_poli(static_cast<int>(p.size()), x.data(), y.data()));
}

}  // namespace

// Half the difference in width brings the block's edge flush with the part below. With a flange of
// 600 and a block of 400 the move is 100 to either side.
double CLiangJMData::TopBlockShift() const {
    const double b = m_fb, bf1 = m_fbf1, cb = m_dLayerB[0];
    if (!IsComposite()) return m_nShape == 4 || m_nShape == 5 ? AlignedShift(m_nTopAlign, (bf1 - m_fbf2) / 2) : 0;
    switch (m_nShape) {
    case 0: return AlignedShift(m_nTopAlign, (b - cb) / 2);
    case 1:
    case 2: return AlignedShift(m_nTopAlign, (bf1 - cb) / 2);
    case 7: {
        // Flush with the flange on the flange's side, with the web on the
        // other.
        const bool flangeSide = (m_nTopAlign == -1 && m_nMirrorL) || (m_nTopAlign == 1 && !m_nMirrorL);
        // The block starts centred on the web. With b = 200, bf1 = 500 and cb = 300 it moves 250
        // on the flange's side, which puts its edge on the flange's end. On the other side the
        // distance is -50, so the block moves 50 towards the flange and its edge meets the web's.
        return AlignedShift(m_nTopAlign, flangeSide ? bf1 - b / 2 - cb / 2 : (b - cb) / 2);
    }
    default: return 0;
    }
}

// Shapes without an outline here give an empty list, which GetArea counts as 0. A composite member
// has outlines for shapes 0, 1, 2 and 7 only.
std::vector<CLiangJMData::OutlinePoint> CLiangJMData::Outline() const {
    const double b = m_fb, h = m_fh, bf1 = m_fbf1, hf1 = m_fhf1, dh1 = m_fdh1, bf = m_fbf, hf = m_fhf, dh = m_fdh;
    const double shift = TopBlockShift();
    if (IsComposite()) {
        const double cb = m_dLayerB[0], ch = m_dLayerH[0];
        switch (m_nShape) {
        case 0:
            return {{0, 0}, {b, 0}, {b, h}, {(b + cb) / 2 + shift, h}, {(b + cb) / 2 + shift, h + ch},
                    {(b - cb) / 2 + shift, h + ch}, {(b - cb) / 2 + shift, h}, {0, h}};
        case 1: return IOutline(*this, cb, ch, shift);
        case 2:
        case 7: return TOutline(*this, cb, ch, shift);
        default: return {};
        }
    }
    switch (m_nShape) {
    case 0: return {{0, 0}, {b, 0}, {b, h}, {0, h}};
    case 1: return IOutline(*this, 0, 0, 0);
    case 2: return TOutline(*this, 0, 0, 0);
    case 3:
        return {{0, 0}, {bf, 0}, {bf, hf}, {(bf + b) / 2, hf + dh}, {(bf + b) / 2, h}, {(bf - b) / 2, h},
                {(bf - b) / 2, hf + dh}, {0, hf}};
    case 4: return TOutline(*this, m_fbf2, m_fhf2, shift);
    case 5: return IOutline(*this, m_fbf2, m_fhf2, shift);
    case 6: return {{0, 0}, {bf, 0}, {bf, hf}, {b, hf + dh}, {b, h}, {0, h}};
    case 7: return {{0, 0}, {b, 0}, {b, h - hf1 - dh1}, {bf1, h - hf1}, {bf1, h}, {0, h}};
    default: return {};
    }
}

double CLiangJMData::GetArea() const {
    double area = ShoelaceArea(Outline());
    // The bottom cross beam of a composite member adds its rectangle.
    if (IsComposite() && m_bCrossBeam) area += m_dLayerB[1] * m_dLayerH[1];
    return area;
}

// Picks a base value from the shape and from which flange is in tension, then scales it by the
// section height. The sign of m_fM decides the side, and a zero moment counts as bottom in
// tension.
float CLiangJMData::Get_rm() const {
    const double b = m_fb;
    const bool bottomInTension = m_fM >= 0;
    const double tensionWidth = bottomInTension ? m_fbf : m_fbf1;
    const double tensionThick = bottomInTension ? m_fhf : m_fhf1;
    const double compressionWidth = bottomInTension ? m_fbf1 : m_fbf;
    const double compressionThick = bottomInTension ? m_fhf1 : m_fhf;
    // The limit lies just above 2 so that a flange of exactly twice the web width does not count
    // as wide through rounding.
    const bool wide = tensionWidth / b >= 2.00001;
    const bool thick = tensionThick / m_fh >= 0.2;

    double gamma = 1.0;
    if (m_nShape == 0) {
        gamma = 1.55;
    } else if (m_nShape == 2 || m_nShape == 3) {
        // Shape 2 has its flange at the top and shape 3 at the bottom, so the flange is compressed
        // when shape 2 has tension at the bottom or shape 3 at the top.
        const bool flangeInCompression = (m_nShape == 2) == bottomInTension;
        if (flangeInCompression || !wide) gamma = 1.50;
        else gamma = thick ? 1.55 : 1.40;
    } else if (m_nShape >= 1 && m_nShape <= 7) {
        // Base value for two equal flanges; it stands unless their widths or thicknesses differ.
        const double r = !wide ? 1.45 : (thick ? 1.40 : 1.35);
        gamma = r;
        if (tensionWidth != compressionWidth || tensionThick != compressionThick) {
            // A flange exactly as wide as the web leaves nothing to
            // interpolate over: the base value stands.
            if (tensionWidth >= compressionWidth) {
                const double t = !wide ? 1.50 : (thick ? 1.55 : 1.40);
                // Runs from t, with a compression flange no wider than the web, to r, with both
                // flanges equally wide. With b = 200, a thin tension flange of 600 and a
                // compression flange of 400, t = 1.40 and r = 1.35 give 1.375.
                if (tensionWidth != b) gamma = t + (compressionWidth - b) / (tensionWidth - b) * (r - t);
            } else if (compressionWidth != b) {
                gamma = r + (tensionWidth - b) / (compressionWidth - b) * (1.50 - r);
            }
        }
    }

    // Heights above 1600 count as 1600, so the factor never drops below 0.775, and the lower bound
    // keeps the division away from zero. The factor is 1.1 up to a height of 300 and 0.94 at 500.
    const double hLimited = std::max(std::min(static_cast<double>(m_fh), 1600.0), 0.001);
    const double k = std::min(0.7 + 120.0 / hLimited, 1.1);
    return static_cast<float>(gamma * k);
}

// The stage matters only for a composite member, and a zero moment counts as tension at the
// bottom. With m_dM1G of -50 and 20, m_dM1Q[0] of 0 and m_dM1Q[1] of 40, stage 1 sums to -50 and
// gives 0, while stage 2 sums to 10 and gives 1.
int CLiangJMData::IsBotTen(int stage) const {
    if (!IsComposite()) return m_fM >= 0 ? 1 : 0;
    switch (stage) {
    case 0: return m_dM2G + m_dM2Q >= 0 ? 1 : 0;
    case 1: return m_dM1G[0] + m_dM1Q[0] >= 0 ? 1 : 0;
    case 2: return m_dM1G[0] + m_dM1G[1] + m_dM1Q[1] >= 0 ? 1 : 0;
    default: return 1;
    }
}
