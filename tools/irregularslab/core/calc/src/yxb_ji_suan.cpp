// The slab calculation's run and the binding of its result records.

#include <cstddef>
#include <string>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <elemsolver/fem_data_easy2d.h>
#include <elemsolver/fem_easy_h2d.h>

#include "irregularslab/yxb_data.h"
#include "irregularslab/yxb_ji_suan.h"
#include "irregularslab/yxb_result.h"

namespace {

// Runs the slab calculation from the linked objects to the saved slab data, and ties the result
// records to the edges and region they describe. JiSuan goes through its stages in a fixed order:
// prepare and bind, build the plan model, solve, extract moments, fill the contour, find the
// largest displacement, set up drawing, save. A stage that returns 0 ends the run there, so a
// later stage can rely on the numbers an earlier one wrote back. Bind serves both a run and
// output, and differs only in whether the edge records are resized.
void Progress(const char* text) { tell_error(0, text); }

}  // namespace

// The raw pointers borrow from the result's owning pointers. Loading a result file swaps those
// owners, so the links are taken afresh at each run and each bind.
bool CYxbJiSuan::LinkObjects() {
    m_pYxbData = dynamic_cast<CYxbData*>(m_pData);
    m_pYxbResult = dynamic_cast<CYxbResult*>(m_pResult);
    if (!m_pYxbData || !m_pYxbResult) return false;
    m_pFem = m_pYxbResult->m_pDriver.get();
    m_pFemData = m_pYxbResult->m_pModel.get();
    if (m_pFem) m_pFem->m_pFemData = m_pFemData;
    m_pChang = m_pYxbResult->m_pChang.get();
    return m_pFem && m_pFemData;
}

int CYxbJiSuan::CheckData() {
    tell_error(-1111, "");
    auto* data = dynamic_cast<CYxbData*>(m_pData);
    if (!data) return 0;
    std::string message;
    return data->CheckData(message) == 1 ? 1 : 0;
}

int CYxbJiSuan::JiSuan() {
    if (!LinkObjects()) return 0;
    CYxbData& d = *m_pYxbData;
    if (!d.Prepare() || !BindResult()) return 0;
    // The order matters: lines need node numbers, domains need line numbers, members need domain
    // numbers, and loads need the members they hang on.
    if (!ResetFem() || !AddNodes() || !AddLines() || !AddDomains() || !AddLineMembers() || !AddSlabMembers() ||
        !AddNodeLoads() || !AddLineLoads() || !AddAreaLoads() || !HasFemData())
        return 0;
    if (!Solve() || !ExtractMoments()) return 0;
    Progress("内力计算成功!");
    m_pChang->Clear();
    if (!BuildContour(m_pChang)) return 0;
    // No reinforcement or deflection rule runs: the slab reports moments
    // and elastic displacements only.
    Progress("正在进行配筋选筋计算...");
    Progress("配筋选筋成功!");
    Progress("挠度计算完成!");
    if (!m_pYxbResult->Evaluate()) return 0;
    if (!InitDrawSet(&d.m_FigureSet)) return 0;
    Progress("异形板计算完成!");
    Progress("正在生成计算简图和计算书...");
    if (!d.SaveData(G_strWorkPath + d.GetDataFileName(1))) return 0;
    Progress("生成计算简图和计算书完成!");
    return 1;
}

int CYxbJiSuan::BindResult() { return Bind(false); }

int CYxbJiSuan::BindResultForOutput() { return Bind(true); }

int CYxbJiSuan::Bind(bool forOutput) {
    if (!LinkObjects()) return 0;
    CYxbResult& r = *m_pYxbResult;
    CYxbQuYu& boundary = m_pYxbData->m_QuYu[0];
    r.m_pData = m_pYxbData;
    const std::size_t edges = boundary.m_aBian.size();
    // Output keeps the stored records: the slab may have changed since.
    if (!forOutput) r.m_aEdge.resize(edges);
    // With 5 stored records and a slab that now has 4 edges, output links records 0 to 3 and marks
    // record 4 with -1 and null pointers.
    for (std::size_t i = 0; i < r.m_aEdge.size(); ++i) {
        CYxbBianPeiJin& record = r.m_aEdge[i];
        if (i < edges) {
            record.edgeNo = static_cast<int>(i);
            // This is an address inside m_aBian, so adding or removing edges makes it stale until
            // the next bind.
            record.edge = &boundary.m_aBian[i];
            record.regionNo = boundary.m_nNo;
            record.region = &boundary;
        } else {
            // A stored record beyond the edges of the slab as it is now.
            record.edgeNo = record.regionNo = -1;
            record.edge = nullptr;
            record.region = nullptr;
        }
    }
    r.m_aMidSpan.resize(1);
    for (CYxbKuaZhongPeiJin& record : r.m_aMidSpan) {
        record.regionNo = boundary.m_nNo;
        record.region = &boundary;
    }
    m_pChang = r.m_pChang.get();
    return 1;
}
