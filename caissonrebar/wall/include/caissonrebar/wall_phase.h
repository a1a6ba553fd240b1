#pragma once
// One wall in one phase (the service period or a construction phase),
// divided at 1.5L: horizontal strips above the line, each a continuous
// beam over the wall's supports, and the panels below it between the
// supports. The phase writes its force, reinforcement and crack tables,
// draws its diagrams and writes its block.

#include <string>
#include <vector>

#include <calcframe/text_file.h>
#include <gravitymodel/chenxiang_juxing.h>
#include <quaytables/rtf_table.h>

#include "caissonrebar/wall_bars.h"
#include "caissonrebar_export.h"

class CBase_SGT;
class CRTF;

class CAISSONREBAR_EXPORT CGRQWRCCaissonWallPhase {
public:
    virtual ~CGRQWRCCaissonWallPhase() = default;

    // The title of a phase index: "使用期" for the service period (-1, and
    // any index outside the construction phases), else the name of the
    // construction phase.
    static std::string PhaseName(int phase);

    // The force and reinforcement tables of every strip and of the lower
    // part under the title prefix + phase name. single: only the first span
    // or panel of each part, without span numbers.
    void Out_JSS__NeiLi_And_ReinTable(CRTF* rtf, const std::string& prefix, gravitymodel::MT_CX_JIEGOU kind,
                                      int single) const;
    // The detailed crack tables of every strip and of the lower part.
    void Out_JSS_Detail_CrackTable(CRTF* rtf, gravitymodel::MT_CX_JIEGOU kind, int single) const;
    // Load, moment, shear (and for kinds 4 and 5 axial-force) diagrams of
    // both limit states from (x, y), unit drawing units a metre. single:
    // only the first panel below 1.5L.
    void DrawLoadMV(CBase_SGT* canvas, gravitymodel::MT_CX_JIEGOU kind, int single, float x, float y,
                    float unit) const;

    // The combination kind that heads the action tables and chooses the
    // limit states of the diagrams: the first panel's; with no panels the
    // first strip's first span's; else persistent (0).
    int CombKind() const;

    // 0 only for a null file. Load: a version of 0 or below ends the block
    // (1); a strip count the bytes left cannot hold refuses the block (0,
    // the phase unchanged); a negative count is taken as 0.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    int phase = -1;  // -1 the service period, 0..4 a construction phase
    std::vector<CGRQWRCCaissonWallBarUp> strips;
    CGRQWRCCaissonWallBarDown lower;

private:
    // part: a strip index, or -1 for the lower part. The heads write the
    // heading rows (bold) and hand back the table for the rows.
    CRTFTable Out_JSS_LoadTableHead(CRTF* rtf, int part, int rowParam, bool label) const;
    CRTFTable Out_JSS_LoadTableSJHead(CRTF* rtf, int part, int rowParam, bool label) const;
    CRTFTable Out_JSS_MTableHead(CRTF* rtf, int part, int rowParam, bool label) const;
    CRTFTable Out_JSS_VTableHead(CRTF* rtf, int part, int rowParam, bool label) const;
    CRTFTable Out_JSS_PJTableHead(CRTF* rtf, int part, int rowParam, bool label) const;
    CRTFTable Out_JSS_NTableHead(CRTF* rtf, int part, int rowParam, bool label) const;
    CRTFTable Out_JSS_Detail_CrackTableHead(CRTF* rtf, int part, int rowParam, bool label,
                                            gravitymodel::MT_CX_JIEGOU kind) const;

    void Out_JSS_LoadTable(CRTF* rtf, int part, int rowParam, int single, int axialRecord) const;
    void Out_JSS_LoadTableSJ(CRTF* rtf, int part, int rowParam, int single) const;
    void Out_JSS_MTable(CRTF* rtf, int part, int rowParam, int single) const;
    void Out_JSS_VTable(CRTF* rtf, int part, int rowParam, int single) const;
    void Out_JSS_PJTable(CRTF* rtf, int part, int rowParam, int single, int withAxial) const;
    void Out_JSS_NTable(CRTF* rtf, int part, int rowParam, int single) const;

    // The spans (part ≥ 0) or panels (-1) a table prints.
    int PrintedCount(int part, int single) const;
    const CMTRCSpan& PartSpan(int part, int i) const;
};
