// Machines and wheels: the default layout, mirroring, placing, records and
// sketches.

#include "piercalc/machines.h"

#include <algorithm>

#include <calcframe/base_sgt.h>
#include <winport/encoding.h>

#include "record_lines.h"

using piercalc::deckloads::LoadWhole;
using piercalc::deckloads::RecordLines;

// ---- CLunZai ----

int CLunZai::LoadData(calcframe::TextFile* f) {
    return LoadWhole(*this, f, [f](CLunZai& s) {
        RecordLines r(f, piercalc::deckloads::kLine);
        r.Scan("%f,%f\n", &s.m_fx, &s.m_fy);
        // The three numbers after the name are the contact length, the width and the pressure, in
        // the order SaveData prints them.
        r.Scan("%s,%f,%f,%f\n", &s.m_strName, &s.m_fLen, &s.m_fWid, &s.m_fP);
        return r.ok();
    });
}

int CLunZai::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%f,%f\n", m_fx, m_fy);
    // Escaped because the name opens the line.
    f->Printf("%s,%f,%f,%f\n", calcframe::EscapeLineStart(m_strName), m_fLen, m_fWid, m_fP);
    return 1;
}

int CLunZai::DrawMe(CBase_SGT* canvas, float offsetX, float offsetY, int color) const {
    if (!canvas) return 1;
    canvas->Push_ENV();
    canvas->SetCurColor(color);
    // Metres to millimetres; the offsets are already in millimetres and are added unscaled.
    const float w = 1000.0f * m_fWid;
    const float cx = 1000.0f * m_fx + offsetX, cy = 1000.0f * m_fy + offsetY;
    canvas->Draw_Rect_C(1000.0f * m_fLen, w, cx, cy, 0.0f);
    // The text is half the patch width high, so starting it a quarter of the width below the
    // centre centres it: for 0.3 m, 150 high and 75 down.
    const float ty = cy - 0.25f * w;
    canvas->Draw_Text_Along_Line_Exact(cx, ty, cx, ty, 0.5f, 0, m_strName, 0.5f * w, 0.0f);
    canvas->Pop_ENV();
    return 1;
}

// ---- CJiXie ----

CJiXie::CJiXie() { InitLunZai(); }

// The count is set before InitLunZai reads it. A count above kMaxWheels stays in m_nLunNum
// although only kMaxWheels wheels are made.
CJiXie::CJiXie(int wheelCount) : m_nLunNum(wheelCount) { InitLunZai(); }

// No default wheels are made first; the assignment sizes the list itself.
CJiXie::CJiXie(const CJiXie& other) { *this = other; }

CJiXie& CJiXie::operator=(const CJiXie& o) {
    if (this == &o) return *this;
    m_strName = o.m_strName;
    m_fX0 = o.m_fX0;
    m_fY0 = o.m_fY0;
    m_fL = o.m_fL;
    m_fW = o.m_fW;
    m_fHengJJ = o.m_fHengJJ;
    m_fZongJJ = o.m_fZongJJ;
    m_nLunNum = o.m_nLunNum;
    // The list follows m_nLunNum: wheels beyond it are not copied, and absent ones are default.
    m_aLun.resize(static_cast<std::size_t>(std::max(m_nLunNum, 0)));
    for (std::size_t i = 0; i < m_aLun.size() && i < o.m_aLun.size(); ++i) m_aLun[i] = o.m_aLun[i];
    m_bMirrorW = o.m_bMirrorW;
    m_bMirrorL = o.m_bMirrorL;
    m_fChongJi = o.m_fChongJi;
    return *this;
}

// Adds to the wheels already there, so a second call with a count of 4 would leave eight.
void CJiXie::InitLunZai() {
    if (m_nLunNum == 4) {
        const struct {
            const char* name;
            float x, y;
        } layout[4] = {{"A", 0.5f, 0.2f}, {"B", 2.0f, 0.2f}, {"C", 0.5f, 1.0f}, {"D", 2.0f, 1.0f}};
        for (const auto& w : layout) {
            CLunZai wheel;
            wheel.m_strName = w.name;
            wheel.m_fx = w.x;
            wheel.m_fy = w.y;
            m_aLun.push_back(wheel);
        }
        return;
    }
    m_aLun.resize(m_aLun.size() + static_cast<std::size_t>(std::clamp(m_nLunNum, 0, kMaxWheels)));
}

// Both branches come to the same reflection: about 0.75, 1.0 goes to 0.5 and 0.2 to 1.3.
float CJiXie::GetMirror(float c, float v) { return v >= c ? v - 2.0f * (v - c) : v + 2.0f * (c - v); }

std::string CJiXie::FindLunName(const std::vector<CLunZai>&, float, float) { return {}; }

int CJiXie::GetLun_LD() const {
    if (m_aLun.size() < 2) return 0;
    int best = 0;
    // A wheel takes over only if neither coordinate is larger than the best one's by 0.0001 or
    // more, so one further left but higher does not. Among wheels that coincide within the
    // tolerance the last is taken.
    for (std::size_t i = 1; i < m_aLun.size(); ++i)
        if (m_aLun[i].m_fx < m_aLun[best].m_fx + 0.0001 && m_aLun[i].m_fy < m_aLun[best].m_fy + 0.0001)
            best = static_cast<int>(i);
    return best;
}

int CJiXie::ResetMe(float a, float b, const CJiXie* other) {
    // Mirroring comes first because it can change which wheel is left-bottom: with the default
    // layout and a width of 1.5, A moves to y 1.3 and C to 0.5, so C takes over from A. The flags
    // stay set, and a second call reflects the wheels back.
    if (m_bMirrorW)
        for (auto& w : m_aLun) w.m_fy = GetMirror(m_fW / 2.0f, w.m_fy);
    if (m_bMirrorL)
        for (auto& w : m_aLun) w.m_fx = GetMirror(m_fL / 2.0f, w.m_fx);
    // Without another machine (a, b) is a shift added to the present origin; with one it fixes the
    // origin anew, whatever it was.
    if (!other) {
        m_fX0 += a;
        m_fY0 += b;
        return 1;
    }
    // Without wheels the left-bottom wheel's offset is 0.
    float lx = 0.0f, ly = 0.0f;
    if (!m_aLun.empty()) {
        const CLunZai& l = m_aLun[static_cast<std::size_t>(GetLun_LD())];
        lx = l.m_fx;
        ly = l.m_fy;
    }
    // With the other origin at (10, 5), (a, b) = (3, 0) and the wheel at (0.5, 0.2), the origin
    // becomes (12.5, 4.8) and the wheel stands at (13, 5).
    m_fX0 = a + (other->m_fX0 - lx);
    m_fY0 = b + (other->m_fY0 - ly);
    return 1;
}

int CJiXie::ResetLun(float a, float b) {
    if (m_aLun.empty()) return 1;
    // A copy, because the loop also moves this wheel; a reference would change halfway and
    // misplace the wheels after it.
    const CLunZai l = m_aLun[static_cast<std::size_t>(GetLun_LD())];
    for (auto& w : m_aLun) {
        w.m_fx = a + (w.m_fx - l.m_fx);
        w.m_fy = b + (w.m_fy - l.m_fy);
    }
    return 1;
}

int CJiXie::LoadData(calcframe::TextFile* f) {
    return LoadWhole(*this, f, [f](CJiXie& s) {
        RecordLines r(f, piercalc::deckloads::kLine);
        int mark = 0;
        r.Scan("%f,%f,%d,%f,%f,%d\n", &s.m_fL, &s.m_fW, &s.m_nLunNum, &s.m_fHengJJ, &s.m_fZongJJ, &mark);
        r.Name(s.m_strName, kNameBytes);
        // Refused before the list is sized; each wheel takes two lines.
        if (!r.Count(s.m_nLunNum, kMaxWheels, 2)) return false;
        s.m_aLun.resize(static_cast<std::size_t>(s.m_nLunNum));
        for (auto& w : s.m_aLun) r.Take(w.LoadData(f));
        // Set first, so that a record without the impact line does not keep an earlier factor.
        s.m_fChongJi = 1.2f;
        if (mark > 0) r.Scan("%f\n", &s.m_fChongJi);
        return r.ok();
    });
}

int CJiXie::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The origin and the mirror flags are not saved. The closing 1 announces the impact line, and
    // m_nLunNum must equal the number of wheels written.
    f->Printf("%f,%f,%d,%f,%f,%d\n", m_fL, m_fW, m_nLunNum, m_fHengJJ, m_fZongJJ, 1);
    f->Printf("%s\n", calcframe::EscapeLineStart(winport::CutToGbkBytes(m_strName, kNameBytes)));
    for (const auto& w : m_aLun) w.SaveData(f);
    f->Printf("%f\n", m_fChongJi);
    return 1;
}

int CJiXie::DrawMe(CBase_SGT* canvas, int color, int, int axes) const {
    if (!canvas) return 1;
    // The whole sketch is in millimetres, while the members are in metres.
    const float x = 1000.0f * m_fX0, y = 1000.0f * m_fY0, l = 1000.0f * m_fL, w = 1000.0f * m_fW;
    canvas->Push_ENV();
    canvas->SetCurColor(color);
    canvas->Draw_Rect_LB(l, w, x, y);
    canvas->SetCurStyle("HZ");
    const float t = 0.05f * l;
    canvas->Draw_Text_Along_Line_Exact(x, y + w / 2.0f - t, x + l, y + w / 2.0f - t, 0.5f, 0, m_strName, t, 0.0f);
    // Wheel positions are relative to the origin, so the origin is passed as their offset.
    for (const auto& wheel : m_aLun) wheel.DrawMe(canvas, x, y, color);
    if (axes) {
        canvas->SetCurColor(3);
        canvas->DrawLineArrow(x, y, x + 1000.0f, y);
        canvas->Draw_Text(x + 1000.0f, y - 300.0f, 300.0f, 0.0f, "x");
        canvas->DrawLineArrow(x, y, x, y + 1000.0f);
        canvas->Draw_Text(x - 300.0f, y + 1000.0f, 300.0f, 0.0f, "y");
        canvas->Draw_Text(x - 300.0f, y - 300.0f, 300.0f, 0.0f, "o");
    }
    // Drawn with or without the axes, below the edge at the origin's y, which is therefore the sea
    // side.
    canvas->Draw_Text(x + l / 2.0f - 200.0f, y - 550.0f, 300.0f, 0.0f, "海侧");
    canvas->Pop_ENV();
    return 1;
}
