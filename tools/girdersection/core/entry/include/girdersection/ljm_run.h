#pragma once
// The beam tool's calculation: it designs a working copy of the engineer's
// data with the tool's rules applied, so the pages only show and edit and
// the data is saved as it was given.

#include <memory>

#include <sectiondesign/liang_jm_data.h>
#include <sectiondesign/liang_jm_ji_suan.h>

// The rules of the tool's run on `d`: prestress only where the member
// allows it, with the design switch following it.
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
};
