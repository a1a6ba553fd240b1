#pragma once
// The overall-stability tool's result block, the evaluation of one trial
// circle, the search context and the calculation object: input checks,
// preparation of a calculation and the safety factor of a given circle.

#include <array>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/ji_suan_base.h>
#include <calcframe/js_result_base.h>

#include "stabilityarc/zhengti_data.h"

class CRTF;
class CYqProgressWnd;
namespace ui {
class Window;
}
class CZTWDSearchProgress;
class CZTWDCirclePool;

// Marks a circle that gives no result (no slice, or nothing sliding).
inline constexpr double kZtwdNoResult = 10001.0;
// A K above this is no result.
inline constexpr double kZtwdNoResultAbove = 10000.0;

class CZhengTiWenDingRes : public CJsResultBase {
public:
    static constexpr int kRoutes = CZhengTiWenDingData::kRoutes;
    // The result file holds this tag line only: results live in memory from
    // a calculation until the tool closes, and the shell recomputes them.
    static constexpr const char* kTag = "ZTWDRes10";

    // The tag line. 1; 0 when the file cannot be written.
    int SaveData(const std::string& path) override;
    // 1 when the file opens and starts with the tag, else 0.
    int LoadData(const std::string& path) override;
    int bModified() override { return 0; }

    // The moments of the slices and the extra sliding moment mqt: M_sd, M_R
    // and K (kZtwdNoResult when γ0·M_sd ≤ 0.00001). The pore pressure of
    // the slices is brought up to date for the effective-stress variants.
    double ComputeK(std::vector<CZTWDTuTiao>& slices, double mqt, double& msd, double& mr) const;
    // ComputeK over route r's slices into m_dMsd[r] and m_dMR[r].
    double JiSuanK(int r);

    int m_nReserved = 0;
    int m_bJianDan = 1;
    int m_nYingLiFa = 0;
    std::array<std::vector<CZTWDTuTiao>, kRoutes> m_TuTiao;
    std::array<double, kRoutes> m_dMsd{0.0, 0.0};
    std::array<double, kRoutes> m_dMR{0.0, 0.0};
    std::array<double, kRoutes> m_dK{1.0, 1.0};
    double m_dGama0 = 1.0;
    double m_dGamaZH = 1.0;
    double m_dGamaR = 1.0;
    std::array<double, kRoutes> m_dMqt{0.0, 0.0};
    std::array<double, kRoutes> m_dMbl{0.0, 0.0};
    std::array<double, kRoutes> m_dMqita{0.0, 0.0};
    std::array<double, kRoutes> m_dMjz{0.0, 0.0};
    int m_bDiZhen = 0;
    double m_dKesi = 0.25;
    double m_dKH = 0.1;
    double m_dY0 = 0.0;
    double m_dYmax = 0.0;
};

// What the evaluation of one circle writes: its own, so that circles can
// be evaluated side by side, one work object per thread.
struct CZTWDCircleWork {
    CZTWDHuaMian huaMian;
    std::vector<CZTWDTuTiao> tuTiao;
    double mbl = 0.0;    // wave force, design value
    double mqita = 0.0;  // other causes
    double mjz = 0.0;    // concentrated loads
    double mqt = 0.0;    // their sum, the extra sliding moment
    double msd = 0.0;
    double mr = 0.0;
    double k = kZtwdNoResult;
    // Circles and slices evaluated with this work object so far.
    long circles = 0;
    long slices = 0;
};

// The search for the most dangerous circle over a prepared model; here the
// safety factor of one circle and the host's admissibility of circles.
class CZTWDSouSuo {
public:
    CZTWDSouSuo() = default;
    CZTWDSouSuo(CZhengTiWenDingData* data, CZhengTiWenDingRes* res) : m_pData(data), m_pRes(res) {}
    CZTWDSouSuo(const CZTWDSouSuo&) = default;
    CZTWDSouSuo& operator=(const CZTWDSouSuo&) = default;
    virtual ~CZTWDSouSuo() = default;

    // The safety factor of the circle for route r into the work object; it
    // reads the data and the result block and writes nothing else.
    double EvaluateCircle(int r, double xc, double yc, double R, CZTWDCircleWork& work) const;
    // EvaluateCircle, then the circle becomes the route's target, surface,
    // slices and moments (and, in host mode, its other sliding moment).
    // 0 without a result block.
    virtual double CircleK(int r, double xc, double yc, double R);

    // Host mode: the circle reaches the main member's rear reference point
    // and passes beyond the cover slab. Always 1 stand-alone.
    int IsValidCircle(double xc, double yc, double R) const;
    // Host mode: the smallest admissible radius at the centre; 0 stand-alone.
    double MinRadius(double xc, double yc) const;

    // ---- the search for the most dangerous circle ----
    // The rectangle of the lines' end points.
    void DefaultRect(double& x1, double& x2, double& y1, double& y2) const;
    // The rectangles one after another; the best circle and its K (10001
    // when none). Stops early, K 10001, when a stop is requested.
    double Search(int r, double& xc, double& yc, double& R, CBase_SGT* sketch);
    double SearchRect(int r, double x1, double y1, double x2, double y2, double& xc, double& yc, double& R, int& dirX,
                      int& dirY, CBase_SGT* sketch);
    // The radius scan at one centre, on the calling thread: the best K
    // (1e10 when none), its radius, and edge +1 when the largest radius was best.
    double RadiusScan(int r, double xc, double yc, double Rmin, double Rmax, double& R, int& edge) const;
    // The centre and radius steps, at least 0.1 m.
    double CentreStep(int r) const;
    double RadiusStep(int r) const;
    // Whether the search was stopped before it ended.
    bool Stopped() const { return m_StopToken.stop_requested(); }

    CZhengTiWenDingData* m_pData = nullptr;  // not owned
    CZhengTiWenDingRes* m_pRes = nullptr;    // not owned
    CYqProgressWnd* m_pProgress = nullptr;   // not owned; none without a dialog
    double m_dKMin = kZtwdNoResult;          // smallest K of the last rectangle, then of all
    double m_dKMax = 0.0;                    // largest K found
    double m_dDiMian = 0.0;                  // bottom elevation of the quick search
    int m_bKuaiSu = 1;                       // quick search
    int m_nQuYu = -1;                        // the rectangle being searched, from 0
    // Circles evaluated side by side: 0 takes winport::WorkerThreadCount(),
    // 1 evaluates on the calling thread.
    int m_nThreads = 0;
    int m_nThreadsRun = 0;  // the threads the last search ran
    std::stop_token m_StopToken;                     // a requested stop ends the search
    CZTWDSearchProgress* m_pChannel = nullptr;       // not owned; progress for the dialog
    // Circles and slices the last search evaluated.
    long m_nCircles = 0;
    long m_nSlices = 0;

private:
    // K of one circle of the search by the rule of the mode (quick: every
    // circle; else only the admissible ones), into the thread's work object.
    double SearchCircleK(int r, double xc, double yc, double R, CZTWDCircleWork& work) const;
    CZTWDCirclePool* m_pPool = nullptr;  // the running search's pool
};

// What a search leaves for the user-interface thread to take over.
struct CZTWDSearchOutcome {
    double xc = -5.0, yc = 10.0, R = 20.0;
    double k = kZtwdNoResult;
    double kMin = kZtwdNoResult, kMax = 0.0;
    bool stopped = false;
    std::unique_ptr<CBase_SGT> sketch;  // the K labels
};

class CZhengTiWenDingJiSuan : public CJiSuanBase {
public:
    CZhengTiWenDingJiSuan();
    ~CZhengTiWenDingJiSuan() override;

    // Every problem with the input, reported at once; 1 when there is none.
    int CheckData() override;
    // The messages CheckData reports, in order.
    std::vector<std::string> CollectErrors() const;
    // The numbers the formulas cannot take, one message a record with its
    // cell named: soil values of the boreholes, the fill and the interlayer
    // in force, the line and node coordinates, the loads in force.
    void CollectValueErrors(std::vector<std::string>& errors) const;
    // The result block, the model, the seismic range, the search context and
    // the boundaries of the current route.
    void PrepareCalculation();
    // The route's given circle: K into the result block. 1.
    int CalculateGivenCircle();
    // The calculation: the given circle, or the search (behind the progress
    // dialog when there is a window system). 1; 0 when the search was cancelled.
    int JiSuan() override;

    // ---- the search ----
    // The model's bottom elevation for the quick search.
    double GetDiMian() const;
    // The search of the current route, on the calling thread; reads the
    // prepared data and result block and writes only the search context and
    // the outcome. A requested stop ends it early (outcome.stopped).
    CZTWDSearchOutcome RunSearch(std::stop_token stop, CZTWDSearchProgress* channel);
    // On the user-interface thread after the search: the target takes the
    // best circle, which is evaluated into the data and result objects, and
    // the K sketch is coloured and marked. 1; 0 with the message when the
    // search was stopped (target and results as they were).
    int FinishSearch(CZTWDSearchOutcome outcome);
    // The K sketch of the last search, or null.
    CBase_SGT* KSketch() const { return m_pKSketch.get(); }

    // ---- result figure ----
    // The result sketch of the current route on the canvas (drawing units
    // mm): circle and model, the safety factor above the centre, the slice
    // edges, the caption and, after a search, the K sketch. 1.
    int CreateJt(int figure, CBase_SGT* canvas, CChang* fill = nullptr) override;

    // ---- calculation document ----
    // The document of the current route in process-tab layout. 1; 0 without
    // a writer.
    int CreateJss(int tab, CRTF* writer) override;
    // The whole document of a route; the known conditions (chapter one).
    // Nothing without a writer.
    void OutJss(CRTF* writer, int route);
    void OutYiZhiJss(CRTF* writer, int route);

    // ---- consolidation chapter of the document (nothing without a writer) ----
    // Stand-alone only: the fill surcharges, then each slice's consolidation
    // tables and the legend.
    void OutGuJieJss(CRTF* writer, int route);
    // The table of the fill regions converted to surcharges; nothing without any.
    void OutGuJieHeZai(CRTF* writer);
    // The consolidation tables of one slice at the middle of its base.
    void OutTuTiaoGuJie(CRTF* writer, const CZTWDTuTiao& slice);

    int JiSuan_AfterModify() override { return 1; }
    int SetDefPeiJin() override { return 1; }
    int DrawSGT(DXF*, int, int) override { return 1; }
    int ChengZaiLi_JiSuan() override { return 1; }
    int ChengZaiLi_YanSuan() override { return 1; }

    CZhengTiWenDingData* Data() const { return static_cast<CZhengTiWenDingData*>(m_pData); }
    CZhengTiWenDingRes* Res() const { return static_cast<CZhengTiWenDingRes*>(m_pResult); }

    CZTWDSouSuo m_SouSuo;
    // Threads of the search's pool: 0 winport::WorkerThreadCount().
    int m_nSearchThreads = 0;
    // The input page, parent of the search's progress dialog; not owned.
    ui::Window* m_pInputPage = nullptr;

private:
    std::unique_ptr<CBase_SGT> m_pKSketch;
};
