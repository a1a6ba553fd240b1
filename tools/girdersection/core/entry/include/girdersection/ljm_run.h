#pragma once
// The beam tool's calculation: it designs a working copy of the engineer's
// data with the tool's rules applied, so the pages only show and edit and
// the data is saved as it was given.

#include <memory>

#include <sectiondesign/liang_jm_data.h>
#include <sectiondesign/liang_jm_ji_suan.h>

// The rules of the tool's run on `d` (the pages show the data as given and
// write none of these): the member kind's own settings (a slab's width, the
// torque and crack width a kind does not take, the unused options, the
// single design moment, a deep beam's load form); the kind's shape with its
// flanges fitted and its sizes in whole millimetres; prestress only where
// the member allows it, with the design switch following it; the torsion
// switch from the torque; the cover and the signs of the crack width and
// anticrack moments; tendons given by their diameter (the prestress record
// of `d`, when it has one, takes its part of these).
void ApplyLjmRunRules(CLiangJMData& d);

class CLjmToolCalc : public CLiangJMJiSuan {
public:
    // Takes a fresh working copy of the engineer's data (the data the tool
    // frame wired) with the run rules applied, then checks it. The
    // calculation, its result, figures and documents use the copy.
    int CheckData() override;

private:
    CLiangJMData* m_pGiven = nullptr;
    std::unique_ptr<CLiangJMData> m_work;
    std::unique_ptr<CBeamYYLData> m_workRecord;
};
