// The painter's options table.

#include <cmath>
#include <memory>
#include <mutex>
#include <string>

#include <calcframe/dxf_render.h>
#include <calcframe/easy_input.h>
#include <calcframe/globals.h>
#include <ui/requests.h>

#include "spacekernel/dxf_painter_gl.h"

namespace {

// The image is registered under a name built from this number and the cells refer to it by the
// number, so both uses have to share the constant.
constexpr int kSegmentPicture = 201001;

// The prompt picture of the segment rows: the same half circle in 4 and in
// 24 segments.
void RegisterSegmentPicture() {
    static std::once_flag once;
    // Later openings of the dialog find the picture registered and skip the rendering.
    std::call_once(once, [] {
        DXF dxf;
        dxf.New_MemDxf();
        for (int side = 0; side < 2; ++side) {
            const int segments = side == 0 ? 4 : 24;
            const float cx = side == 0 ? 5.0f : 16.0f;
            for (int k = 0; k < segments; ++k) {
                // Segment k spans an equal share of the half turn. With 4 segments the angles are
                // 0, 45, 90, 135 and 180 degrees, so the first line of the left figure runs from
                // (9, 1) to about (7.83, 3.83).
                const double a0 = M_PI * k / segments, a1 = M_PI * (k + 1) / segments;
                auto line = std::make_unique<ACAD_LINE>();
                line->p1 = {cx + 4.0f * float(std::cos(a0)), 1 + 4.0f * float(std::sin(a0)), 0};
                line->p2 = {cx + 4.0f * float(std::cos(a1)), 1 + 4.0f * float(std::sin(a1)), 0};
                line->m_nColor = 5;
                dxf.Add(std::move(line));
            }
        }
        // The figures span x from 1 to 9 and from 12 to 20, and y from 1 to 5, so the window
        // leaves a margin of one unit around them. Its 21 by 6 units have the same proportions as
        // the 210 by 60 image, so the circles are not stretched.
        const CFRect window{0, 0, 21, 6};
        calcframe::RenderOptions options;
        // Only the address is stored, so window has to live until RenderPng returns.
        options.window = &window;
        const std::string png = calcframe::RenderPng(dxf, 210, 60, options);
        ui::RegisterImage("bmp" + std::to_string(kSegmentPicture), std::vector<std::uint8_t>(png.begin(), png.end()));
    });
}

// The rows follow the arcs and circles switches: a table refill builds them
// again, so a segment row shows "---" while its kind is off.
class PainterOptionForm : public CEasyInput {
public:
    // The form keeps a reference, so the options object has to outlive it.
    explicit PainterOptionForm(CDxfPainterGLOption& options) : CEasyInput(120, 100), o_(options) { Build(); }

    // The rows are rebuilt before the base class updates the table, so it works on rows that match
    // the current switches.
    void UpdateTable() override {
        Build();
        CEasyInput::UpdateTable();
    }

private:
    int Row(const char* label) {
        // Rows are numbered in the order of the calls, starting at 1 because Build resets the
        // counter. Moving a call in Build moves its row.
        const int row = ++m_nHangNum;
        CEasyTableWnd::AddText(row, 1, "%s", label);
        return row;
    }
    CETCell* YesNo(const char* label, std::int32_t* value) {
        static const char* const kCaptions[] = {"否", "是"};
        return CEasyTableWnd::AddCheck(Row(label), 2, value, kCaptions);
    }
    void Segments(const char* label, std::int32_t shown, std::int32_t* value) {
        const int row = Row(label);
        // No input cell is made in this case, so the stored segment count stays as it is and shows
        // again when the kind is switched back on.
        if (!shown) {
            CEasyTableWnd::AddText(row, 2, "%s", "---");
            return;
        }
        CETCell* cell = CEasyTableWnd::AddInt(row, 2, value);
        cell->SetTiShi("分段数越多，越光滑，但绘图效率低。");
        cell->SetTiShi_BMP(kSegmentPicture);
        // Three is the fewest segments with which a circle still encloses an area.
        cell->SetLimit(3, 1000);
    }
    void Build() {
        ClearEasyTable();
        int positions[] = {0, 120, 220, -1};
        IniEasyTable(1, 0, positions, nullptr);
        m_nHangNum = 0;
        YesNo("变换时是否简化", &o_.m_nSimplifyWhileMoving);
        YesNo("是否反走样", &o_.m_nAntiAlias);
        YesNo("是否显示点", &o_.m_nShowPoint);
        YesNo("是否显示线", &o_.m_nShowLine);
        YesNo("是否显示线型", &o_.m_nShowLineType);
        // The arc and circle switches carry a reaction because the row after each of them depends
        // on its value.
        YesNo("是否显示圆弧", &o_.m_nShowArc)->AddReact(4, 0, 0, 0);
        Segments("圆弧分段数", o_.m_nShowArc, &o_.m_nArcSegments);
        YesNo("是否显示圆", &o_.m_nShowCircle)->AddReact(4, 0, 0, 0);
        Segments("圆分段数", o_.m_nShowCircle, &o_.m_nCircleSegments);
        YesNo("是否显示多段线", &o_.m_nShowPolyline);
        YesNo("是否显示文本", &o_.m_nShowText);
        static const char* const kTextStyles[] = {"形文件字体", "西文立体", "中西文平面"};
        CEasyTableWnd::AddInt(Row("字体显示方式"), 2, &o_.m_nTextStyle, 3, kTextStyles);
        CEasyTableWnd::AddFloat(Row("字体显示比例"), 2, &G_RatioText, "%.3f");
        YesNo("是否显示3DFace", &o_.m_nShow3DFace);
        static const char* const kFaceStyles[] = {"线框", "面"};
        CEasyTableWnd::AddInt(Row("3DFace显示方式"), 2, &o_.m_n3DFaceStyle, 2, kFaceStyles);
    }

    CDxfPainterGLOption& o_;
};

}  // namespace

int CDxfPainterGLOption::SetUpOptionParam() {
    RegisterSegmentPicture();
    // The form edits a copy, and this object takes the values over only when DoInput returns 1.
    // Any other result leaves its fields unchanged and is passed on to the caller.
    CDxfPainterGLOption copy = *this;
    PainterOptionForm form(copy);
    const int result = form.DoInput("绘图选项参数设置");
    if (result == 1) *this = copy;
    return result;
}
