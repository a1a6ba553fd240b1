#pragma once
// The result, figure, report and prompt files of the last finished
// calculation (CJsDataBase::GetOutputFileNames), taken out of the work
// folder while a new calculation runs. A run the engineer cancels puts them
// back byte for byte; a run that ends any other way lets them go, as the
// files of an earlier run that this run replaced.

#include <string>
#include <utility>
#include <vector>

class CJsDataBase;

namespace dialogshell {

class EarlierOutputs {
public:
    // Reads and removes the tool's outputs from `folder` (regular files
    // only; the result file and its companions only `withResult`).
    // 0 when one of them could not be read: that file and the ones after it
    // are left in place.
    int Hold(CJsDataBase& data, const std::string& folder, bool withResult = true);
    // Writes every held file back whole; 0 when one could not be written.
    int Restore();
    void Release() { m_files.clear(); }

private:
    std::vector<std::pair<std::string, std::string>> m_files;  // path, bytes
};

}  // namespace dialogshell
