// The result object: tables, reset and the three result files.

#include "movingloadbeam/ldjx_result.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <calcframe/tag_line.h>
#include <calcframe/text_file.h>
#include <winport/text_file.h>

#include "movingloadbeam/ldjx_data.h"

namespace {

// A memory stream's bytes, freed with the stream.
class MemoryWriter {
public:
    MemoryWriter() : file_(open_memstream(&buffer_, &size_)) {}
    // The stream is closed before the buffer is freed, because fclose can still write to the
    // buffer and update buffer_.
    ~MemoryWriter() {
        if (file_) std::fclose(file_);
        std::free(buffer_);
    }
    MemoryWriter(const MemoryWriter&) = delete;
    MemoryWriter& operator=(const MemoryWriter&) = delete;
    std::FILE* File() const { return file_; }
    // The bytes written (the stream is flushed first).
    std::string Bytes() {
        if (!file_ || std::fflush(file_) != 0) return {};
        return std::string(buffer_, size_);
    }

private:
    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    // Must stay after buffer_ and size_: members are initialised in this order, and their
    // initialisers would otherwise overwrite what open_memstream has stored.
    std::FILE* file_ = nullptr;
};

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

// Uses the same span limit as CLdjxSections::Build, so both tables agree in count. Lengths come
// from the positions: supports at 0, 6 and 14 give spans of 6 and 8.
void CLdjxGeometry::Set(const CLdjxData& data) {
    m_nKua = std::max(0, std::min(data.m_nKua, kLdjxMaxSpans));
    m_fX.assign(static_cast<std::size_t>(m_nKua) + 1, 0.0);
    m_fL.assign(static_cast<std::size_t>(m_nKua), 0.0);
    for (int i = 0; i <= m_nKua; ++i) m_fX[static_cast<std::size_t>(i)] = data.m_fZhiZuoX[static_cast<std::size_t>(i)];
    for (int i = 0; i < m_nKua; ++i)
        m_fL[static_cast<std::size_t>(i)] = m_fX[static_cast<std::size_t>(i) + 1] - m_fX[static_cast<std::size_t>(i)];
}

void CLdjxDiagram::Size(int sections, int supports) {
    m_section.assign(static_cast<std::size_t>(std::max(sections, 0)), Entry{});
    m_support.assign(static_cast<std::size_t>(std::max(supports, 0)), Entry{});
    m_pile.clear();
}

// Picks quantity q (0 N, 1 V, 2 M) out of each envelope, in the order minimum left, minimum right,
// maximum left, maximum right. An index outside 0 to 2 leaves the diagram as it was.
void CLdjxDiagram::FillDiagramValues(const CLdjxCaseResult& result, int q) {
    if (q < 0 || q > 2) return;
    auto fill = [q](std::vector<Entry>& into, const std::vector<CLdjxEnvelope>& from) {
        into.resize(from.size());
        for (std::size_t k = 0; k < from.size(); ++k) {
            const CLdjxEnvelope& e = from[k];
            into[k].m_f[0] = static_cast<float>(e.m_v[q][0][0].m_f[q]);
            into[k].m_f[1] = static_cast<float>(e.m_v[q][1][0].m_f[q]);
            into[k].m_f[2] = static_cast<float>(e.m_v[q][0][1].m_f[q]);
            into[k].m_f[3] = static_cast<float>(e.m_v[q][1][1].m_f[q]);
        }
    };
    fill(m_section, result.m_section);
    fill(m_support, result.m_support);
    fill(m_pile, result.m_pile);
}

CLdjxResult::CLdjxResult() { Reset(); }

CLdjxResult::~CLdjxResult() {
    if (m_pModel) m_pModel->Clear();
    if (m_pDriver) m_pDriver->Clear();
}

// Creates the driver and model on the first call and empties the same objects on later ones, so
// pointers to them stay valid through a reset, unlike after LoadFem.
void CLdjxResult::Reset() {
    if (!m_pDriver) m_pDriver = std::make_unique<CFemEasyV2D>();
    if (!m_pModel) m_pModel = std::make_unique<CFemDataEasy2D>();
    m_pDriver->Clear();
    m_pDriver->Init();
    m_pModel->Clear();
    m_pModel->Init();
    m_pDriver->m_pFemData = m_pModel.get();
    // The painter keeps addresses of this object's own members, so it is tied to this instance and
    // its place in memory.
    m_painter.m_pGeometry = &m_geometry;
    m_painter.m_pSections = &m_sections;
    m_painter.m_pDiagram = &m_diagram;
}

int CLdjxResult::CopyFrom(const CLdjxResult&) { return 1; }

int CLdjxResult::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    return CheckBiaoShi(f, kTag) ? 1 : 0;
}

int CLdjxResult::SaveData(calcframe::TextFile* f) {
    if (!f) return 0;
    SetBiaoShi(f, kTag);
    return 1;
}

int CLdjxResult::LoadData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "rt");
    if (!file) return 0;
    const int tag = LoadData(file.get());
    file->Close();
    if (!tag) return 0;
    return LoadFem(path);
}

int CLdjxResult::SaveData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "wt");
    if (!file) return 0;
    SaveData(file.get());
    // Buffered text may reach the disk only on closing, so a failed Close counts as a failed save
    // and the model files are not written.
    if (!file->Close()) return 0;
    return SaveFem(path);
}

int CLdjxResult::SaveFem(const std::string& path) {
    MemoryWriter binary;
    // Model data first, then results, in one stream; LoadFem reads them back in this order.
    if (!binary.File() || !m_pDriver->SaveData(binary.File()) || !m_pDriver->SaveResult(binary.File())) return 0;
    const std::string bytes = binary.Bytes();
    if (bytes.empty() || !winport::WriteFileAtomic(path + ".h2d", bytes)) return 0;
    auto text = calcframe::TextFile::Open(path + ".fem", "wt");
    if (!text || !m_pModel->SaveData(text.get())) return 0;
    return text->Close() ? 1 : 0;
}

// Loads the .h2d and .fem files into new objects and takes them over only when both have been
// read, so a failure leaves the held driver and model as they were. After a success, pointers
// taken earlier to the old driver or model are no longer valid.
int CLdjxResult::LoadFem(const std::string& path) {
    std::string bytes;
    if (!winport::ReadFileBytes(path + ".h2d", bytes) || bytes.empty()) return 0;
    // Fresh objects: the kernel's and the container's loaders append.
    auto driver = std::make_unique<CFemEasyV2D>();
    auto model = std::make_unique<CFemDataEasy2D>();
    {
        std::unique_ptr<std::FILE, FileCloser> in(fmemopen(bytes.data(), bytes.size(), "rb"));
        if (!in || !driver->LoadData(in.get()) || !driver->LoadResult(in.get())) return 0;
    }
    auto text = calcframe::TextFile::Open(path + ".fem", "rt");
    if (!text || !model->LoadData(text.get())) return 0;
    driver->m_pFemData = model.get();
    m_pModel->Clear();
    m_pDriver->Clear();
    m_pDriver = std::move(driver);
    m_pModel = std::move(model);
    return 1;
}
