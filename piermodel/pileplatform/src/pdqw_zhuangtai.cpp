// The pile platform and its ZT element.

#include "piermodel/pdqw_zhuangtai.h"

#include <algorithm>
#include <cmath>

#include <markupio/xml_load_save.h>
#include <winport/encoding.h>

#include "piermodel/element_list.h"
#include "piermodel/model_functions.h"
#include "piermodel/pdqw_jiegouduan.h"
#include "piermodel/read_check.h"

namespace {

constexpr double kNewJoint = 0.02;

// k counts from 1 and gives both tag and name. The platform's axes are not set here; they arrive
// with SetJGDZZX.
std::unique_ptr<CPDQWJieGouDuan> NewSegment(int k, int platform) {
    auto seg = std::make_unique<CPDQWJieGouDuan>();
    seg->tag = k;
    seg->platformId = platform;
    seg->SetBH("JGD" + std::to_string(k));
    return seg;
}

}  // namespace

// SetYZXNum comes first because it sizes the spacings whose ends are then narrowed: 8 axes have 7
// spacings, 1.8 + 5 × 5.2 + 1.8 = 29.6 m. JGD is still empty at that point, so the hand-over
// inside it reaches no segment.
CPDQWZhuangTai::CPDQWZhuangTai() {
    tag = 1;
    SetYZXNum(8);
    ZZX.m_aJianJu.front() = 1.8;
    ZZX.m_aJianJu.back() = 1.8;
    JGD.push_back(NewSegment(1, 1));
}

CPDQWZhuangTai::~CPDQWZhuangTai() { ClearJGD(); }

void CPDQWZhuangTai::SetBH(const std::string& name) { BH = winport::CutToGbkBytes(name, kNameBytes); }

void CPDQWZhuangTai::SetYZXNum(int n) {
    yzxNum = n;
    ZZX.SetNum(n);
    SetJGDZZX();
}

// Adds or removes at the end of the list, so the segments that remain keep their data and joints.
// An unchanged count leaves the joints alone.
void CPDQWZhuangTai::SetJGDNum(int n) {
    jgdNum = n;
    const int current = static_cast<int>(JGD.size());
    if (n == current) return;
    if (n < current) {
        JGD.resize(static_cast<std::size_t>(std::max(n, 0)));
        // The bound at 0 matters for n = 0, where n − 1 would turn into a huge unsigned size.
        SSF.resize(static_cast<std::size_t>(std::max(n - 1, 0)));
        return;
    }
    // Going from 1 to 3 segments adds two joints, as needed. Starting from an empty list adds
    // three, one too many, which the trim after the loop takes off.
    for (int k = current + 1; k <= n; ++k) {
        JGD.push_back(NewSegment(k, tag));
        if (n > 1)
            SSF.push_back(kNewJoint);
        else
            SSF.clear();
    }
    // A list of n segments has n − 1 joints.
    if (static_cast<int>(SSF.size()) > n - 1) SSF.resize(static_cast<std::size_t>(std::max(n - 1, 0)));
}

// Copies by value: a later change to ZZX, yzxNum or tag reaches the segments only with another
// call, and axes a segment had of its own are lost.
void CPDQWZhuangTai::SetJGDZZX() {
    for (auto& seg : JGD) {
        seg->yzxNum = yzxNum;
        seg->ZZX = ZZX;
        seg->platformId = tag;
    }
}

void CPDQWZhuangTai::ClearJGD() { JGD.clear(); }

double CPDQWZhuangTai::GetDX() const {
    double length = 0;
    for (std::size_t i = 0; i < JGD.size(); ++i) {
        length += JGD[i]->GetDX();
        // A joint counts only when another segment follows, and one missing from SSF counts as 0.
        // Two segments of 60 m with a joint of 0.02 give 120.02.
        if (i + 1 < JGD.size() && i < SSF.size()) length += SSF[i];
    }
    return length;
}

double CPDQWZhuangTai::GetDY() const { return ZZX.GetJianJuAll(); }

// k counts from 0 and the start joint is included, unlike in GetDX: with SSFS 0.02, segments of 60
// and a joint of 0.02, segment 1 starts at 60.04. A k past the list gives the end of the last
// segment.
double CPDQWZhuangTai::GetJGDXs(int k) const {
    double x = SSFS;
    for (int i = 0; i < k && i < static_cast<int>(JGD.size()); ++i) {
        x += JGD[static_cast<std::size_t>(i)]->GetDX();
        if (i + 1 < static_cast<int>(JGD.size()) && i < static_cast<int>(SSF.size()))
            x += SSF[static_cast<std::size_t>(i)];
    }
    return x;
}

// x0 is where the first segment starts; SSFS is not added. Lengths in m are scaled by 1000 for the
// drawing.
void CPDQWZhuangTai::DrawJGD(CBase_SGT* sgt, double x0, double y0, int flag) const {
    double x = x0;
    for (std::size_t i = 0; i < JGD.size(); ++i) {
        JGD[i]->DrawZhouXian(sgt, x, y0, flag, flag);
        x += JGD[i]->GetDX() * 1000;
        if (i + 1 < JGD.size() && i < SSF.size()) x += SSF[i] * 1000;
    }
}

int CPDQWZhuangTai::SaveData(CYqXMLLoadAndSave* xml) {
    if (!xml) return 0;
    xml->NewChild("ZT");
    xml->SetAttribute("ID", "%ld", static_cast<long>(tag));
    xml->SetAttribute("BH", "%s", BH.c_str());
    xml->SetAttribute("MCH", "%lf", MCH);
    xml->SetAttribute("MHCH", "%lf", MHCH);
    xml->SetAttribute("MCG", "%lf", MCG);
    xml->SetAttribute("MHCG", "%lf", MHCG);
    xml->SetAttribute("SSFS", "%lf", SSFS);
    xml->SetAttribute("SSFE", "%lf", SSFE);
    xml->SetAttribute("DHHZ", "%lf", DHHZ);
    xml->NewChild("JGDS");
    // The count comes from the list itself, not from jgdNum, so it agrees with the elements
    // written after it.
    xml->SetAttribute("NUM", "%d", static_cast<int>(JGD.size()));
    for (auto& seg : JGD) seg->SaveData(xml);
    xml->EndNode();
    xml->NewChild("SSF");
    xml->SetAttribute("NUM", "%d", static_cast<int>(SSF.size()));
    std::string joints;
    DoubleAryToCString(SSF, joints);
    xml->SetValue("%s", joints.c_str());
    xml->EndNode();
    ZZX.SaveData(xml, "ZZX");
    xml->EndNode();
    return 1;
}

// Without a ZT element the platform stays as it is and the result is still 1.
int CPDQWZhuangTai::LoadData(CYqXMLLoadAndSave* xml) {
    if (!xml) return 0;
    if (!pier::SeekElement(xml, "ZT")) return 1;
    long id = tag;
    std::string name = BH;
    double values[] = {MCH, MHCH, MCG, MHCG, SSFS, SSFE, DHHZ};
    // The seven numbers are taken together or not at all. Tag and name start from the present
    // values and are applied either way.
    if (pier::ReadAttributes(xml, "ZT", "%ld,%s,%g,%g,%g,%g,%g,%g,%g\n", &id, &name, &values[0], &values[1],
                             &values[2], &values[3], &values[4], &values[5], &values[6])) {
        MCH = values[0], MHCH = values[1], MCG = values[2], MHCG = values[3];
        SSFS = values[4], SSFE = values[5], DHHZ = values[6];
    }
    tag = static_cast<int>(id);
    SetBH(name);
    if (pier::SeekElement(xml, "JGDS")) {
        int count = 0;
        xml->GetAttribute("%d", &count);
        jgdNum = count;
        pier::ReadElementList("JGD", count, JGD, [&](CPDQWJieGouDuan& seg) { seg.LoadElement(xml); });
    }
    if (pier::SeekElement(xml, "SSF")) {
        std::string text;
        xml->GetValue(text);
        std::vector<double> joints;
        DoubleAryFromCString(text, joints);
        // One value that is not finite rejects the whole list and keeps the old joints, since it
        // would spoil every length summed over them.
        bool finite = true;
        for (double j : joints) finite = finite && std::isfinite(j);
        if (finite)
            SSF = joints;
        else
            pier::NoteReadFault("元素SSF不是有限数值");
    }
    // Read into a copy so that a refused list leaves the present axes intact: 20 axes are
    // accepted, 21 are not.
    CPDQWZhouXian axes = ZZX;
    axes.LoadData(xml, "ZZX");
    if (axes.GetNum() > kMaxLongitudinalAxes)
        pier::NoteReadFault("元素ZZX的纵轴线超过" + std::to_string(kMaxLongitudinalAxes) + "根");
    else
        ZZX = axes;
    yzxNum = ZZX.GetNum();
    // Has to follow the reading of both segments and axes, and precede the derived values, which
    // are computed on the axes handed over here.
    SetJGDZZX();
    // The segments computed nothing while the default axes were theirs.
    for (auto& seg : JGD) seg->CalDerivedValues();
    return 1;
}
