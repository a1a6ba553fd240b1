// The reals of the prestress records, by the words their tables show.

#include "sectionkit/prestress_check.h"

#include <toolframe/tool_values.h>

namespace sectionkit {

namespace {

// The settings both members' records share.
std::string BaseFault(const CYYLDataBase& p) {
    // The order of the entries matters: FirstFieldFault names the first real that fails, so with
    // several bad values the earlier label is the one reported. A label goes into the message as
    // written, unit included. A real left out of these lists passes unchecked.
    return toolframe::FirstFieldFault({{"张拉端锚具变形和钢筋内缩值(mm)", p.m_dAnchorDeform},
                                       {"张拉端至锚固端之间的距离(m)", p.m_dAnchorDist},
                                       {"混凝土加热养护时的温差(℃)", p.m_dDeltaT},
                                       {"超张拉系数", p.m_dOverTensionFactor},
                                       {"徐变系数终极值", p.m_dPhi},
                                       {"收缩应变终极值", p.m_dEpsCs},
                                       {"混凝土拉应力限制系数", p.m_dAlphaCt}});
}

}  // namespace

// Works in two steps: the settings shared with columns first, then the beam's own reals, which are
// looked at only when the shared ones passed. With both m_dAnchorDeform and m_dTotalLoss[1] at
// 1e308, the answer therefore names the anchor deformation and not the loss.
std::string PrestressRecordFault(const CBeamYYLData& p) {
    if (std::string fault = BaseFault(p); !fault.empty()) return fault;
    // The labels fix what the array indices mean. In m_dap, m_dAp, m_dConCoef, m_dTotalLoss and
    // m_dMinLoss, 0 is the lower and 1 the upper side; m_dAs adds 2 for the cast-in-place layer
    // and 3 for the lower cross-beam. In the relaxation and shrinkage factors the index is the
    // stage less one, so m_dRelaxFactor[2] is stage 3.
    return toolframe::FirstFieldFault({{"混凝土竖向压应力(N/mm2)", p.m_dSigmaY},
                                       {"剪力标准值Vk(kN)", p.m_dVk},
                                       {"ap下(mm)", p.m_dap[0]},
                                       {"ap上(mm)", p.m_dap[1]},
                                       {"下部预应力钢筋面积(mm2)", p.m_dAp[0]},
                                       {"上部预应力钢筋面积(mm2)", p.m_dAp[1]},
                                       {"下部非预应力钢筋面积(mm2)", p.m_dAs[0]},
                                       {"上部非预应力钢筋面积(mm2)", p.m_dAs[1]},
                                       {"现浇层上部非预应力钢筋面积(mm2)", p.m_dAs[2]},
                                       {"下横梁非预应力钢筋(mm2)", p.m_dAs[3]},
                                       {"弯矩标准值Mk(kN.m)", p.m_dMk},
                                       {"第二阶段可变荷载弯矩标准值M2Qk(kN.m)", p.m_dM2Qk},
                                       {"下侧张拉控制应力系数", p.m_dConCoef[0]},
                                       {"上侧张拉控制应力系数", p.m_dConCoef[1]},
                                       {"下侧预应力总损失(N/mm2)", p.m_dTotalLoss[0]},
                                       {"上侧预应力总损失(N/mm2)", p.m_dTotalLoss[1]},
                                       {"下侧预应力最小损失(N/mm2)", p.m_dMinLoss[0]},
                                       {"上侧预应力最小损失(N/mm2)", p.m_dMinLoss[1]},
                                       {"第1阶段松弛损失系数", p.m_dRelaxFactor[0]},
                                       {"第2阶段松弛损失系数", p.m_dRelaxFactor[1]},
                                       {"第3阶段松弛损失系数", p.m_dRelaxFactor[2]},
                                       {"第1阶段收缩徐变损失系数", p.m_dShrinkFactor[0]},
                                       {"第2阶段收缩徐变损失系数", p.m_dShrinkFactor[1]},
                                       {"第3阶段收缩徐变损失系数", p.m_dShrinkFactor[2]},
                                       {"施加预应力时混凝土强度比", p.m_dStageRatio[0]},
                                       {"施加预应力时混凝土强度比(施工期1)", p.m_dStageRatio[1]},
                                       {"施加预应力时混凝土强度比(施工期2)", p.m_dStageRatio[2]}});
}

// Takes the same two steps as the beam's check, but a column has one value where the beam keeps a
// lower and an upper one, so no entry is indexed.
std::string PrestressRecordFault(const CColuYYLData& p) {
    if (std::string fault = BaseFault(p); !fault.empty()) return fault;
    // m_dStored3 stands last and is named only when every other real has passed; a bad m_dNk
    // beside it is reported instead.
    return toolframe::FirstFieldFault({{"ap(mm)", p.m_dap},
                                       {"普通钢筋与预应力钢筋的面积比", p.m_dAsApRatio},
                                       {"张拉控制应力系数", p.m_dConCoef},
                                       {"预应力总损失(N/mm2)", p.m_dTotalLoss},
                                       {"预应力最小损失(N/mm2)", p.m_dMinLoss},
                                       {"松弛损失系数", p.m_dRelaxFactor},
                                       {"收缩徐变损失系数", p.m_dShrinkFactor},
                                       {"轴力标准值Nk(kN)", p.m_dNk},
                                       {"弯矩标准值Mk(kN.m)", p.m_dMk},
                                       {"施加预应力时混凝土强度比", p.m_dTransferRatio},
                                       {"预应力柱的最小配筋率(%)", p.m_dStored3}});
}

}  // namespace sectionkit
