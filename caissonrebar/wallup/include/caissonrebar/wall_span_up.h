#pragma once
// One span of a horizontal wall strip above 1.5L: the strip solves all its
// spans as one continuous beam (CYqLxl, spans numbered from 1); each span
// reads back its moment diagram, end and mid-span moments and end shears,
// designs its steel, checks its cracks and draws its diagram.
//
// Result slots: 0 the ultimate limit state (design values), 1 standard
// values (a transient combination), 2 frequent values (not filled here), 3
// quasi-permanent values (the other kinds). limitState 0 is the ultimate
// state, 1 the serviceability state.

#include <vector>

#include <calcframe/text_file.h>
#include <elemsolver/yq_lxl.h>

#include "caissonrebar/rc_span.h"
#include "caissonrebar_export.h"

class CBase_SGT;

class CAISSONREBAR_EXPORT CGRQWRCCaissonWallSpanUp : public CMTRCSpan {
public:
    // Points of a moment diagram.
    static constexpr int kDiagramPoints = 31;
    // The beam's moments and shears (N·m, N under loads in N/m) to this
    // subsystem's kN·m and kN: supports hogging negative, face 1 in tension
    // under a positive moment.
    static constexpr double kBeamToKN = -0.001;

    // 0 for a null file. Load: 1 also for a version of 0 or below (nothing
    // more read); 0 for a block that does not read whole or a diagram
    // longer than the bytes left can hold (the span unchanged).
    int SaveData(calcframe::TextFile* f) const override;
    int LoadData(calcframe::TextFile* f) override;

    // The span's line loads by result slot from its combination.
    void CalLoad();
    // The moment diagram of a limit state from the solved beam (the
    // abscissae only on the first call); 0 without a beam.
    int GetSpanM(int limitState, CYqLxl* beam, int spanIndex);
    // The end and mid-span moments (and for the ultimate state the end
    // shears) into res; 0 without a beam.
    int GetMV(int limitState, CYqLxl* beam, int spanIndex, CMTRCSpanRes& res);
    // Left-end, governing mid-span and right-end moment of a diagram, and
    // the governing point's index; nothing for 3 points or fewer.
    void GetMaxM(int limitState, double M[3], int* index) const;

    int CalAs(CLiangJMData& data, const double covers[2][2], const caissonrebar::ISectionDriver* driver = nullptr);
    int CalAs(CZhuJMData& data, const double covers[2][2], const caissonrebar::ISectionDriver* driver = nullptr);
    int CalCrack(CLiangJMData& data, const double covers[2][2], double allowedWidth,
                 const caissonrebar::ISectionDriver* driver = nullptr);
    int CalCrack(CZhuJMData& data, const double covers[2][2], double allowedWidth,
                 const caissonrebar::ISectionDriver* driver = nullptr);

    // The diagram of a slot along the base line from (x0, y0), unit drawing
    // units a metre, Mmax drawn height × unit high; labelEnds 0 the first
    // end, 1 the last, 2 both (the governing point always).
    void DrawM(CBase_SGT* canvas, int slot, float Mmax, float height, int labelEnds, float x0, float y0,
               float unit) const;

    // The result slot of a limit state for this span's combination.
    int Slot(int limitState) const;

    double m_dSpare = 0.0;         // filed and copied only
    double m_dLoad[4] = {0, 0, 0, 0};  // kN/m by result slot
    std::vector<double> m_vX;      // abscissae of the diagram points, m
    std::vector<double> m_vM[4];   // moments by result slot, kN·m
};
