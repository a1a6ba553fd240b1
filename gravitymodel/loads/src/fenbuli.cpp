// The distributed-force profile: assignment, record and diagram.

#include "gravitymodel/fenbuli.h"

#include <algorithm>
#include <cmath>

#include <calcframe/base_sgt.h>
#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>
#include <quaytables/record_arrays.h>
#include <winport/format.h>

#include "gravitymodel/record_lines.h"
#include "quaydraw/marks.h"

namespace gravitymodel {

namespace {
constexpr int kFenBuLiVersion = 1;  // the one layout of the record
}  // namespace

// Copies only the points PointCount accepts, so the copy holds m values and m - 1 lengths, while n
// is taken over unchanged. The self-assignment test comes first because assign must not read from
// the vector it is filling.
CMTFenBuLi& CMTFenBuLi::operator=(const CMTFenBuLi& o) {
    if (this == &o) return *this;
    Mode = o.Mode;
    Direction = o.Direction;
    Top = o.Top;
    n = o.n;
    const int m = o.PointCount();
    Values.assign(o.Values.begin(), o.Values.begin() + m);
    Lengths.assign(o.Lengths.begin(), o.Lengths.begin() + std::max(m - 1, 0));
    Color = o.Color;
    return *this;
}

// The number of usable points: n limited to what both arrays can serve, since m points need m
// values and m - 1 lengths between them. With n = 5, four values and two lengths, fit is min(4, 3)
// and the result is 3. A negative n gives 0.
int CMTFenBuLi::PointCount() const {
    const std::size_t fit = std::min(Values.size(), Lengths.size() + 1);
    return std::clamp(n, 0, static_cast<int>(std::min<std::size_t>(fit, 0x7fffffff)));
}

// Writes the usable count m and not n, so the count in the record agrees with the arrays after it.
// The lengths go before the values, the order Load_Data reads.
int CMTFenBuLi::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    const int m = PointCount();
    f->Printf("%d\n", kFenBuLiVersion);
    SaveName(f);
    f->Printf("%d,%d,%f,%d\n", Mode, Direction, Top, m);
    SaveDoubleAry(f, std::vector<double>(Lengths.begin(), Lengths.begin() + std::max(m - 1, 0)));
    SaveDoubleAry(f, std::vector<double>(Values.begin(), Values.begin() + m));
    return 1;
}

int CMTFenBuLi::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    int version = 0;
    if (!ReadVersionLine(f, kRecordLineCap, kFenBuLiVersion, kFenBuLiVersion, version) || !LoadName(f) ||
        !ReadRecordLine(f, kRecordLineCap, line))
        return 0;
    calcframe::vsscanf(line, "%d,%d,%g,%d\n", &Mode, &Direction, &Top, &n);
    // One point has no length, so the lengths are read only from n = 2 on. With n of 0 or less
    // neither array is read, and PointCount gives 0 whatever they still hold.
    if ((n >= 2 && LoadDoubleAry(f, n - 1, Lengths) != n - 1) || (n >= 1 && LoadDoubleAry(f, n, Values) != n)) return 0;
    return 1;
}

int CMTFenBuLi::DrawLoad(CBase_SGT* canvas, double x, double y, double valueScale, double markScale) const {
    if (!canvas) return 0;
    CBase_SGT& c = *canvas;
    const int m = PointCount();
    c.SetCurColor(Color);
    c.m_fArrowK1 = 1.25f;
    c.m_fArrowK2 = 0.4f;
    const float textHeight = c.m_fTextH;
    c.m_fTextH = static_cast<float>(TextHeight);
    quaydraw::Draw_FenBuLi(canvas, Direction, m, Values.data(), Lengths.data(), 1.0, 0, x, y, valueScale / 3);
    // The canvas height has to be back before the level marks, because their label width is
    // measured with it.
    c.m_fTextH = textHeight;
    if (Direction == 1 && m > 0) {
        // The marks stand on the side the last value points to; a last value of 0 counts as
        // negative.
        const double s = Values[m - 1] > 0 ? 1.0 : -1.0;
        double bottom = y;
        for (int i = 0; i + 1 < m; ++i) bottom -= Lengths[i];
        const float w = c.GetTextWidth(winport::Format("%.3f", bottom), c.m_fTextH, 0.75f, "HZ");
        const double markX = x + (w + 0.218) * s * markScale;
        double level = y;
        quaydraw::Draw_BiaoGao(canvas, markX, level, level, markScale);
        // One mark for each further point, stepping down by the segment lengths: from y = 5 with
        // lengths 2 and 3 the marks stand at 5, 3 and 0.
        for (int i = 0; i + 1 < m; ++i) {
            level -= Lengths[i];
            quaydraw::Draw_BiaoGao(canvas, markX, level, level, markScale);
        }
    }
    return 1;
}

}  // namespace gravitymodel
