// The irregular slab's result object and its files.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/text_file.h>
#include <calcframe/typed_format.h>
#include <elemsolver/fem_data_easy2d.h>
#include <elemsolver/fem_easy_h2d.h>
#include <winport/text_file.h>

#include "irregularslab/yxb_data.h"
#include "irregularslab/yxb_result.h"

namespace {

// Stores the slab result as a tagged text file of records with three companions for the driver,
// its model and the contour, and reads them back. Saving builds all four contents in memory before
// the first file is replaced. Loading fills a scratch result and swaps its contents in only when
// everything was read. The largest displacement is not stored, so both a run and a load derive it
// from the contour nodes through FindMaxima.
constexpr int kResultLineBytes = 290;
// Every record takes at least this many bytes (two per line).
constexpr std::size_t kEdgeRecordMinBytes = 26;
// Eleven lines of at least two bytes: the region number, then for each of two directions a point
// line and two case records of two lines.
constexpr std::size_t kMidSpanRecordMinBytes = 22;

// A stdio stream into memory; its bytes once closed.
class ResultMemoryStream {
public:
    ResultMemoryStream() : file_(open_memstream(&buffer_, &size_)) {}
    // The stream is closed before the buffer is freed because closing still writes into it. The
    // buffer belongs to the caller of open_memstream, so it is freed here even after Finish.
    ~ResultMemoryStream() {
        if (file_) std::fclose(file_);
        std::free(buffer_);
    }
    ResultMemoryStream(const ResultMemoryStream&) = delete;
    ResultMemoryStream& operator=(const ResultMemoryStream&) = delete;
    std::FILE* get() const { return file_; }
    // Buffer and size are dependable only after a flush or close, so the bytes are taken after
    // fclose. Setting file_ to null keeps the destructor from closing it again, and a second call
    // returns false.
    bool Finish(std::string& bytes) {
        if (!file_) return false;
        const bool ok = std::fclose(file_) == 0;
        file_ = nullptr;
        // The length is passed explicitly because binary contents may hold zero bytes.
        if (ok) bytes.assign(buffer_ ? buffer_ : "", size_);
        return ok;
    }

private:
    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* file_ = nullptr;
};

struct ResultReadStream {
    explicit ResultReadStream(const std::string& path) : file(std::fopen(path.c_str(), "rb")) {}
    ~ResultReadStream() {
        if (file) std::fclose(file);
    }
    ResultReadStream(const ResultReadStream&) = delete;
    ResultReadStream& operator=(const ResultReadStream&) = delete;
    std::FILE* file;
};

// Checks the count against the bytes left before the caller allocates for it. With 2200 bytes left
// and a minimum of 22, up to 100 records are accepted; a larger or negative count is refused.
bool ReadResultCount(calcframe::TextFile* file, std::size_t minBytes, int& count) {
    std::string line;
    if (!fgets_skip_comment(line, kResultLineBytes, file)) return false;
    count = 0;
    calcframe::vsscanf(line, "%d", &count);
    return count >= 0 && static_cast<std::size_t>(count) <= file->BytesLeft() / minBytes;
}

}  // namespace

CYxbResult::CYxbResult()
    : m_pDriver(std::make_unique<CFemEasyH2D>()),
      m_pModel(std::make_unique<CFemDataEasy2D>()),
      m_pChang(std::make_unique<CChang>()) {
    m_pDriver->m_pFemData = m_pModel.get();
}

CYxbResult::~CYxbResult() = default;

void CYxbResult::Reset() {
    m_pDriver->Clear();
    m_pModel->Clear();
    m_pModel->Init();
    m_pDriver->m_pFemData = m_pModel.get();
    // The driver is initialised only after the model is ready and linked to it again.
    m_pDriver->Init();
    m_pChang->Clear();
    m_aEdge.clear();
    m_aMidSpan.clear();
    m_fLongTermFactor = 1.0f;
}

void CYxbResult::CopyFactor(const CYxbResult* other) {
    if (other && other != this) m_fLongTermFactor = other->m_fLongTermFactor;
}

// Mid-span records come first, then edges, then the factor, each list after its count. LoadData
// reads by position, so a change of order here has to be made there as well.
int CYxbResult::SaveData(calcframe::TextFile* file) {
    if (!file) return 0;
    SetBiaoShi(file, kTag);
    file->Printf("##跨中配筋\n");
    file->Printf("%d\n", static_cast<int>(m_aMidSpan.size()));
    for (std::size_t i = 0; i < m_aMidSpan.size(); ++i) {
        file->Printf("##跨中配筋%d\n", static_cast<int>(i));
        m_aMidSpan[i].SaveData(file);
    }
    file->Printf("%d\n", static_cast<int>(m_aEdge.size()));
    for (std::size_t i = 0; i < m_aEdge.size(); ++i) {
        file->Printf("##边配筋%d\n", static_cast<int>(i));
        m_aEdge[i].SaveData(file);
    }
    file->Printf("##长期刚度系数\n");
    file->Printf("%f\n", m_fLongTermFactor);
    return 1;
}

int CYxbResult::LoadData(calcframe::TextFile* file) {
    if (!file || !CheckBiaoShi(file, kTag)) return 0;
    int count = 0;
    if (!ReadResultCount(file, kMidSpanRecordMinBytes, count)) return 0;
    std::vector<CYxbKuaZhongPeiJin> midSpan(static_cast<std::size_t>(count));
    for (CYxbKuaZhongPeiJin& record : midSpan) {
        // Clears the pointers and sets the numbers to -1, so a loaded record refers to no edge or
        // region until it is bound.
        record.SetDefault();
        if (!record.LoadData(file)) return 0;
    }
    if (!ReadResultCount(file, kEdgeRecordMinBytes, count)) return 0;
    std::vector<CYxbBianPeiJin> edges(static_cast<std::size_t>(count));
    for (CYxbBianPeiJin& record : edges) {
        record.SetDefault();
        if (!record.LoadData(file)) return 0;
    }
    std::string line;
    if (!fgets_skip_comment(line, kResultLineBytes, file)) return 0;
    float factor = m_fLongTermFactor;
    calcframe::vsscanf(line, "%f", &factor);
    // The members are replaced only now, after the last line was read, so each earlier return
    // leaves the result as it was.
    m_aMidSpan = std::move(midSpan);
    m_aEdge = std::move(edges);
    m_fLongTermFactor = factor;
    return 1;
}

bool CYxbResult::FemBytes(std::string& h2d, std::string& fem, std::string& chg) {
    ResultMemoryStream model;
    // Model and solution share one stream, in the order in which LoadFem reads them back.
    if (!model.get() || !m_pDriver->SaveData(model.get()) || !m_pDriver->SaveResult(model.get()) ||
        !model.Finish(h2d))
        return false;
    auto text = calcframe::TextFile::ToMemory();
    if (!m_pModel->SaveData(text.get())) return false;
    fem = text->Bytes();
    ResultMemoryStream contour;
    return contour.get() && m_pChang->SaveData(contour.get()) && contour.Finish(chg);
}

// Reads straight into this object's driver, model and contour, so a failure partway leaves them
// partly replaced. That is why the loading by path calls it on a scratch result.
int CYxbResult::LoadFem(const std::string& stem) {
    {
        ResultReadStream model(stem + ".h2d");
        if (!model.file || !m_pDriver->LoadData(model.file) || !m_pDriver->LoadResult(model.file)) return 0;
    }
    {
        auto text = calcframe::TextFile::Open(stem + ".fem", "rt");
        if (!text || !m_pModel->LoadData(text.get())) return 0;
    }
    ResultReadStream contour(stem + ".chg");
    return contour.file && m_pChang->LoadData(contour.file) ? 1 : 0;
}

int CYxbResult::SaveData(const std::string& path) {
    auto text = calcframe::TextFile::ToMemory();
    std::string h2d, fem, chg;
    // Nothing is written until all four contents exist, so a failure to build one leaves the
    // stored files alone.
    if (!SaveData(text.get()) || !FemBytes(h2d, fem, chg)) return 0;
    const bool written = winport::WriteFileAtomic(path, text->Bytes()) && winport::WriteFileAtomic(path + ".h2d", h2d) &&
                         winport::WriteFileAtomic(path + ".fem", fem) && winport::WriteFileAtomic(path + ".chg", chg);
    return written ? 1 : 0;
}

int CYxbResult::LoadData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "rt");
    if (!file) return 0;
    CYxbResult scratch;
    scratch.Reset();
    if (!scratch.LoadData(file.get()) || !scratch.LoadFem(path)) return 0;
    TakeFrom(scratch);
    // The largest displacement and its positions are not stored: they come
    // again from the stored contour, as a run gives them.
    FindMaxima();
    return 1;
}

// The other result gets this one's old driver, model and contour, and they are destroyed with it.
// Raw pointers taken from here earlier are then dangling and must be linked again.
void CYxbResult::TakeFrom(CYxbResult& other) {
    std::swap(m_pDriver, other.m_pDriver);
    std::swap(m_pModel, other.m_pModel);
    // Each driver holds a plain pointer to its model, so both are set to the model that now stands
    // beside them.
    m_pDriver->m_pFemData = m_pModel.get();
    other.m_pDriver->m_pFemData = other.m_pModel.get();
    std::swap(m_pChang, other.m_pChang);
    m_aEdge = std::move(other.m_aEdge);
    m_aMidSpan = std::move(other.m_aMidSpan);
    m_fLongTermFactor = other.m_fLongTermFactor;
}

int CYxbResult::Evaluate() {
    FindMaxima();
    return 1;
}

// The search starts from 0, so the largest displacement is never negative. If every node lies
// below -0.0001, the largest stays 0 and no position is listed.
void CYxbResult::FindMaxima() {
    m_aDisplacementAt.clear();
    m_aCrackAt.clear();
    m_fMaxDisplacement = 0.0f;
    for (const CChangNode& node : m_pChang->m_aNode)
        m_fMaxDisplacement = std::max(m_fMaxDisplacement, node.Value(kChangDisplacement));
    if (!m_pChang->m_aNode.empty()) {
        // The part relative to the size keeps equal peaks together, and the added 1 keeps the band
        // open when the largest is 0. For a largest of 9 the tolerance is 10 * 0.0001 = 0.001, so
        // nodes from 8.999 upward are listed.
        const float tolerance = (std::fabs(m_fMaxDisplacement) + 1.0f) * 1e-4f;
        for (const CChangNode& node : m_pChang->m_aNode) {
            const float d = node.Value(kChangDisplacement);
            if (d >= m_fMaxDisplacement - tolerance && d <= m_fMaxDisplacement + tolerance)
                m_aDisplacementAt.push_back(calcframe::FormatTyped("x=%.3fm y = %.3fm", node.x(), node.y()));
        }
    }
    // Concrete: the crack search has candidates but no crack-width rule, so
    // the maximum stays 0 at an empty position.
    if (m_pData && m_pData->m_SheJi.m_nCaiLiao == 0) {
        // One empty text, so the list has a single entry rather than none.
        m_aCrackAt.assign(1, std::string());
        m_fMaxCrack = 0.0f;
        m_nCrackKind = 0;
    }
}

