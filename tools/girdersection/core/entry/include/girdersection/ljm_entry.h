#pragma once
// The entry of the beam section tool: code edition 2011 and the work path
// for the call, the member data with the prestress record it owns, the
// descriptor, the calculation with its prestress calculator, and the
// calculation shell over the input, figure and table pages. The shell's
// result; a failure to run is shown in a box and gives 0.

#include <memory>

#include <sectiondesign/liang_jm_data.h>
#include <sectiondesign/yyl_data.h>

// The member data of one run: it owns the prestress record its pointer
// holds.
class CLjmToolData : public CLiangJMData {
public:
    CLjmToolData();
    CLjmToolData(const CLjmToolData&) = delete;
    CLjmToolData& operator=(const CLjmToolData&) = delete;
    ~CLjmToolData() override;

private:
    std::unique_ptr<CBeamYYLData> m_prestress;
};

// "MLJM", "纯弯构件配筋", "ZadeZuz_LJM".
void DescribeLjm(CLiangJMData& data);

int RunLjmEntry(const char* workPath, const char* title);
