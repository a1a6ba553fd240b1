// The deck slab's text record.

#include <cmath>
#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/text_file.h>

#include "piercalc/ju_xing_ban_fem.h"

namespace {

// Writes the slab's input to a text stream and reads it back line by line. The first line holds
// the slab's own values; five lists follow, each led by its count: full-area, point, line and
// patch loads, then point supports. SaveData and LoadData must keep the same order of lines and
// fields, since nothing in the text names them. Loading goes through RecordReader, whose failure
// flag stays set, into local copies that replace the members in one go at the end.
constexpr int kLineSize = 300;

// Reads the record's lines in order; every failure makes the whole read
// fail.
class RecordReader {
public:
    explicit RecordReader(calcframe::TextFile* f) : f_(f) {}

    // Once ok_ is false the && skips the read, so no later line is consumed and the failure lasts
    // to the end of the load.
    bool Next() { return ok_ = ok_ && fgets_skip_comment(line_, kLineSize, f_) != 0; }
    template <class... T>
    bool Scan(const char* format, T*... out) {
        // The comma drops vsscanf's field count: a line that is present counts as read, and a
        // field missing from it keeps the value its variable already had.
        return Next() && (calcframe::vsscanf(line_, format, out...), true);
    }
    // A count line: within 0 … the data lines that are left.
    bool Count(int& n) {
        // Zeroed first, so a line without a number gives an empty list and not the previous list's
        // count.
        n = 0;
        if (!Scan("%d\n", &n)) return false;
        return ok_ = ok_ && n >= 0 && static_cast<std::size_t>(n) <= LinesLeft();
    }
    // A byte count serves as an upper bound, since a line takes at least one byte. With 40 bytes
    // left a count of 50 is refused at once; a count of 30 passes and fails later in Next() if the
    // lines run out.
    std::size_t LinesLeft() const { return f_->BytesLeft(); }
    bool ok() const { return ok_; }

private:
    calcframe::TextFile* f_;
    std::string line_;
    bool ok_ = true;
};

}  // namespace

int CJuXingBanJSFem::SaveData(calcframe::TextFile* f) {
    if (!f) return 0;
    f->Printf("%lf,%lf,%lf,%lf,%lf,%lf,%d,%d,%d,%d,%lf\n", m_fLx, m_fLy, m_fThick, m_fE, m_fMju, m_fGama, m_nYS[0],
              m_nYS[1], m_nYS[2], m_nYS[3], m_fDivLen);
    f->Printf("%d\n", static_cast<int>(m_cMBHZ.size()));
    for (const auto& l : m_cMBHZ) f->Printf("%lf,%d\n", l.m_fq, l.m_nGK);
    f->Printf("%d\n", static_cast<int>(m_cJZHZ.size()));
    for (const auto& l : m_cJZHZ) f->Printf("%lf,%lf,%lf,%d\n", l.m_fx, l.m_fy, l.m_fP, l.m_nGK);
    f->Printf("%d\n", static_cast<int>(m_cXHZ.size()));
    for (const auto& l : m_cXHZ) f->Printf("%lf,%lf,%lf,%lf,%lf,%d\n", l.m_fx1, l.m_fy1, l.m_fx2, l.m_fy2, l.m_fq, l.m_nGK);
    // The 1 is the marker LoadData tests before it reads the support list written next.
    f->Printf("%d,%d\n", static_cast<int>(m_cJBHZ.size()), 1);
    for (const auto& l : m_cJBHZ) f->Printf("%lf,%lf,%lf,%lf,%lf,%d\n", l.m_fx, l.m_fy, l.m_fa, l.m_fb, l.m_fq, l.m_nGK);
    f->Printf("%d\n", static_cast<int>(m_cNodeYS.size()));
    for (const auto& s : m_cNodeYS) f->Printf("%lf,%lf,%d\n", s.m_fx, s.m_fy, s.m_nType);
    return 1;
}

int CJuXingBanJSFem::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    calcframe::NonFiniteWatch watch;
    RecordReader r(f);
    // Read into copies: the slab changes only when the record is whole.
    double lx = m_fLx, ly = m_fLy, thick = m_fThick, e = m_fE, mju = m_fMju, gama = m_fGama, div = m_fDivLen;
    // Starting from the current values lets a field missing from the first line keep what the slab
    // holds.
    int ys[4] = {m_nYS[0], m_nYS[1], m_nYS[2], m_nYS[3]};
    r.Scan("%g,%g,%g,%g,%g,%g,%d,%d,%d,%d,%g\n", &lx, &ly, &thick, &e, &mju, &gama, &ys[0], &ys[1], &ys[2], &ys[3], &div);
    int n = 0;
    std::vector<CJuXingBanJSFem_JBHZ> full;
    if (r.Count(n))
        for (int i = 0; i < n && r.ok(); ++i) {
            // Full-area loads share the patch type but store just intensity and load case; the
            // position and size fields keep the type's defaults.
            CJuXingBanJSFem_JBHZ l;
            r.Scan("%g,%d\n", &l.m_fq, &l.m_nGK);
            full.push_back(l);
        }
    std::vector<CJuXingBanJSFem_JZHZ> points;
    if (r.ok() && r.Count(n))
        for (int i = 0; i < n && r.ok(); ++i) {
            CJuXingBanJSFem_JZHZ l;
            r.Scan("%g,%g,%g,%d\n", &l.m_fx, &l.m_fy, &l.m_fP, &l.m_nGK);
            points.push_back(l);
        }
    std::vector<CJuXingBanJSFem_XHZ> lines;
    if (r.ok() && r.Count(n))
        for (int i = 0; i < n && r.ok(); ++i) {
            CJuXingBanJSFem_XHZ l;
            r.Scan("%g,%g,%g,%g,%g,%d\n", &l.m_fx1, &l.m_fy1, &l.m_fx2, &l.m_fy2, &l.m_fq, &l.m_nGK);
            lines.push_back(l);
        }
    std::vector<CJuXingBanJSFem_JBHZ> patches;
    int marker = 0;
    // Two fields share this line, so Count() cannot read it and its range test is repeated here.
    if (r.ok() && r.Scan("%d,%d\n", &n, &marker) && n >= 0 && static_cast<std::size_t>(n) <= r.LinesLeft()) {
        for (int i = 0; i < n && r.ok(); ++i) {
            CJuXingBanJSFem_JBHZ l;
            r.Scan("%g,%g,%g,%g,%g,%d\n", &l.m_fx, &l.m_fy, &l.m_fa, &l.m_fb, &l.m_fq, &l.m_nGK);
            patches.push_back(l);
        }
    } else {
        return 0;
    }
    // Point supports follow only after marker 1; otherwise the ones held stay.
    std::vector<CJXB_NodeYueShu> supports = m_cNodeYS;
    if (r.ok() && marker == 1 && r.Count(n)) {
        supports.clear();
        for (int i = 0; i < n && r.ok(); ++i) {
            CJXB_NodeYueShu s;
            r.Scan("%g,%g,%d\n", &s.m_fx, &s.m_fy, &s.m_nType);
            supports.push_back(s);
        }
    }
    // The last point of refusal: a failed line, a bad count or a number that is not finite leaves
    // the members as they were.
    if (!r.ok() || !watch.First().empty()) return 0;
    m_fLx = lx, m_fLy = ly, m_fThick = thick, m_fE = e, m_fMju = mju, m_fGama = gama, m_fDivLen = div;
    for (int i = 0; i < 4; ++i) m_nYS[i] = ys[i];
    m_cMBHZ = std::move(full);
    m_cJZHZ = std::move(points);
    m_cXHZ = std::move(lines);
    m_cJBHZ = std::move(patches);
    m_cNodeYS = std::move(supports);
    return 1;
}
