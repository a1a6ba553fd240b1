// The cross-section: defaults, section file, materials and the queries of
// the structure's back face and the wave-force levels.

#include "gravitymodel/duanmian.h"

#include <algorithm>
#include <cmath>

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>
#include <quaytables/polyline_query.h>

#include "gravitymodel/record_lines.h"

namespace gravitymodel {

namespace {

// Cap given to ReadRecordLine for the section header line alone; the records after it are read by
// their own Load_Data methods.
constexpr int kHeaderCap = 300;

// Rebuilds the line from nothing: SegCount goes to 0 before AddSection appends, so segments from
// an earlier setup do not survive. Each pair is a step from the previous vertex, not a coordinate.
void SetLine(CMTGeoTerrain& line, double x0, double y0, std::initializer_list<std::pair<double, double>> segments,
             int style, int labels, int forward) {
    line.X0 = x0;
    line.Y0 = y0;
    line.SegCount = 0;
    for (auto [dx, dy] : segments) line.AddSection(dx, dy);
    line.GroundStyle = style;
    line.SlopeLabels = labels;
    line.Forward = forward;
}

// The section record's version: the only one written and read.
constexpr int kSectionVersion = 1;

// Number, name and unit weights of a material into a member's.
void CopyMaterial(CMTMaterial& to, const CMTMaterial& from) {
    // Works through the common material type, so a soil's FaiAbove, FaiBelow, CAbove and CBelow
    // are not carried over; SetMaterialTL copies those itself.
    to.Flag = from.Flag;
    to.SetName(from.Name);
    to.GamaAbove = from.GamaAbove;
    to.GamaBelow = from.GamaBelow;
    to.GamaSat = from.GamaSat;
}

}  // namespace

// The steps add up from the start point: the ground line ends at x = -2.5 + 1 + 16.5 + 4 + 25 = 44
// and y = 0 - 1 + 0 + 4 + 8.3 = 11.3.
CGRQWDuanMianBase::CGRQWDuanMianBase() {
    SetLine(GroundLine, -2.5, 0, {{1, -1}, {16.5, 0}, {4, 4}, {25, 8.3}}, 1, 1, 1);
    // The run is stored as a positive number although this line goes towards smaller x: the node
    // code walks it with direction -1, so (1, 1) ends at (-1, 1).
    SetLine(FrontExcavation, 0, 0, {{1, 1}}, 0, 1, 0);
    SetLine(BackExcavation, 0, 0, {{4, 4}, {25, 8.35}}, 0, 1, 1);
}

// The order of these calls is the file format. Load_Data reads the same sequence, so a record
// added or moved here has to change there too.
int CGRQWDuanMianBase::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%d\n", kSectionVersion, BackFaceOption);
    GroundLine.Save_Data(f);
    FrontExcavation.Save_Data(f);
    BackExcavation.Save_Data(f);
    XiongQiang.Save_Data(f);
    JiChuang.Save_Data(f);
    DiCeng.SaveData(f);
    HeZai.Save_Data(f);
    return 1;
}

// Nothing is changed until the header has been accepted. A failure after that returns 0 but leaves
// the records already read in place, so the section may then be a mix of old and new data.
int CGRQWDuanMianBase::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    // option starts from the current value because a header holding just the version is accepted
    // (one converted field is enough); BackFaceOption then stays as it was.
    int version = 0, option = BackFaceOption;
    if (!ReadRecordLine(f, kHeaderCap, line) || calcframe::vsscanf(line, "%d,%d", &version, &option) < 1 ||
        version <= 0 || version > kSectionVersion)
        return 0;
    BackFaceOption = option;
    // Every record is there, or the file is cut short.
    auto present = [f] { return f->BytesLeft() > 0; };
    // The || chain fixes the reading order and stops at the first failure. The present() test
    // before each record keeps its reader from being called with no bytes left.
    if (!present() || !GroundLine.Load_Data(f) || !present() || !FrontExcavation.Load_Data(f) || !present() ||
        !BackExcavation.Load_Data(f) || !present() || !XiongQiang.Load_Data(f) || !present() ||
        !JiChuang.Load_Data(f) || !present() || !DiCeng.LoadData(f) || !present() || !HeZai.Load_Data(f))
        return 0;
    return 1;
}

// Close is called explicitly because its result is the return value; leaving it to the pointer's
// destruction would lose that result.
int CGRQWDuanMianBase::SaveData(const std::filesystem::path& path) const {
    auto f = calcframe::TextFile::Open(path.string(), "wt");
    if (!f) return 0;
    Save_Data(f.get());
    return f->Close() ? 1 : 0;
}

int CGRQWDuanMianBase::LoadData(const std::filesystem::path& path) {
    auto f = calcframe::TextFile::Open(path.string(), "rt");
    if (!f) return 0;
    Load_Data(f.get());
    return 1;
}

// Part 0 is XiongQiang and part 2 the main structure, when there is one. Part 1 gives -1 here and
// is answered by the caisson section's override.
int CGRQWDuanMianBase::GetMatIndexGJ(int part) {
    if (part == 0) return XiongQiang.MaterialIndex;
    if (part == 2 && GetMainGouJianPtr()) return GetMainGouJianPtr()->MaterialIndex;
    return -1;
}

// Index and material values are set together so that they stay in step. The member holds its own
// copy, so a later edit of the source material has no effect on it until this is called again. A
// null material or a part without a member changes nothing.
void CGRQWDuanMianBase::SetMaterialGJ(int part, int index, const CMTMaterial_GJ* material) {
    CMTGouJianBase* member = nullptr;
    if (part == 0) member = &XiongQiang;
    if (part == 2) member = GetMainGouJianPtr();
    if (!member || !material) return;
    member->MaterialIndex = index;
    CopyMaterial(member->Material, *material);
}

// Kind 0 selects one of the two JiChuang materials, kind 1 a soil layer by its position in
// SoilDomain.Layers; any other kind or an index out of range gives -1.
int CGRQWDuanMianBase::GetMatIndexTL(int kind, int i) {
    if (kind == 0 && i >= 0 && i < 2) return JiChuang.MaterialIndex[static_cast<std::size_t>(i)];
    if (kind == 1 && i >= 0 && i < static_cast<int>(DiCeng.SoilDomain.Layers.size()))
        return DiCeng.SoilDomain.Layers[static_cast<std::size_t>(i)].DomainFlag;
    return -1;
}

// Uses the same kinds and ranges as GetMatIndexTL; a request outside them, or a null material, is
// ignored.
void CGRQWDuanMianBase::SetMaterialTL(int kind, int i, int index, const CMTMaterial_TL* material) {
    if (!material) return;
    if (kind == 0 && i >= 0 && i < 2) {
        const auto k = static_cast<std::size_t>(i);
        JiChuang.MaterialIndex[k] = index;
        CMTMaterial_TL& to = JiChuang.Material[k];
        CopyMaterial(to, *material);
        // CopyMaterial stops at the unit weights, so the remaining soil values follow here one by
        // one.
        to.FaiAbove = material->FaiAbove;
        to.FaiBelow = material->FaiBelow;
        to.CAbove = material->CAbove;
        to.CBelow = material->CBelow;
    } else if (kind == 1 && i >= 0 && i < static_cast<int>(DiCeng.SoilDomain.Layers.size())) {
        CDomainTuCeng& region = DiCeng.SoilDomain.Layers[static_cast<std::size_t>(i)];
        region.DomainFlag = index;  // the region's one stored integer holds its material
        region.UpdateMat(*material);
    }
}

// Takes an absolute level and tries the wall's back first, whose points are stored from the wall
// top; if that finds no x, the structure below is asked with the height from the wall's bottom.
// With top 5 and bottom 2, y = 4 is looked up at -1 on the wall, while y = 1 falls through and is
// passed on as -1 from the bottom.
double CGRQWDuanMianBase::Get_QiangBeiX_FromZ_All(double y, int side) {
    CDPtArray back;
    XiongQiang.GetQiangBeiJieDian(back);
    double x = 0;
    const std::vector<CDPoint> points(back.begin(), back.end());
    if (Get_XFormY(points, y - XiongQiang.GetTopBG(), side, x)) return x;
    return Get_QiangBeiX_FromZ(y - XiongQiang.BottomY, side);
}

// ---- caisson section ----

CGRQWDuanMian_ChenXiang::CGRQWDuanMian_ChenXiang(const CGRQWDuanMian_ChenXiang& o)
    : CGRQWDuanMianBase(o),
      ChenXiang(o.ChenXiang ? std::make_unique<CGRQWChenXiang_JuXing>(*o.ChenXiang) : nullptr),
      GaiBan(o.GaiBan) {}

// The section owns its caisson, so assignment makes a new copy and the two sections never share
// one. A source without a caisson leaves this section without one as well.
CGRQWDuanMian_ChenXiang& CGRQWDuanMian_ChenXiang::operator=(const CGRQWDuanMian_ChenXiang& o) {
    if (this == &o) return *this;
    CGRQWDuanMianBase::operator=(o);
    ChenXiang = o.ChenXiang ? std::make_unique<CGRQWChenXiang_JuXing>(*o.ChenXiang) : nullptr;
    GaiBan = o.GaiBan;
    return *this;
}

// Replaces the present caisson, so pointers and references to the old one do not survive the call.
// A type other than CX_JuXing leaves the section with no caisson, and the result is 1 either way.
int CGRQWDuanMian_ChenXiang::CreateZTJieGou(CHENXIANG_TYPE type) {
    ChenXiang = type == CX_JuXing ? std::make_unique<CGRQWChenXiang_JuXing>() : nullptr;
    return 1;
}

void CGRQWDuanMian_ChenXiang::Draw_Dim(CPenSGT* pen, double* cut, CGRQWCXOpenBase* shape, double x, double y,
                                       double s) {
    if (ChenXiang) ChenXiang->Draw_Dim(pen, cut, shape, x, y, s);
}

void CGRQWDuanMian_ChenXiang::Draw_Opens(CBase_SGT* canvas, double* cut, CGRQWCXOpenBase* shape, double x, double y,
                                         double s) {
    if (ChenXiang) ChenXiang->Draw_Opens(canvas, cut, shape, x, y, s);
}

// The caisson is checked before anything is written, so a section without one adds no lines to the
// file. The slab goes before the caisson, as Load_Data expects.
int CGRQWDuanMian_ChenXiang::Save_Data(calcframe::TextFile* f) const {
    if (!f || !ChenXiang) return 0;
    CGRQWDuanMianBase::Save_Data(f);
    GaiBan.Save_Data(f);
    ChenXiang->Save_Data(f);
    return 1;
}

// The caisson must exist before loading, for instance through CreateZTJieGou: nothing here creates
// it, and without it no line is read.
int CGRQWDuanMian_ChenXiang::Load_Data(calcframe::TextFile* f) {
    if (!f || !ChenXiang) return 0;
    // A base header that fails leaves the lines after it unread: the slab
    // and the caisson are not read from lines that are not theirs.
    if (!CGRQWDuanMianBase::Load_Data(f) || f->BytesLeft() == 0 || !GaiBan.Load_Data(f) || f->BytesLeft() == 0 ||
        !ChenXiang->Load_Data(f))
        return 0;
    return 1;
}

int CGRQWDuanMian_ChenXiang::GetMatIndexGJ(int part) {
    return part == 1 ? GaiBan.MaterialIndex : CGRQWDuanMianBase::GetMatIndexGJ(part);
}

// Part 1, the slab, is handled here because the base knows no such part; the others go to the
// base.
void CGRQWDuanMian_ChenXiang::SetMaterialGJ(int part, int index, const CMTMaterial_GJ* material) {
    if (part != 1) return CGRQWDuanMianBase::SetMaterialGJ(part, index, material);
    if (!material) return;
    GaiBan.MaterialIndex = index;
    CopyMaterial(GaiBan.Material, *material);
}

// Relies on the caisson's corner points being up to date. With corner x values of 10 and 11 and a
// slab from 8 with width 5, a level above the caisson top gives 13, and one at or below it gives
// 11.
double CGRQWDuanMian_ChenXiang::GetTYLX(double y) const {
    if (!ChenXiang) return 0;
    const CGRQWChenXiang_JuXing& c = *ChenXiang;
    double x = std::max(c.Corners[1].x, c.Corners[3].x);
    // Option 1 replaces the corner value instead of being compared with it, so the result can also
    // become smaller; the slab test below still applies.
    if (BackFaceOption == 1) x = c.Get_RBX_NoBack();
    // The corner points are stored from the structure's top.
    if (GaiBan.IsHave() && y > c.Corners[0].y + c.GetTopBG()) x = std::max(x, GaiBan.FrontX + GaiBan.Width);
    return x;
}

// Appends to the caller's list without clearing it, and the returned count includes the entries
// that were already there.
int CGRQWDuanMian_ChenXiang::GetBoLangLiExtPos(std::vector<double>& levels) {
    if (!ChenXiang) return static_cast<int>(levels.size());
    levels.push_back(ChenXiang->GetTopBG());
    // The second level lies 1.5 times m_ZQB above the top of m_tDB: with BottomY = -10, m_tDB =
    // 0.5 and m_ZQB = 4 it is -10 + 0.5 + 6 = -3.5.
    if (ChenXiang->GetChenXiangType() == CX_JuXing)
        levels.push_back(ChenXiang->BottomY + ChenXiang->m_tDB + 1.5 * ChenXiang->m_ZQB);
    return static_cast<int>(levels.size());
}

}  // namespace gravitymodel
