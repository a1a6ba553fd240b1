#pragma once
// The entry of the column section tool: code edition 2011 and the work path
// for the call, the member data with the prestress record it owns, the
// descriptor, the calculation with its prestress calculator, and the
// calculation shell over the input, figure and table pages. The shell's
// result; a failure to run is shown in a box and gives 0.

#include <memory>

#include <sectiondesign/yyl_data.h>
#include <sectiondesign/zhujm_data.h>

// The member data of one run: it owns the prestress record its pointer
// holds.
class CZjmToolData : public CZhuJMData {
public:
    CZjmToolData();
    CZjmToolData(const CZjmToolData&) = delete;
    CZjmToolData& operator=(const CZjmToolData&) = delete;
    ~CZjmToolData() override;

private:
    std::unique_ptr<CColuYYLData> m_prestress;
};

// "MZJM", "压弯构件配筋", "ZadeZuz_ZJM".
void DescribeZjm(CZhuJMData& data);

int RunZjmEntry(const char* workPath, const char* title);
