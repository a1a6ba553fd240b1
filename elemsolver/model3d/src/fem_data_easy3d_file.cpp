// The binary structure file of the 3D container: settings, six counts and
// the records of the six lists. Reading is whole or nothing: the model goes
// into a scratch container first, and every count is held against the
// bytes left.

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "calcframe/globals.h"
#include "elemsolver/fem_data_easy3d.h"
#include "calcframe/messages.h"
#include "record_fields3d.h"
#include "winport/paths.h"
#include "winport/text_file.h"

using elemsolver::model3d::Record3DReader;
using elemsolver::model3d::Record3DWriter;

namespace {

constexpr const char* kFileName = "yq_StructureData.dat";
// The shortest substructure record: "0,0,0,0,0\n".
constexpr long long kSmallestSubStructure = 10;

// unique_ptr calls its deleter only for a non-null pointer, so the closer needs no test of its
// own.
struct StructureFileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using StructureFile = std::unique_ptr<std::FILE, StructureFileCloser>;

// The exchange file of the work folder; empty (with a message) when no work
// folder is set.
std::string StructureFilePath() {
    if (G_strWorkPath.empty()) {
        tell_error1(3, "%s", "错误：未设置工作路径，不能读写结构数据文件");
        return {};
    }
    return winport::JoinPath(winport::JoinPath(G_strWorkPath, "temp"), kFileName);
}

// Tests the count before creating objects, so a damaged count is refused without a long run of
// allocations. On a bad record the earlier ones stay in the list, which is harmless to the
// caller's model because ReadModel fills a scratch container.
template <class T>
int ReadStructureSection(std::FILE* file, const char* name, std::int32_t count, long long smallest,
                std::vector<std::unique_ptr<T>>& list) {
    if (!elemsolver::CountFits(file, count, smallest)) {
        tell_error1(201, "错误：结构数据文件的%s个数%d无效", name, count);
        return 0;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        auto item = std::make_unique<T>();
        if (!item->LoadData(file)) {
            tell_error1(201, "错误：结构数据文件的%s第%d个记录不完整或有误", name, i + 1);
            return 0;
        }
        list.push_back(std::move(item));
    }
    return 1;
}

// Moves ownership without moving the objects, so pointers to them stay valid. The emptied slots
// left in the source are then removed.
template <class T>
void AppendOwned(std::vector<std::unique_ptr<T>>& to, std::vector<std::unique_ptr<T>>& from) {
    for (auto& item : from) to.push_back(std::move(item));
    from.clear();
}

}  // namespace

// The order of settings, counts and lists must match SaveFile exactly, since the sections carry no
// tags to find them by.
int CFemDataEasy3D::ReadModel(std::FILE* file) {
    Record3DReader in(file);
    in.I(m_nDivType).I(m_eEleType2).I(m_eEleType3).I(m_eEleType4).I(m_nGauss).I(m_nHammer).D(m_fBaseZ);
    if (!in.ok()) {
        tell_error1(201, "%s", "错误：结构数据文件的设置不完整或有误");
        return 0;
    }
    // In the order nodes, lines, domains, line members, surface members, substructures.
    std::int32_t counts[6] = {};
    in.I(counts, 6);
    if (!in.ok()) {
        tell_error1(201, "%s", "错误：结构数据文件的对象个数不完整");
        return 0;
    }
    struct Section {
        const char* start;
        const char* end;
    };
    const Section messages[5] = {{"正在装载计算点信息", "装载计算点信息结束"},
                                 {"正在装载计算线信息", "装载计算线信息结束"},
                                 {"正在装载计算域信息", "装载计算域信息结束"},
                                 {"正在装载线构件信息", "装载线构件信息结束"},
                                 {"正在装载面构件信息", "装载面构件信息结束"}};
    int ok = 1;
    auto section = [&](int k, auto read) {
        // After a failed section the file position is no longer at a known record, so the
        // remaining sections are not read.
        if (!ok) return;
        tell_error1(100, "%s", messages[k].start);
        ok = read();
        if (ok) tell_error1(100, "%s", messages[k].end);
    };
    section(0, [&] { return ReadStructureSection(file, "计算点", counts[0], CJsNode3D::kRecordBytes, m_cNode); });
    section(1, [&] { return ReadStructureSection(file, "计算线", counts[1], CJsLine3D::kRecordBytes, m_cLine); });
    section(2, [&] { return ReadStructureSection(file, "计算域", counts[2], CJsDomain3D::kRecordBytes, m_cDomain); });
    section(3, [&] {
        return ReadStructureSection(file, "线构件", counts[3], CJsLineGouJian3D::kOldRecordBytes, m_cLineGJ);
    });
    section(4, [&] { return ReadStructureSection(file, "面构件", counts[4], CJsMianGouJian3D::kRecordBytes, m_cMianGJ); });
    if (!ok) return 0;
    return ReadStructureSection(file, "子结构", counts[5], kSmallestSubStructure, m_cSubStruct);
}

// A file that cannot be read in full leaves this container untouched. Otherwise its objects are
// added behind those already present. A failure while linking comes after that point: the new
// objects stay and the result is that of SetPtrByID.
int CFemDataEasy3D::LoadFile(std::FILE* file) {
    if (!file) return 0;
    CFemDataEasy3D scratch;
    if (!scratch.ReadModel(file)) return 0;
    // Only the settings stored in the file are taken over; others, such as m_fTol and
    // m_nAnalysisType, keep their values.
    m_nDivType = scratch.m_nDivType;
    m_eEleType2 = scratch.m_eEleType2;
    m_eEleType3 = scratch.m_eEleType3;
    m_eEleType4 = scratch.m_eEleType4;
    m_nGauss = scratch.m_nGauss;
    m_nHammer = scratch.m_nHammer;
    m_fBaseZ = scratch.m_fBaseZ;
    AppendOwned(m_cNode, scratch.m_cNode);
    AppendOwned(m_cLine, scratch.m_cLine);
    AppendOwned(m_cDomain, scratch.m_cDomain);
    AppendOwned(m_cLineGJ, scratch.m_cLineGJ);
    AppendOwned(m_cMianGJ, scratch.m_cMianGJ);
    AppendOwned(m_cSubStruct, scratch.m_cSubStruct);
    tell_error1(100, "%s", "正在重新做几何关系映射......");
    // The objects just read are linked by their IDs, so the mode is set first, then the maps are
    // built, then SetPtrByID uses both.
    m_bLinkByID = 1;
    FormMapIDAndPtr();
    const int linked = SetPtrByID();
    tell_error1(100, "%s", "几何关系映射结束");
    return linked;
}

// Writes the six counts ahead of the records, because ReadModel needs them to know where one list
// ends and the next begins.
int CFemDataEasy3D::SaveFile(std::FILE* file) {
    if (!file) return 0;
    Record3DWriter out(file);
    out.I(m_nDivType).I(m_eEleType2).I(m_eEleType3).I(m_eEleType4).I(m_nGauss).I(m_nHammer).D(m_fBaseZ);
    for (const std::size_t n : {m_cNode.size(), m_cLine.size(), m_cDomain.size(), m_cLineGJ.size(),
                                m_cMianGJ.size(), m_cSubStruct.size()})
        out.I(static_cast<std::int32_t>(n));
    if (!out.ok()) return 0;
    auto all = [file](const auto& list) {
        for (const auto& item : list)
            if (!item->SaveData(file)) return false;
        return true;
    };
    // The chain runs from left to right, which fixes the order of the lists in the file, and stops
    // at the first record that fails.
    return all(m_cNode) && all(m_cLine) && all(m_cDomain) && all(m_cLineGJ) && all(m_cMianGJ) &&
                   all(m_cSubStruct)
               ? 1
               : 0;
}

// Builds the whole file in memory and replaces the one on disk only when SaveFile has succeeded,
// so a failed save leaves the earlier file in place.
int CFemDataEasy3D::SaveData() {
    const std::string path = StructureFilePath();
    if (path.empty()) return 0;
    const std::string folder = winport::FolderOf(path);
    // Creates one level only, so the work folder itself must exist. Mode 0700 limits the new
    // folder to its owner.
    if (!winport::FolderExists(folder) && ::mkdir(folder.c_str(), 0700) != 0) return 0;
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* memory = open_memstream(&buffer, &size);
    if (!memory) return 0;
    const int written = SaveFile(memory);
    // The buffer and its size are final only after the stream is flushed or closed, so this comes
    // before they are read. The buffer then belongs to the caller and is freed once copied.
    std::fclose(memory);
    const std::string bytes(buffer ? buffer : "", size);
    std::free(buffer);
    return written && winport::WriteFileAtomic(path, bytes) ? 1 : 0;
}

int CFemDataEasy3D::LoadData() {
    const std::string path = StructureFilePath();
    if (path.empty()) return 0;
    std::string bytes;
    if (!winport::ReadFileBytes(path, bytes)) return 0;
    // fmemopen refuses an empty buffer; an empty file is a short one.
    if (bytes.empty()) {
        tell_error1(201, "%s", "错误：结构数据文件的设置不完整或有误");
        return 0;
    }
    // The stream reads straight from bytes. As bytes is declared earlier, it is destroyed after
    // the stream has been closed.
    StructureFile file(fmemopen(bytes.data(), bytes.size(), "rb"));
    if (!file) return 0;
    return LoadFile(file.get());
}
