// The host translation's lines: the ground line down the structure front
// and the excavation line from the section's two seabed lines; and the
// translation as a whole.

#include <algorithm>
#include <cmath>
#include <vector>

#include <gravitymodel/duanmian.h>
#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/grqw_gongcheng.h>

#include "stabilityarc/zhengti_data.h"
#include "zhengti_host_parts.h"

namespace {

// Fills the stability tool's data from the host's section: FromHost checks its sources, then
// prunes empty layers, adds the structure regions, and sets the excavation line, ground line,
// loads and water line. The order matters, because stored region positions need the pruned layer
// list and the water line starts at the ground line's X0. BuildGroundLine traces the structure
// front from the wall top towards smaller x through a LineWalk, which turns target points into
// steps.
constexpr double kSamePlace = 0.00001;

// Steps appended to a line from its start; the ones past 20 segments are
// counted and reported once.
class LineWalk {
public:
    LineWalk(gravitymodel::CMTGeoTerrain& line, double x0, double y0) : line_(line), x_(x0), y_(y0) {
        line.X0 = x0;
        line.Y0 = y0;
        line.SegCount = 0;
        line.Dx.fill(0.0);
        line.Dy.fill(0.0);
    }
    ~LineWalk() {
        if (wanted_ > gravitymodel::CMTGeoTerrain::kMaxSegments) gravitymodel::ReportSegmentsDropped(wanted_);
    }
    // Takes an absolute target and stores the difference from the last kept point. A skipped move
    // leaves that point unchanged, so tiny moves add up instead of being lost: of two moves of
    // 0.000006 in x, the first is skipped and the second is stored as 0.000012.
    void To(double x, double y) {
        if (std::fabs(x - x_) < kSamePlace && std::fabs(y - y_) < kSamePlace) return;
        ++wanted_;
        line_.AddSection(x - x_, y - y_);
        x_ = x;
        y_ = y;
    }
    void By(double dx, double dy) { To(x_ + dx, y_ + dy); }
    double X() const { return x_; }
    double Y() const { return y_; }

private:
    gravitymodel::CMTGeoTerrain& line_;
    double x_;
    double y_;
    int wanted_ = 0;
};

}  // namespace

namespace stabilityarc_host {

void BuildGroundLine(CZhengTiWenDingData& data, const gravitymodel::CGRQWDuanMian_ChenXiang& section) {
    const gravitymodel::CGRQWXiongQiang& wall = section.XiongQiang;
    gravitymodel::CMTGeoTerrain& ground = data.m_DiMianXian;
    ground.GeoName.clear();
    {
        // The inner scope ends the walk, and so makes its report, before the line is copied and
        // reversed.
        LineWalk walk(ground, wall.FrontX + wall.m_b, wall.GetTopBG());
        walk.By(-wall.m_b, 0.0);
        walk.By(0.0, -wall.m_h);
        const gravitymodel::CGRQWGaiBan& slab = section.GaiBan;
        if (slab.IsHave() && std::fabs(slab.FrontX - wall.FrontX) > kSamePlace) {
            if (slab.FrontX < walk.X()) walk.To(slab.FrontX, walk.Y());
            walk.By(0.0, -slab.GetH());
        }
        if (const gravitymodel::CGRQWChenXiang_JuXing* caisson = section.ChenXiang.get()) {
            const bool corbel = caisson->m_bNT_QB && caisson->m_NT_QB.IsHave();
            walk.To(caisson->FrontX - (corbel ? caisson->m_NT_QB.Width : 0.0), walk.Y());
            const gravitymodel::CGRQWToe& toe = caisson->m_ToeQ;
            const double toeFront = caisson->FrontX - toe.m_Len;
            if (toe.IsHave() && toeFront < walk.X()) {
                // Share of the toe already covered by a corbel, for the height of the sloping toe
                // top there. With front 0, bottom -10, corbel 0.5 and a toe 1 long falling from
                // 0.8 to 0.4, along is 0.5 and topHere is -9.4.
                const double along = std::clamp((caisson->FrontX - walk.X()) / toe.m_Len, 0.0, 1.0);
                const double topHere = caisson->BottomY + toe.m_HRoot + (toe.m_HEnd - toe.m_HRoot) * along;
                walk.To(walk.X(), topHere);
                walk.To(toeFront, caisson->BottomY + toe.m_HEnd);
                walk.By(0.0, -toe.m_HEnd);
            } else {
                walk.To(walk.X(), caisson->BottomY);
            }
        }
        CDPtArray front;
        section.Get_KeyPt_QiangQian(front);
        // Key points behind the current x are skipped, so from here on the line never turns back
        // towards the structure.
        for (int i = 0; i < front.GetSize(); ++i)
            if (front[i].x <= walk.X()) walk.To(front[i].x, front[i].y);
    }
    ground.GroundStyle = 1;
    // The copy is taken before Reverse, so it keeps the direction from structure to sea.
    data.m_DiMianXianFan = ground;
    ground.Reverse();
}

}  // namespace stabilityarc_host

int CZhengTiWenDingData::FromHost() {
    if (m_bStandAlone != 0 || m_pFangAn == nullptr || !m_pFangAn->DuanMian || m_pDomain == nullptr) return 0;
    const gravitymodel::CGRQWDuanMian_ChenXiang& section = *m_pFangAn->DuanMian;

    std::vector<gravitymodel::CDomainTuCeng>& layers = m_pDomain->Layers;
    // Runs from the back, so an erase only shifts layers already visited.
    for (std::size_t i = layers.size(); i-- > 0;) {
        std::vector<double> xs, ys;
        m_pDomain->GetLayerNode(static_cast<int>(i), xs, ys);
        if (xs.empty()) layers.erase(layers.begin() + static_cast<std::ptrdiff_t>(i));
    }
    m_JieGouYu.clear();
    if (const gravitymodel::CGRQWZhuTiJieGou* main = section.GetMainGouJianPtr())
        m_pDomain->GetLayerNumBeforeX(main->FrontX + main->GetB(), m_JieGouYu);

    m_GangXingQu.clear();
    stabilityarc_host::AddStructureRegions(*this, section);

    m_KaiWaXian = section.FrontExcavation;
    m_KaiWaXian.AddGeoTerrain(section.BackExcavation);
    m_KaiWaXian.GroundStyle = 1;
    m_KaiWaXian.SlopeLabels = 1;

    stabilityarc_host::BuildGroundLine(*this, section);
    if (m_pGongCheng != nullptr) stabilityarc_host::CopyHostLoads(*this, *m_pGongCheng, section);
    ResetShuiWeiXian();
    return 1;
}
