#pragma once
// The root of every caisson member (the slab and the walls): its settings,
// the beam and column section data it prepares for the section design of
// its 1000 mm strips, the operations the slab and walls share, and the
// root's block of the data file.
//
// Covers are [row][face] in mm (row 0 mid-span, row 1 supports). Bar
// counts are per metre by row and face: rows 0 and 2 the first direction,
// rows 1 and 3 the second.

#include <memory>
#include <vector>

#include <calcframe/text_file.h>
#include <gravitymodel/chenxiang_juxing.h>
#include <sectiondesign/liang_jm_data.h>
#include <sectiondesign/yyl_data.h>
#include <sectiondesign/zhujm_data.h>

#include "caissonrebar/rc_records.h"
#include "caissonrebar/rc_span.h"
#include "caissonrebar/section_driver.h"
#include "caissonrebar/span_final.h"
#include "caissonrebar_export.h"

// A caisson reinforced-concrete member.
class CAISSONREBAR_EXPORT CGRQWRCGouJian : public CMTRCGouJian {};

class CAISSONREBAR_EXPORT CGRQWRCChenXiangGJ : public CGRQWRCGouJian {
public:
    // Version of the root block written.
    static constexpr int kBlockVersion = 2;

    CGRQWRCChenXiangGJ();
    // Settings copied; the copy gets section data and prestress records of
    // its own with the same contents.
    CGRQWRCChenXiangGJ(const CGRQWRCChenXiangGJ& other);
    CGRQWRCChenXiangGJ& operator=(const CGRQWRCChenXiangGJ& other);
    ~CGRQWRCChenXiangGJ() override;

    virtual void SelectRein() = 0;
    virtual int CalCrack(double allowedWidth, const double* ateGiven) = 0;
    // Prepares beam section data for a 1000 mm wide rectangular strip.
    virtual void InitSecData(int concreteGrade, CLiangJMData& data) const;
    virtual int IsCombEmpty() const = 0;
    // The root block: 0 for a null file, else 1 (a version of 0 or below
    // reads nothing more). A block that does not read whole leaves the
    // member as it was and gives 0.
    virtual int SaveData(calcframe::TextFile* f);
    virtual int LoadData(calcframe::TextFile* f);
    // The members' reinforcement-result files; a member without one keeps
    // these, which write and read nothing.
    virtual int SaveSteelResData(const char* path);
    virtual int SaveSteelResData(calcframe::TextFile* f);
    virtual int LoadSteelResData(const char* path);
    virtual int LoadSteelResData(calcframe::TextFile* f);

    // The section design the spans use; null: SectionDesign's drivers.
    void SetSectionDriver(const caissonrebar::ISectionDriver* driver) { m_pSectionDriver = driver; }
    const caissonrebar::ISectionDriver* SectionDriver() const { return m_pSectionDriver; }
    CLiangJMData& BeamData() { return *m_pBeamData; }
    const CLiangJMData& BeamData() const { return *m_pBeamData; }
    CZhuJMData& ColumnData() { return *m_pColumnData; }
    const CZhuJMData& ColumnData() const { return *m_pColumnData; }

    // Moments M[direction][edge or mid-span] (kN·m/m) and edge shears
    // V[direction][end] (kN/m) of a panel of span lx and height ly under a
    // load q[0] at its top and q[1] at its bottom edge. supportCase 0: four
    // fixed edges; otherwise the top edge hinged. Single precision tables;
    // the edge-shear routine's result (1).
    static int CalSlabMV(int supportCase, double lx, double ly, double nu, const double q[2], double M[2][3],
                         double V[2][2]);
    // The first diameter of the grade's list whose n bars exceed As (mm²),
    // else the last one; -1 for a grade without a list.
    static int SelectDia(int steelGrade, double As, int barsPerMetre);
    // ρte = As / Ate within [0.01, 0.1], Ate = (given or 2·cover) × 1000
    // (mm²/m) into *ateOut. An Ate of 0 or below gives 0.01.
    static double GetRoulte(double cover, double As, double* ateGiven, double* ateOut);
    // The worst crack records of a span result kept in its final record.
    static void GetSpanWmax(int group, int comb, int row, const double covers[2][2], double* ateGiven,
                            CMTRCSpanRes& res, CMTRCSpanFinal& final, int signFlag);
    // The governing reinforcement of a run of spans per face: mode 1
    // mid-span, 2 the supports, 3 the support between the first two spans
    // (a run of fewer than two gives the empty record, pointers untouched).
    static CMTReinResBase GetReinMax(int mode, const std::vector<CMTRCSpanFinal>& spans, int* spanIndex,
                                     int* position);

    gravitymodel::MT_CX_JIEGOU m_nJieGou = gravitymodel::CX_QianBi;  // member kind
    int m_nSpare = 1;                                                // filed and copied only
    double m_dCover1[2][2] = {{35, 35}, {35, 35}};  // first direction
    double m_dCover2[2][2] = {{35, 35}, {35, 35}};  // second direction
    int m_nBarNum[4][2] = {{4, 4}, {4, 4}, {4, 4}, {4, 4}};
    double m_dFaceSetting[2] = {20, 20};
    double m_dSecFactor[2] = {1.0, 1.0};
    int m_nCombGroups = 1;

private:
    void TakeSectionData(const CGRQWRCChenXiangGJ& other);

    std::unique_ptr<CBeamYYLData> m_pBeamYYL;
    std::unique_ptr<CLiangJMData> m_pBeamData;
    std::unique_ptr<CColuYYLData> m_pColumnYYL;
    std::unique_ptr<CZhuJMData> m_pColumnData;
    const caissonrebar::ISectionDriver* m_pSectionDriver = nullptr;
};
