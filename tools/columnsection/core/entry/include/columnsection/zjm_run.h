#pragma once
// The column tool's calculation: it designs a working copy of the
// engineer's data with the tool's rules applied, so the pages only show and
// edit and the data is saved as it was given.

#include <memory>

#include <sectiondesign/zhujm_data.h>
#include <sectiondesign/zhujm_jisuan.h>

// The rules of the tool's run on `d` (the pages show the data as given and
// write none of these): both capacities are designed; a cast-in-place pile
// is round, sizes are whole millimetres and a ring's or a holed square's
// walls are kept (a round section has two stirrup legs); prestress only
// where the section allows it, with the design switch following it; the
// crack width only for a precast rectangle and a cast-in-place circle, and
// the quasi-permanent and characteristic forces signed as their design
// values (the prestress record of `d`, when it has one, takes the strength
// ratio at transfer as its base ratio); the forces the section type does not take (the rectangle
// and the square with a hole take N, M and the fifth value, the circle N,
// M and the fourth, every other shape N and M), the seismic factor of a
// column not checked for earthquake, the process factor of any member but
// a bored pile under compression and the full-section minimum switch are
// left out.
void ApplyZjmRunRules(CZhuJMData& d);

class CZjmToolCalc : public CZhuJMJiSuan {
public:
    // Takes a fresh working copy of the engineer's data (the data the tool
    // frame wired) with the run rules applied, then checks it. The
    // calculation, its result, figures and documents use the copy.
    int CheckData() override;

private:
    CZhuJMData* m_pGiven = nullptr;
    std::unique_ptr<CZhuJMData> m_work;
    std::unique_ptr<CColuYYLData> m_workRecord;
};
