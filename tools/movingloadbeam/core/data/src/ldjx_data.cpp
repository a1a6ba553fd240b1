// The beam data object: construction, defaults, descriptor, tabs, drawing
// settings and the model files that go with the result file.

#include "movingloadbeam/ldjx_data.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include <winport/paths.h>
#include <winport/text_file.h>

namespace {

// Sets up the beam data object and looks after what goes with it: default input, the descriptor
// texts, the figure and report tabs, sizes for the drawing, and the model files stored beside the
// result file. The constructor resets the spans and then calls SetDefault, which derives the
// drawing sizes from the span lengths. GetOutputFileNames and CopyModelFiles both extend the base
// class version and build the model file names in the same way, so listing and copying agree.
bool IsPlainFile(const std::string& path) {
    std::error_code error;
    // The status is that of a link itself, not of its target, so a symbolic link does not count as
    // a plain file. A missing path or an error gives false without throwing.
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error));
}

// The result file's companions: the solved model and the model's text file.
std::string ModelFileName(const std::string& resultFile, const char* extension) { return resultFile + extension; }
constexpr const char* kModelExtensions[] = {".h2d", ".fem"};

// A stem that names a file of the folder itself (the base's rule).
bool StemNamesPlainFile(const std::string& stem) {
    // Refuses an empty stem, either kind of slash and two dots in a row, so beam1 passes while
    // x/beam and a..b do not.
    return !stem.empty() && stem.find_first_of("/\\") == std::string::npos && stem.find("..") == std::string::npos;
}

}  // namespace

CLdjxData::CLdjxData() {
    m_strCaption = "流动机械最不利位置";
    m_strFullName = "流动机械最不利位置计算";
    m_strModifyName = "流动机械最不利位置配筋修改";
    const int flags[10] = {1, 0, 0, 0, 0, 0, 1, 1, 1, 0};
    std::copy(std::begin(flags), std::end(flags), m_nFlag);
    m_dReal[0] = 40.0;
    m_dReal[1] = 20.0;
    m_strSectLabel = "剖面起始号";
    m_strSectValue = "1";
    m_nSect[0] = m_nSect[1] = 1;
    // Every slot is reset, also those past the span count, and before SetDefault, which averages
    // span lengths through ResetDrawSet.
    for (CLdjxKua& kua : m_kua) kua.SetDefault();
    SetDefault();
}

// Replaces the caption and full name the constructor gave; the modify name and the other flags
// stay as they were.
void FillLdjxDescriptor(CLdjxData& data) {
    data.m_nFlag[0] = 1;
    data.m_strCode = "MLDJX";
    data.m_strFullName = "流动机械最不利位置确定";
    data.m_strCaption = "流动机械最不利位置确定";
    data.m_strFileStem = "ZadeZuz_LDJX";
    data.m_nFlag[2] = 0;
}

// Sets the count to two spans but assigns no span fields itself, so spans already entered are not
// reset by these assignments.
void CLdjxData::SetDefault() {
    m_nKua = 2;
    m_nLeftEnd = m_nRightEnd = 1;
    m_nCurKua = 1;
    m_fDeadAll = m_fLiveAll = 0.0f;
    m_fGammaG = 1.2f;
    m_fGammaQ = 1.4f;
    m_bSelfWeight = 1;
    m_fUnitWeight = 25.0f;
    m_bLiveArrange = 1;
    m_nBeamType = 0;
    m_nKangZhen = 2;
    m_bSeismic = 0;
    m_nConcrete = 30;
    m_nBarGrade = 3;
    m_nStirrupGrade = 1;
    m_nCoverTop = m_nCoverBottom = 25;
    m_fPsiQ = 0.5f;
    m_fRedistribution = 100.0f;
    m_fAdjust = 1.0f;
    m_fMergeRate = 30.0f;
    m_nReinforceMode = 0;
    m_nReserved[0] = 7;
    m_nReserved[1] = 35;
    m_nReserved[2] = 120;
    m_bDrawing = 1;
    // Has to follow the span count, which decides how many lengths are averaged.
    ResetDrawSet(m_drawSketch);
    CalcPositions();
    Prepare();
    // Set after Prepare, so the modulus is 30000 whatever that call leaves.
    m_fE = 30000.0f;
}

void CLdjxData::ClearTabs() {
    // The counts bound these loops, so the titles are cleared before the counts go to 0.
    for (int i = 0; i < m_nNumJt; ++i) m_strJtTitle[static_cast<std::size_t>(i)].clear();
    for (int i = 0; i < m_nNumJss; ++i) m_strJssTitle[static_cast<std::size_t>(i)].clear();
    m_nNumJt = m_nNumJss = 0;
    m_nJtId.clear();
    m_nJssId.clear();
}

int CLdjxData::AddFigureTab(int id, const std::string& title) {
    // The id is stored only when the title was taken, which keeps ids and titles at the same
    // index.
    if (!AddJtTitle(title)) return 0;
    m_nJtId.push_back(id);
    return 1;
}

int CLdjxData::AddReportTab(int id, const std::string& title) {
    if (!AddJssTitle(title)) return 0;
    m_nJssId.push_back(id);
    return 1;
}

void CLdjxData::SetTabs() {
    // Clearing first lets this be called again without doubling the tabs.
    ClearTabs();
    AddFigureTab(1, "计算简图");
    AddFigureTab(2, "内力简图");
    AddFigureTab(3, "内力与荷载位置查询");
    AddReportTab(1, "计算书");
}

// Turns the drawing switches on and scales the sizes to the beam; colours, styles and the settings
// per tab are left alone.
void CLdjxData::ResetDrawSet(CLdjxDrawSet& record) const {
    record.m_bBeam = record.m_bSupport = record.m_bSketch = 1;
    record.m_bLabel = record.m_bDead = record.m_bLive = record.m_bDim = 1;
    record.m_fScale = 1000.0f;
    double sum = 0.0;
    const int n = std::clamp(m_nKua, 0, kLdjxMaxSpans);
    for (int i = 0; i < n; ++i) sum += m_kua[static_cast<std::size_t>(i)].m_fL;
    // Spans of 6 and 10 have a mean of 8, giving a text height of 0.2, a load height of 0.4 and a
    // title size of 0.5. With no spans the mean is set to 0 instead of dividing by zero, and the
    // sizes become 0.
    const float mean = n > 0 ? static_cast<float>(sum / n) : 0.0f;
    const float t = 0.025f * mean;
    record.m_fTextHeight = t;
    record.m_fLoadHeight = 2.0f * t;
    record.m_fTitleSize = 2.5f * t;
    record.m_fOffsetX = record.m_fOffsetY = 0.0f;
}

std::vector<std::string> CLdjxData::GetOutputFileNames(bool withResult) {
    std::vector<std::string> names = CToolData::GetOutputFileNames(withResult);
    if (withResult)
        for (const char* extension : kModelExtensions) names.push_back(ModelFileName(GetResFileName(), extension));
    return names;
}

int CLdjxData::CopyModelFiles(const std::string& fromFolder, const std::string& toFolder) {
    int result = CToolData::CopyModelFiles(fromFolder, toFolder);
    // The base copy has already run by now; a refused stem only stops the model files and makes
    // the result 0.
    if (!StemNamesPlainFile(m_strFileStem)) return 0;
    for (const char* extension : kModelExtensions) {
        const std::string name = ModelFileName(GetResFileName(), extension);
        const std::string from = winport::JoinPath(fromFolder, name);
        // A model file that is not there is no failure and leaves the result as it is.
        if (!IsPlainFile(from)) continue;
        std::string bytes;
        // One failed copy makes the result 0, but the next extension is still tried.
        if (!winport::ReadFileBytes(from, bytes) || !winport::WriteFileAtomic(winport::JoinPath(toFolder, name), bytes))
            result = 0;
    }
    return result;
}
