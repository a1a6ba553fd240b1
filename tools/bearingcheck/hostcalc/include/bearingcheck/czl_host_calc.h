#pragma once
// The bearing tool's host-mode calculation: per process route and
// combination the scheme's actions summed on the base, the bed-top and
// bed-bottom stresses, the bed check and either the foundation bearing
// check or the check of the trench filling; the documents and sketches of
// the results; the result that keeps them and writes the bed-stress
// exchange file.

#include <array>
#include <string>
#include <vector>

#include <calcframe/ji_suan_base.h>
#include <calcframe/js_result_base.h>
#include <gravitychecks/dijichengzaili.h>
#include <gravitychecks/wending_result.h>

#include "bearingcheck/czl_host_data.h"

class CRTF;

namespace ui {
class Window;
}

namespace bearingcheck {

class CDiJiCZLHostResult : public CJsResultBase {
public:
    static constexpr const char* kTag = "CZLRes10";

    // One element per combination of the route, in calculation order.
    struct Route {
        std::vector<CDiJiYingLiResultOne> loads;
        std::vector<CGRQWJiChuangYingLi> bedStresses;
        std::vector<CDiJiCZL_Result> bearings;
        std::vector<int> failures;  // the bearing formula did not apply
    };

    int bModified() override { return 0; }
    // 1 when the file opens with the tag (nothing else is restored).
    int LoadData(const std::string& path) override;
    // The tag line only; 0 when the file cannot be written.
    int SaveData(const std::string& path) override;
    // Both routes' combinations with their bed-stress records, one atomic
    // file; 0 (nothing written) without data or when a combination has no
    // record.
    int WriteDJYLExchange(const std::string& path) const;
    // Whether every route holds one record per combination of the data.
    bool MatchesCombinations() const;

    // The route's combination figures one below the other, 30·s apart,
    // each beside the scheme's cross-section.
    void DrawRouteSketch(CBase_SGT* canvas, int route, double x0, double y0, double s) const;
    // The bed-top and bed-bottom stress diagrams of combination i on the
    // cross-section (drawn here when `section` is null), the titles and the
    // combination's name, type and water level.
    void DrawCombinationSketch(CBase_SGT* canvas, int route, int i, const CBase_SGT* section, double x0, double y0,
                               double s) const;
    // The bed-top (top ≠ 0) or bed-bottom stresses as a distributed load at
    // height y.
    void DrawStressDiagram(CBase_SGT* canvas, int route, int i, int top, double xOffset, double y, double s) const;
    // The note on the axes and the soil strips of combination i's bearing
    // calculation.
    void DrawStripSketch(CBase_SGT* canvas, int route, int i, double s) const;

    CDiJiCZLHostData* m_pData = nullptr;
    int calculated = 0;
    std::array<Route, kHostRoutes> routes;
};

// A combination is mirrored (its stresses read from the heel) when it is
// transient without backfill in place.
bool IsMirrored(const CGRQWWDJSActionCombination& combination);
// γR of the combination's type.
double ResistanceFactor(const CDiJiCZLHostData& data, const CGRQWWDJSActionCombination& combination);

class CDiJiCZLHostJiSuan : public CJiSuanBase {
public:
    CDiJiCZLHostData& Data() const { return *static_cast<CDiJiCZLHostData*>(m_pData); }
    CDiJiCZLHostResult& Result() const { return *static_cast<CDiJiCZLHostResult*>(m_pResult); }

    // 0 with a box for an interval count or polar step outside the input's
    // range; else the borehole's strength pairs, and 1.
    int CheckData() override;
    // The tabs, then for a quay wall (wharf type 0) every route; only then
    // is the result marked calculated. 1.
    int JiSuan() override;
    int JiSuan_AfterModify() override { return 1; }
    // Per route its stress sketch and, for non-uniform soil, the strip
    // figure of each combination, in the order of the figure tabs. 1.
    int CreateJt(int tab, CBase_SGT* canvas, CChang* fill = nullptr) override;
    int CreateJss(int tab, CRTF* writer) override;
    int SetDefPeiJin() override { return 1; }
    int DrawSGT(DXF*, int, int) override { return 1; }
    int ChengZaiLi_JiSuan() override { return 1; }
    int ChengZaiLi_YanSuan() override { return 1; }

    // Every combination of the routes the project has. 1, or 0 without
    // project or cross-section.
    int CalcDiJiCZLRoutes();

    ui::Window* m_pPage = nullptr;  // parent of the centre search's progress window

private:
    void CalcRoute(int route);
};

}  // namespace bearingcheck
