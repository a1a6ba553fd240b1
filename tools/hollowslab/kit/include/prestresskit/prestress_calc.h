#pragma once
// The calculation of a prestressed member tool on the flexural member of
// JTS 151-2011: the section properties summed without each bar's own
// inertia, the first moment of the steel beyond a level only, the run
// (the tool's section formed from its geometry, then the preparation) and
// the check of a data file's values before it. The result of both tools
// is CPrestressToolResult, whose file holds only its tag line.

#include <tendoncalc/wanqu_jisuan_2011.h>
#include <tendoncalc/wanqu_result.h>

#include "prestresskit/prestress_tool_data.h"

class CPrestressToolJiSuan : public CWanQuJiSuan_2011 {
public:
    // The tool data's FirstInvalidField: 1, or 0 with the field refused
    // named to the engineer.
    int CheckData() override;
    // The tool's section formed, then Ini_Data. 1.
    int JiSuan() override;

    void Offset_Is(double a, double b, double& Sa, double& Sb) override;
    void Offset_Ip(double a, double b, double& Sa, double& Sb) override;
    void Offset_Ik(double a, double b, double& Sa, double& Sb) override;
    double Get_Axy(double x) override;

private:
    CPrestressToolData* ToolData() const;
};

class CPrestressToolResult : public CWanQuResult {
public:
    int bModified() override { return 0; }
    // The tag line "WanQu20" alone: 1, or 0 when it cannot be written.
    int SaveData(const std::string& path) override;
    // 1 when the file starts with the tag line, else 0.
    int LoadData(const std::string& path) override;
};
