/*
 * Works out how many bars a row needs, shares them over the parts between stirrup legs, and turns
 * the shares into positions and diameters. Row 1 leads: rows 2 and 3 are copied or counted from it
 * in Deal23Pai, and PlaceRow tests its total whichever row is placed. The shares from Get3Num are
 * the counts that GJPaiWei_3 expects, and the _olo pair runs the same two steps with the older
 * rules. DoPaiWeiD arranges two diameters symmetrically, independently of the positions.
 */
#include "sectiondesign/fang_an.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include <calcframe/messages.h>
#include <sectiondesign/bar_select.h>

namespace {

using sectiondesign::barlists::BarArea;

constexpr const char* kRowIndexError = "排数错误";
constexpr const char* kTooManyBars = "纵筋根数超";
constexpr const char* kNoPairPattern = "钢筋根数无双数";
constexpr const char* kCountError = "钢筋根数错误";

bool IsRectangle(int shape) { return shape == 0; }
bool IsIOrT(int shape) { return shape == 1 || shape == 2; }
bool IsLShape(int shape) { return shape == 6 || shape == 7; }

// The older share of a side part: zero for a side part without width.
float SideShare(float side, float central, float divisor) {
    if (side == 0.0f) return 0.0f;
    // A fraction of at most one bar, added before truncation so that a wide side part rounds up
    // sooner. A side of 300 beside a central 200 with divisor 2 gives 0.75.
    return std::min(side / central / divisor, 1.0f);
}

int ParityAdjusted(int count, int rowOneTotal) {
    const bool wantOdd = rowOneTotal % 2 != 0;
    // Parity is corrected upwards, so the area does not fall below what was counted: 3 bars become
    // 4 when row 1 has 4.
    return (count % 2 != 0) == wantOdd ? count : count + 1;
}

// Writes positions and diameters left to right; positions beyond the
// arrays are counted but not stored.
class RowWriter {
public:
    RowWriter(float* x, int* d) : x_(x), d_(d) {}
    void Put(float position, int diameter) {
        if (n_ < CFangAn::kMaxPositions) {
            x_[n_] = position;
            d_[n_] = diameter;
        }
        // Counting goes on past the end of the arrays, while the test above prevents the write.
        ++n_;
    }
    // Leaves the skipped entries unwritten but reserves their places, so later bars keep their
    // index.
    void Skip(int count) { n_ += std::max(count, 0); }
    // Bars evenly inside a part starting at `from`.
    void Even(float from, float width, int count, int diameter) {
        // The bars cut the part into count + 1 equal gaps: 3 bars in 200 stand at 50, 100 and 150
        // from the start. A count of 0 writes nothing.
        for (int j = 1; j <= count; ++j) Put(from + j * width / (count + 1), diameter);
    }

private:
    float* x_;
    int* d_;
    int n_ = 0;
};

// Symmetric positions from the left half (a trailing 0 is the middle).
void WriteSymmetric(const std::vector<float>& leftHalf, float x[]) {
    int n = 0;
    for (float v : leftHalf) x[n++] = v;
    // The exact comparison works because callers write the middle as a literal zero. It must not
    // be mirrored, or it would appear twice: {-90, -40, 0} becomes -90, -40, 0, 40, 90.
    const bool middle = !leftHalf.empty() && leftHalf.back() == 0.0f;
    for (int j = static_cast<int>(leftHalf.size()) - (middle ? 2 : 1); j >= 0; --j) x[n++] = -leftHalf[j];
}

}  // namespace

std::string CZongJin::GetString() const {
    std::string out = std::to_string(m_nN1) + "D" + std::to_string(m_nD1);
    if (m_bTwoD) out += "+" + std::to_string(m_nN2) + "D" + std::to_string(m_nD2);
    return out;
}

int CFangAn::GenShu(float As, int d, int ceiling) {
    const float n = As / BarArea(static_cast<float>(d));
    // Adding slightly less than 1 rounds a fraction up but leaves a whole number alone: 4.01
    // becomes 5 and 4.0 stays 4.
    return static_cast<int>(ceiling ? n + 0.99999f : n);
}

float CFangAn::GetAsAll() const {
    float total = m_Pai1.m_fAs;
    if (m_nPaiNum > 1) total += m_Pai2.m_fAs;
    if (m_nPaiNum == 3) total += m_Pai3.m_fAs;
    return total;
}

const CZongJin* CFangAn::Row(int rowIndex) const {
    switch (rowIndex) {
        case 0: return &m_Pai1;
        case 1: return &m_Pai2;
        case 2: return &m_Pai3;
        default: return nullptr;
    }
}

int CFangAn::Deal23Pai(float As, int rows, int row) {
    if (row != 2 && row != 3) return 0;
    CZongJin& target = row == 2 ? m_Pai2 : m_Pai3;
    // A row with another one below it is filled like row 1; the last row is counted for As.
    if (rows > row) {
        target = m_Pai1;
        return 1;
    }
    const int total = m_Pai1.Total();
    auto counted = [&](int d) {
        const int n = GenShu(As, d, 1);
        return m_bParity ? ParityAdjusted(n, total) : n;
    };
    // Clears an earlier second diameter and its flag, since the counted row has one diameter.
    target = CZongJin();
    const int c = counted(m_Pai1.m_nD1);
    const float g = static_cast<float>(c) * BarArea(static_cast<float>(m_Pai1.m_nD1));
    if (m_Pai1.m_bTwoD) {
        const int e = counted(m_Pai1.m_nD2);
        const float h = static_cast<float>(e) * BarArea(static_cast<float>(m_Pai1.m_nD2));
        // The second diameter wins if it gives less area and its count does not exceed row 1's
        // total, or if it gives more but the first diameter would need more bars than row 1 has.
        // For As 600 with 25 and 20 and four bars in row 1, two of 20 give 628 against 982, so 20
        // is chosen.
        if ((g > h && total >= e) || (g < h && total < c)) {
            target.m_nD1 = m_Pai1.m_nD2, target.m_nN1 = e, target.m_fAs = h;
            return 1;
        }
    }
    target.m_nD1 = m_Pai1.m_nD1, target.m_nN1 = c, target.m_fAs = g;
    return 1;
}

int CFangAn::Get3Num(int rowIndex, int counts[3], float widths[3]) {
    return Shares(rowIndex, counts, widths, false);
}

int CFangAn::Get3Num_olo(int rowIndex, int counts[3], float widths[3]) {
    return Shares(rowIndex, counts, widths, true);
}

int CFangAn::Shares(int rowIndex, int counts[3], float widths[3], bool older) {
    const CZongJin* row = Row(rowIndex);
    if (!row) {
        tell_error(0, kRowIndexError);
        return 0;
    }
    const int b = row->Total();
    const int shape = m_JMData.m_nShape;
    const float w0 = widths[0], w1 = widths[1], w2 = widths[2];
    int left = 0, central = 0, right = 0;
    if (IsRectangle(shape)) {
        static constexpr std::array<std::array<int, 3>, 6> kTable = {
            {{0, 0, 0}, {0, 1, 0}, {1, 0, 1}, {1, 1, 1}, {1, 2, 1}, {2, 1, 2}}};
        // Totals outside the table return 1 with counts unwritten, so the caller's values stay.
        if (b < 4 || b > 9) return 1;
        // The index is the number of bars beyond the four at the boundaries, and an entry sums to
        // it: 8 bars give {1, 2, 1}.
        std::array<int, 3> share = kTable[b - 4];
        if (older && b == 8) share = {2, 0, 2};
        std::copy(share.begin(), share.end(), counts);
        return 1;
    }
    if (IsIOrT(shape)) {
        const float W = w0 + w1 + w2;
        // With no width to share over, the three shares stay 0.
        if (W != 0.0f) {
            const float leftExtra = older ? SideShare(w0, w1, 2.0f) : w0 / W;
            const float rightExtra = older ? SideShare(w2, w1, 2.0f) : w2 / W;
            // Both sides are truncated after adding their fraction, and the centre takes what is
            // left. Widths 100, 300, 100 with 9 bars give 5 * 0.2 + 0.2 = 1.2, so one bar at
            // either side and three in the centre.
            left = static_cast<int>(w0 / W * (b - 4) + leftExtra);
            right = static_cast<int>((b - 4) * w2 / W + rightExtra);
            central = b - left - right - 4;
        }
        // Rounding up both sides can claim more bars than exist, so one from either side goes back
        // to the centre.
        if (older && central < 0) {
            central += 2, --left, --right;
            if (central < 0) return 0;
        }
        // Stirrup legs are checked against row 1 alone. Three legs need a central bar and four
        // need two; taking one from both sides preserves the balance.
        if (rowIndex == 0) {
            if (m_nLegs == 3 && central == 0) return 0;
            if (m_nLegs == 4 && central < 2) {
                if (left < 1 || right < 1) return 0;
                --left, --right, central += 2;
            }
        }
    } else if (IsLShape(shape)) {
        const float W = w1 + w2;
        if (W != 0.0f) {
            const float rightExtra = older ? SideShare(w2, w1, 4.0f) : w2 / W;
            right = static_cast<int>(w2 / W * (b - 3) + rightExtra);
            // An L-shape has three boundary bars and no left part, so 3 is subtracted instead of
            // 4.
            central = b - right - 3;
        }
        if (older && central < 0) {
            ++central, --right;
            if (central < 0) return 0;
        }
        if (rowIndex == 0) {
            if (m_nLegs == 3) {
                if (central == 0) {
                    if (right < 1) return 0;
                    --right, ++central;
                } else if (central % 2 == 0) {
                    // An odd number spread evenly puts a bar on the axis, where an even one leaves
                    // a gap; central 2 and right 1 become 1 and 2.
                    --central, ++right;
                }
            } else if (m_nLegs == 4 && central < 2) {
                // The right part must make up the shortfall: central 1 and right 3 become 2 and 2.
                // Failing here leaves counts unwritten.
                if (right < 2 - central) return 0;
                right -= 2 - central;
                central = 2;
            }
        }
    } else {
        return 1;
    }
    counts[0] = left, counts[1] = central, counts[2] = right;
    return 1;
}

int CFangAn::GJPaiWeiAverage(int counts[], float x[][kMaxPositions], int[][kMaxPositions], float half) {
    const int rows = std::clamp(m_nPaiNum, 0, 3);
    for (int r = 0; r < rows; ++r) {
        const int n = counts[r];
        // Rows without bars, or with more than the arrays hold, keep their old positions.
        if (n <= 0 || n > kMaxPositions) continue;
        if (n == 1) {
            x[r][0] = 0.0f;
            continue;
        }
        const float step = 2.0f * half / static_cast<float>(n - 1);
        for (int j = 0; j < n / 2; ++j) {
            x[r][j] = -half + static_cast<float>(j) * step;
            // Mirroring the left half instead of adding steps keeps the row exactly symmetric. For
            // half 120 and 5 bars the step is 60, giving -120, -60, 0, 60, 120.
            x[r][n - 1 - j] = -x[r][j];
        }
        if (n % 2 != 0) x[r][n / 2] = 0.0f;
    }
    return 1;
}

int CFangAn::GJPaiWeiTiaoZheng(float src[], int n, float dst[], int legs) {
    struct Entry {
        int legs, n, first;
        std::array<int, 6> from;
        int count;
    };
    // dst[first], dst[first + 1], … := src[from…]
    static constexpr Entry kTable[] = {
        {4, 5, 1, {1, 3}, 2},          {4, 6, 1, {2, 3}, 2},          {4, 8, 1, {2, 5}, 2},
        {4, 9, 1, {3, 5}, 2},          {5, 6, 1, {1, 2, 4}, 3},       {5, 7, 1, {2, 3, 4}, 3},
        {5, 8, 1, {2, 3, 5}, 3},       {6, 7, 1, {1, 2, 4, 5}, 4},    {6, 8, 1, {2, 3, 4, 5}, 4},
        {6, 9, 1, {2, 3, 5, 6}, 4},    {7, 8, 1, {1, 2, 3, 4, 5}, 5}, {7, 9, 1, {2, 3, 4, 5, 6}, 5},
        {8, 9, 1, {1, 2, 3, 5, 6, 7}, 6},
    };
    // An even row has no bar on the axis, so the middle leg goes to the bar just left of it:
    // src[2] for 6 bars. It is entry 0 for one leg and entry 1 for three.
    if ((legs == 1 || legs == 3) && n >= 2 && n % 2 == 0) {
        dst[legs == 1 ? 0 : 1] = src[n / 2 - 1];
        return 1;
    }
    // Four legs over 6 bars take src[2] and src[3] into dst[1] and dst[2]. A combination that is
    // not listed leaves dst as it was and still returns 1.
    for (const Entry& e : kTable)
        if (e.legs == legs && e.n == n)
            for (int k = 0; k < e.count; ++k) dst[e.first + k] = src[e.from[k]];
    return 1;
}

int CFangAn::GJPaiWei_3(int rowIndex, float widths[3], int counts[3], float x[], int d[]) {
    return PlaceRow(rowIndex, widths, counts, x, d, false);
}

int CFangAn::GJPaiWei_3_olo(int rowIndex, float widths[3], int counts[3], float x[], int d[]) {
    return PlaceRow(rowIndex, widths, counts, x, d, true);
}

int CFangAn::PlaceRow(int rowIndex, float widths[3], int counts[3], float x[], int d[], bool older) {
    const CZongJin* row = Row(rowIndex);
    if (!row) {
        tell_error(0, kRowIndexError);
        return 0;
    }
    const float w0 = widths[0], w1 = widths[1], w2 = widths[2];
    const bool hasLeft = w0 != 0.0f;
    const int minimum = hasLeft ? 4 : 3;
    if (m_Pai1.Total() < minimum) return 0;
    const bool rectangle = IsRectangle(m_JMData.m_nShape);
    // The code -100 does not stop the placing; positions and diameters are written as usual.
    const int result = !rectangle && m_Pai1.m_bTwoD && m_Pai1.m_nN1 != minimum ? -100 : 1;
    const int outer = row->m_nD1;
    const int inner = row->m_bTwoD ? row->m_nD2 : row->m_nD1;
    const float halfW1 = w1 / 2.0f;
    const float barAndStirrup = m_fD + m_fGJD;
    RowWriter out(x, d);

    // Row 1 has passed its minimum by now, so this concerns rows 2 and 3. With a left part, two
    // bars go to the outer ends and a third to the left central boundary.
    if (row->Total() < minimum) {
        const int n = row->Total();
        if (hasLeft) {
            if (n >= 2) out.Put(-(halfW1 + w0), outer);
            if (n == 1 || n == 3) out.Put(-halfW1, outer);
            if (n >= 2) out.Put(halfW1 + w0, outer);
        } else {
            if (n >= 1) out.Put(-halfW1, outer);
            if (n == 2) out.Put(halfW1 + w2, outer);
        }
        return result;
    }

    if (hasLeft) {
        const float from = -(halfW1 + w0);
        out.Put(from, outer);
        if (older && counts[0] > 0) {
            // The last bar ends one bar and stirrup short of the central boundary, leaving room
            // for the leg there. The right part mirrors this by starting the same distance after
            // its boundary.
            const float step = (w0 - barAndStirrup) / static_cast<float>(counts[0]);
            for (int j = 1; j <= counts[0]; ++j) out.Put(from + j * step, inner);
        } else {
            out.Even(from, w0, counts[0], inner);
        }
    }
    out.Put(-halfW1, outer);

    const int c1 = counts[1];
    if (older && !rectangle && m_nLegs == 4 && c1 >= 2) {
        // Steps from the left central boundary by the leg pitch.
        const float C = (m_JMData.m_fb - 2.0f * m_fCover + m_fGJD) / 3.0f;
        // K and P add up to the leg pitch C. For width 300, cover 25, stirrup 10 and bar 20, C is
        // 86.7, P is 30 and K is 56.7.
        const float K = C - barAndStirrup;
        const float P = barAndStirrup;
        std::vector<float> steps;
        switch (c1) {
            case 2: steps = {C, K}; break;
            case 3: steps = {C, K / 2, K / 2}; break;
            case 4: steps = {K, P, K, P}; break;
            case 5: steps = {K, P, K / 2, K / 2, P}; break;
            case 6:
                if (!hasLeft) steps = {K / 2, K / 2, P, K, P, K / 2};
                break;
            default: break;
        }
        // Counts above 6, or 6 with a left part, have no layout. Their places are still reserved
        // so that the bars to the right keep their index.
        if (steps.empty()) {
            tell_error(0, kTooManyBars);
            out.Skip(c1);
        }
        float p = -halfW1;
        for (float s : steps) out.Put(p += s, inner);
    } else if (!older && !rectangle && m_nLegs >= 4 && c1 > 2) {
        // Positions are in ninths of the central width, whose boundaries lie at -4.5 and 4.5.
        // Three bars in 270 stand at -45, 0 and 45.
        std::vector<float> ninths;
        if (m_nLegs == 4) switch (c1) {
                case 3: ninths = {-1.5f, 0.0f, 1.5f}; break;
                case 4: ninths = {-3.0f, -1.5f, 1.5f, 3.0f}; break;
                case 5: ninths = {-3.0f, -1.5f, 0.0f, 1.5f, 3.0f}; break;
                case 6:
                    if (!hasLeft) ninths = {-3.5f, -2.5f, -1.5f, 1.5f, 2.5f, 3.5f};
                    break;
                default: break;
            }
        // The message is limited to four legs; with more legs the places are reserved silently.
        if (m_nLegs == 4 && ninths.empty()) tell_error(0, kTooManyBars);
        if (ninths.empty()) out.Skip(c1);
        for (float f : ninths) out.Put(f * w1 / 9.0f, inner);
    } else {
        out.Even(-halfW1, w1, c1, inner);
    }

    out.Put(halfW1, outer);
    if (older && hasLeft && counts[2] > 0) {
        const float step = (w2 - barAndStirrup) / static_cast<float>(counts[2]);
        for (int j = 0; j < counts[2]; ++j) out.Put(halfW1 + barAndStirrup + j * step, inner);
    } else {
        out.Even(halfW1, w2, counts[2], inner);
    }
    out.Put(halfW1 + w2, outer);
    return result;
}

int CFangAn::GJPaiWei5Zhi(int rowIndex, float x[], int[]) {
    const CZongJin* row = Row(rowIndex);
    if (!row) return 0;
    // Five legs enclose four equal pitches. Width 400, cover 25 and stirrup 10 give G = 90; with
    // bar 20 the outermost bar stands at x0 = -165.
    const float G = (m_JMData.m_fb - 2.0f * m_fCover + m_fGJD) / 4.0f;
    const float x0 = -2.0f * G + m_fD / 2.0f + m_fGJD / 2.0f;
    // The flag chooses between the middle of the first pitch and a place one bar and stirrup
    // before the second leg's bar: -120 or -105 with the numbers above.
    const float x1 = m_JMData.m_nWork[0] ? x0 + G / 2.0f : x0 + G - m_fD - m_fGJD;
    const float inner = x0 + G - m_fD - m_fGJD;
    const int n = row->Total();
    std::vector<float> half;
    if (rowIndex == 0) {
        switch (n) {
            case 5: half = {x0, x0 + G, 0.0f}; break;
            case 7: half = {x0, x1, x0 + G, 0.0f}; break;
            case 9: half = {x0, x1, x0 + G, (x0 + G) / 2.0f, 0.0f}; break;
            // Row 1 must have 5, 7 or 9 bars. Rows 2 and 3 report 1 for an unlisted count, also
            // without writing positions.
            default: return 0;
        }
    } else {
        switch (n) {
            case 1: half = {0.0f}; break;
            case 2: half = {x0}; break;
            case 3: half = {x0, 0.0f}; break;
            case 4: half = {x0, x0 + G}; break;
            case 5: half = {x0, x0 + G, 0.0f}; break;
            case 6: half = {x0, inner, x0 + G}; break;
            case 7: half = {x0, inner, x0 + G, 0.0f}; break;
            case 8: half = {x0, inner, x0 + G, (x0 + G) / 2.0f}; break;
            case 9: half = {x0, inner, x0 + G, (x0 + G) / 2.0f, 0.0f}; break;
            default: return 1;
        }
    }
    WriteSymmetric(half, x);
    return 1;
}

std::string CFangAn::DoPaiWeiD(int d[], int a, int b, int c, int dd, int two) {
    const int n = a + b;
    if (n > kMaxPositions) return kCountError;
    if (n <= 0) {
        d[0] = 0;
        return {};
    }
    if (!two) {
        std::fill(d, d + n, c);
        return {};
    }
    // Number of bars that take the mark c in the patterns; it must follow c when the diameters are
    // swapped. Two of 20 and three of 25 with the larger first give c = 25 and e = 3, so the row
    // reads 25, 20, 25, 20, 25.
    int e = a;
    if (m_bLargerFirst && c < dd) {
        std::swap(c, dd);
        e = b;
    }
    struct Pattern {
        int n, e;
        std::string_view marks;
    };
    static constexpr Pattern kPatterns[] = {
        {3, 2, "cdc"},       {3, 1, "dcd"},       {4, 2, "cddc"},      {5, 1, "ddcdd"},     {5, 2, "cdddc"},
        {5, 3, "cdcdc"},     {5, 4, "ccdcc"},     {6, 2, "cddddc"},    {6, 4, "cdccdc"},    {7, 1, "dddcddd"},
        {7, 2, "cdddddc"},   {7, 3, "cddcddc"},   {7, 4, "cdcdcdc"},   {7, 5, "cdcccdc"},   {7, 6, "cccdccc"},
        {8, 2, "cddddddc"},  {8, 4, "cddccddc"},  {8, 6, "cdccccdc"},  {9, 1, "ddddcdddd"}, {9, 2, "cdddddddc"},
        {9, 3, "cdddcdddc"}, {9, 4, "cddcdcddc"}, {9, 5, "cddcccddc"}, {9, 6, "cdccdccdc"}, {9, 7, "cdcccccdc"},
        {9, 8, "ccccdcccc"},
    };
    if (n == 1) {
        d[0] = c;
        return {};
    }
    if (n == 2) {
        // Two bars are symmetric only when their diameters are equal.
        if (c != dd) return kNoPairPattern;
        d[0] = c, d[1] = dd;
        return {};
    }
    for (const Pattern& p : kPatterns)
        if (p.n == n && p.e == e) {
            for (int i = 0; i < n; ++i) d[i] = p.marks[i] == 'c' ? c : dd;
            return {};
        }
    // Even counts have no other symmetric pattern; odd ones stay as they are.
    if (n % 2 == 0) return kNoPairPattern;
    return {};
}
