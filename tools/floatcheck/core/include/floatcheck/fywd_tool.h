#pragma once
// The floating-stability tool: one rectangular caisson and its floating
// parameters, turned into the parameters of the check and written as a
// calculation document with the check's verdict; the preview sketch of the
// caisson with the ballast water in its cells.

#include <string>

#include <calcframe/ji_suan_base.h>
#include <calcframe/js_result_base.h>
#include <gravitychecks/fuyou_param.h>
#include <gravitymodel/chenxiang_juxing.h>
#include <toolframe/tool_data.h>

class CBase_SGT;
class CRTF;

namespace floatcheck {

class CFuYouToolData : public CToolData {
public:
    // "1", the caisson's record, the parameters' record. 1, or 0 for a null
    // file.
    int WriteTo(calcframe::TextFile* f) const;
    // 1 for a whole file of version 1; 0 for a null file, a version line
    // missing, below 1 or newer, or a record cut short (read in place: the
    // path load puts the object back).
    int ReadFrom(calcframe::TextFile* f);

    // The caisson's side view with the ballast water of every cell, at the
    // origin with the scale (points in metres × scale).
    void DrawCaissonSketch(CBase_SGT& canvas, double x0, double y0, double scale);

    gravitymodel::CGRQWChenXiang_JuXing m_ChenXiang;
    CGRQWFuYouWenDingParam m_Param;

protected:
    int WriteData(calcframe::TextFile& file) override { return WriteTo(&file); }
    int ReadData(calcframe::TextFile& file) override { return ReadFrom(&file); }
};

// Fills the descriptor of a new stand-alone data object.
void DescribeFuYou(CFuYouToolData& data);

// The result: the file holds only the tag "ZTWDRes10", which the
// overall-stability tool's result file shares.
class CFuYouToolResult : public CJsResultBase {
public:
    static constexpr const char* kTag = "ZTWDRes10";

    int bModified() override { return 0; }
    int LoadData(const std::string& path) override;
    int SaveData(const std::string& path) override;
};

class CFuYouToolJiSuan : public CJiSuanBase {
public:
    CFuYouToolData& Data() const { return *static_cast<CFuYouToolData*>(m_pData); }

    // The caisson's width, length and height finite, within the tables'
    // range and above zero; else a message naming the field and 0.
    int CheckData() override;
    // The parameters from the caisson. 1.
    int JiSuan() override;
    int JiSuan_AfterModify() override { return 1; }
    int CreateJt(int, CBase_SGT*, CChang* = nullptr) override { return 1; }
    // Report 0: the calculation document with the check. 1.
    int CreateJss(int tab, CRTF* writer) override;
    int SetDefPeiJin() override { return 1; }
    int DrawSGT(DXF*, int, int) override { return 1; }
    int ChengZaiLi_JiSuan() override { return 1; }
    int ChengZaiLi_YanSuan() override { return 1; }

    // The irregular-caisson section numbered `section`, its tables from the
    // CaissonDialogs library: 1 when written; 0 (nothing written) without
    // the library or without corbels, chambers and individual partition
    // thicknesses.
    int WriteIrregularSection(CRTF& writer, int section);
};

// The caisson's unit weight: that of its material above water (kN/m³).
double CaissonUnitWeight(const gravitymodel::CGRQWChenXiang_JuXing& caisson);

}  // namespace floatcheck

namespace floatcheck {

// The cell count the parameters can take: `cells` within their ten ballast
// heights; a larger count is reported to the message sink.
int BoundedCellCount(int cells);

}  // namespace floatcheck
