// Load and crane records and their text lines.

#include "elasticbedbeam/djl_he_zai.h"

#include <algorithm>
#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/load_fault.h>

// Reads, writes and copies load records and the cranes built from them, a record taking one
// comma-separated text line. A crane is a header line with a wheel count, followed by that many
// wheel lines. DjlLinesLeft counts the lines still unread, an unterminated last line included, so
// that ReadWhole can reject a count the file cannot hold before it sizes m_aLun.
int DjlLinesLeft(const calcframe::TextFile& f) {
    const std::size_t left = f.BytesLeft();
    if (left == 0) return 0;
    const std::string& bytes = f.Bytes();
    const auto begin = bytes.end() - static_cast<std::ptrdiff_t>(left);
    const auto breaks = std::count(begin, bytes.end(), '\n');
    const bool openLast = bytes.back() != '\n';
    return static_cast<int>(breaks) + (openLast ? 1 : 0);
}

int CDJLHeZai::ParseLine(const std::string& line) {
    return calcframe::vsscanf(line, "%d,%d,%f,%f,%f,%f", &m_nType, &m_nFlag, &m_fP1, &m_fP2, &m_fX1, &m_fX2);
}

int CDJLHeZai::LoadData(calcframe::TextFile* f) {
    std::string line;
    if (f && fgets_skip_comment(line, kDjlLineBytes, f)) ParseLine(line);
    return 0;
}

int CDJLHeZai::SaveData(calcframe::TextFile* f) const {
    if (f) f->Printf("%d,%d,%10.3f,%10.3f,%10.3f,%10.3f\n", m_nType, m_nFlag, m_fP1, m_fP2, m_fX1, m_fX2);
    return 0;
}

// X1 may reach half the span for a trapezoid and the full span otherwise. A partial load keeps its
// length X2 and is moved back: with L = 6, X1 = 5 and X2 = 2, X1 becomes 4.
void CDJLHeZai::ClampToSpan(float L) {
    const float bound = m_nType == kTrapezoidForm ? L / 2.0f : L;
    if (m_fX1 > bound) m_fX1 = bound;
    if (m_nType == kPartialForm && m_fX1 + m_fX2 > L) m_fX1 = L - m_fX2;
}

CDJLMenJi& CDJLMenJi::operator=(const CDJLMenJi& o) {
    if (this == &o) return *this;
    m_bLeft = o.m_bLeft;
    m_bRight = o.m_bRight;
    m_fLeft = o.m_fLeft;
    m_fRight = o.m_fRight;
    m_nLunShu = o.m_nLunShu;
    // The wheel list follows the copied count, not the length of the other list, so the copy below
    // stops at the shorter of the two.
    ResizeWheels(m_nLunShu);
    const std::size_t common = std::min(m_aLun.size(), o.m_aLun.size());
    std::copy_n(o.m_aLun.begin(), common, m_aLun.begin());
    return *this;
}

void CDJLMenJi::ResizeWheels(int n) { m_aLun.resize(static_cast<std::size_t>(std::max(n, 0))); }

// False means no header line, a count out of range or wheel lines that ran out; fault is filled
// just for the bad count.
bool CDJLMenJi::ReadWhole(calcframe::TextFile* f, std::string* fault) {
    std::string line;
    if (!f || !fgets_skip_comment(line, kDjlLineBytes, f)) return false;
    calcframe::vsscanf(line, "%d,%d,%f,%f,%d", &m_bLeft, &m_bRight, &m_fLeft, &m_fRight, &m_nLunShu);
    const int most = DjlLinesLeft(*f);
    if (m_nLunShu < 0 || m_nLunShu > most) {
        if (fault) *fault = calcframe::CountOutOfRangeText(*f, m_nLunShu, 0, most);
        ResizeWheels(0);
        return false;
    }
    ResizeWheels(m_nLunShu);
    for (CDJLHeZai& wheel : m_aLun) {
        if (!fgets_skip_comment(line, kDjlLineBytes, f)) return false;
        wheel.ParseLine(line);
    }
    return true;
}

int CDJLMenJi::LoadData(calcframe::TextFile* f) {
    ReadWhole(f);
    return 0;
}

int CDJLMenJi::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%d,%f,%f,%d\n", m_bLeft, m_bRight, m_fLeft, m_fRight, m_nLunShu);
    // As many wheel lines as the count says: a reader gives missing wheels
    // the defaults, so they are written with them.
    const CDJLHeZai standard;
    for (int i = 0; i < m_nLunShu; ++i) {
        const auto at = static_cast<std::size_t>(i);
        (at < m_aLun.size() ? m_aLun[at] : standard).SaveData(f);
    }
    return 0;
}
