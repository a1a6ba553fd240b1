/*
 * Converts between a polygon's corners and two number-list texts that a user can edit. In relative
 * mode the texts hold x and y steps; in polar mode they hold side lengths and angles in degrees.
 * BuildQuYu walks the texts from the start point to make corners, FromQuYu writes texts from
 * corners, and SetMode chains the two to change notation. The closing side never appears in the
 * texts.
 */
#include "yxbgeom/yxb_zuobiao.h"

#include <algorithm>
#include <cmath>

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>
#include <calcframe/typed_format.h>
#include <ldjxkit/ldjx_plane.h>
#include <winport/format.h>

#include "yxbgeom/yxb_number_list.h"
#include "yxbgeom/yxb_points.h"
#include "yxbgeom/yxb_quyu.h"
#include "yxbgeom/yxb_record_lines.h"

CYxbZuoBiao& CYxbZuoBiao::operator=(const CYxbZuoBiao& other) {
    m_nMode = other.m_nMode;
    m_ptStart = other.m_ptStart;
    m_strText1 = other.m_strText1;
    m_strText2 = other.m_strText2;
    // The previous mode is not taken from the source; it restarts equal to the copied mode, also
    // after LoadData.
    m_nPrevMode = m_nMode;
    return *this;
}

void CYxbZuoBiao::SetDefault() {
    m_nMode = m_nPrevMode = kRelative;
    m_strText1.clear();
    m_strText2.clear();
    m_ptStart = CFPoint();
}

int CYxbZuoBiao::SaveData(calcframe::TextFile* file) const {
    if (!file) return 0;
    file->Printf("%d\n", m_nMode);
    file->Printf("%s\n", m_strText1);
    file->Printf("%s\n", m_strText2);
    return SavePoint(file, m_ptStart);
}

int CYxbZuoBiao::LoadData(calcframe::TextFile* file) {
    // Reading into a copy keeps this object intact if a later line or the point cannot be read.
    CYxbZuoBiao read(*this);
    std::string line;
    if (!ReadRecordLine(file, line)) return 0;
    calcframe::vsscanf(line, "%d", &read.m_nMode);
    if (!ReadRecordLine(file, read.m_strText1) || !ReadRecordLine(file, read.m_strText2)) return 0;
    if (!LoadPoint(file, read.m_ptStart)) return 0;
    *this = read;
    return 1;
}

namespace {
// Tests characters only, not the syntax of the list; an empty text passes and is caught by the
// count check in CheckText.
bool HasOnlyListCharacters(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == ' ' || c == '*' || c == ',' || c == '-' || c == '.';
    });
}

std::vector<float> Numbers(const std::vector<std::string>& items) {
    std::vector<float> values;
    values.reserve(items.size());
    for (const std::string& item : items) values.push_back(static_cast<float>(winport::Atof(item)));
    return values;
}
}  // namespace

int CYxbZuoBiao::CheckText(std::string& message) const {
    message.clear();
    const bool polar = m_nMode == kPolar;
    const char* const kAllowed = "字符串中有非法字符!\n只能输入数字0-9、*、小数点、空格、逗号!";
    if (!HasOnlyListCharacters(m_strText1)) {
        message = std::string(polar ? "边长" : "dx") + kAllowed;
        return 0;
    }
    if (!HasOnlyListCharacters(m_strText2)) {
        message = std::string(polar ? "角度" : "dy") + kAllowed;
        return 0;
    }
    std::vector<std::string> first, second;
    ParseNumberList(m_strText1, first);
    ParseNumberList(m_strText2, second);
    // Unequal counts are accepted, because BuildQuYu uses only as many pairs as the shorter list
    // holds.
    if (first.empty() || second.empty()) {
        message = "字符串中的个数不能为零!";
        return 0;
    }
    return 1;
}

int CYxbZuoBiao::BuildQuYu(CYxbQuYu& region) const {
    std::vector<std::string> first, second;
    ParseNumberList(m_strText1, first);
    ParseNumberList(m_strText2, second);
    const std::size_t m = std::min(first.size(), second.size());
    if (m + 1 < 2) return 0;
    const std::vector<float> a = Numbers(first), b = Numbers(second);
    // m steps join m + 1 corners, so a single pair already yields two.
    region.m_aBian.resize(m + 1);
    region.m_nCornerCount = static_cast<int>(m + 1);
    region.m_aBian[0].m_ptStart = m_ptStart;
    double direction = 0.0;
    for (std::size_t i = 1; i <= m; ++i) {
        CFPoint corner = region.m_aBian[i - 1].m_ptStart;
        if (m_nMode == kPolar) {
            // The first angle is a heading from the x axis; later ones are interior angles, each
            // turning the walk left by 180 minus the angle. Lengths 4, 4 with angles 0, 90 reach
            // (4, 0), then (4, 4).
            const double degrees = i == 1 ? b[0] : 180.0 - b[i - 1];
            direction += degrees * kLdjxPi / 180.0;
            OffsetPointPolar(corner, 1, a[i - 1], static_cast<float>(direction));
        } else {
            OffsetPointPolar(corner, 0, a[i - 1], b[i - 1]);
        }
        region.m_aBian[i].m_ptStart = corner;
    }
    region.Relink();
    return 1;
}

int CYxbZuoBiao::FromQuYu(const CYxbQuYu& region) {
    const std::size_t n = region.m_aBian.size();
    if (n < 2) return 0;
    std::vector<std::string> first, second;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const CYxbBian& e = region.m_aBian[i];
        if (m_nMode == kPolar) {
            double degrees = e.m_fAngle;
            // Undoes the turn in BuildQuYu: headings 270° then 0° give 270 + 180 - 0 = 450,
            // wrapped to 90. For headings within one full turn, a single wrap is enough.
            if (i > 0) degrees = region.m_aBian[i - 1].m_fAngle + kLdjxPi - e.m_fAngle;
            degrees *= 180.0 / kLdjxPi;
            if (degrees < 0) degrees += 360.0;
            else if (degrees >= 360.0) degrees -= 360.0;
            first.push_back(calcframe::FormatTyped("%.3f", e.m_fChord));
            second.push_back(calcframe::FormatTyped("%.3f", degrees));
        } else {
            first.push_back(calcframe::FormatTyped("%.3f", e.m_ptEnd.x - e.m_ptStart.x));
            second.push_back(calcframe::FormatTyped("%.3f", e.m_ptEnd.y - e.m_ptStart.y));
        }
    }
    m_ptStart = region.m_aBian[0].m_ptStart;
    JoinNumberList(first, m_strText1);
    JoinNumberList(second, m_strText2);
    m_nPrevMode = m_nMode;
    return 1;
}

int CYxbZuoBiao::SetMode(int mode) {
    if (mode != kRelative && mode != kPolar) return 0;
    CYxbQuYu scratch;
    // The build must use the old mode and FromQuYu the new one. A failed build is let through:
    // scratch then still holds its default polygon, whose texts replace the unusable ones.
    BuildQuYu(scratch);
    m_nMode = mode;
    FromQuYu(scratch);
    return 1;
}
