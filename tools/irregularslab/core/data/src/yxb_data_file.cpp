// The slab data file: tag line, count line, region blocks, the load,
// parameter and figure-settings blocks.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/load_fault.h>
#include <calcframe/text_file.h>
#include <calcframe/typed_format.h>
#include <winport/paths.h>
#include <yxbgeom/yxb_record_lines.h>

#include "irregularslab/yxb_data.h"

namespace {

// The fewest bytes a region block takes (its count line, edges and
// coordinate lines), so that a polygon count the bytes left cannot hold is
// refused before anything is read.
constexpr std::size_t kRegionMinBytes = 8;

}  // namespace

int CYxbData::SaveData(calcframe::TextFile* file) {
    if (!file) return 0;
    SetBiaoShi(file, kTag, 1);
    file->Printf("%d,%d,%f\n", m_nPolygons, m_nThickness, m_fElementLength);
    for (int i = 0; i < m_nPolygons; ++i) m_QuYu[static_cast<std::size_t>(i)].SaveData(file);
    m_HeZai.SaveData(file);
    m_SheJi.SaveData(file);
    m_FigureSet.SaveData(file);
    return 1;
}

int CYxbData::LoadData(calcframe::TextFile* file) {
    if (!file) return 0;
    if (!CheckBiaoShi(file, kTag, 1)) {
        m_strLoadFault = calcframe::NewerTagText(*file, kTag);
        m_bLoadNewer = !m_strLoadFault.empty();
        return 0;
    }
    auto read = std::make_unique<CYxbData>(*this);
    std::string line;
    if (!ReadRecordLine(file, line)) return 0;
    int count = 0;
    calcframe::vsscanf(line, "%d,%d,%f", &count, &read->m_nThickness, &read->m_fElementLength);
    // A slab needs its boundary; every block takes some bytes, so a count
    // the rest of the file cannot hold is refused before a block is read.
    if (count < 1) {
        m_bLoadNewer = false;
        m_strLoadFault = calcframe::CountOutOfRangeText(*file, count, 1,
                                                        static_cast<long long>(file->BytesLeft() / kRegionMinBytes));
        return 0;
    }
    if (static_cast<std::size_t>(count) > file->BytesLeft() / kRegionMinBytes) {
        m_bLoadNewer = false;
        m_strLoadFault = calcframe::FormatTyped("第%d行的多边形数%d超出文件余下的内容所能容纳的数目",
                                                static_cast<int>(file->LinesRead()), count);
        return 0;
    }
    read->m_nPolygons = std::min(count, kMaxPolygons);
    read->m_nOpenings = read->m_nPolygons - 1;
    for (int i = 0; i < count; ++i) {
        if (i < kMaxPolygons) {
            if (!read->m_QuYu[static_cast<std::size_t>(i)].LoadData(file, &m_strLoadFault)) return 0;
            read->UpdatePolygon(i);
        } else {
            CYxbQuYu dropped;
            if (!dropped.LoadData(file, &m_strLoadFault)) return 0;
        }
    }
    if (!read->m_HeZai.LoadData(file, &m_strLoadFault) || !read->m_SheJi.LoadData(file, &m_strLoadFault, &m_bLoadNewer) || !read->m_FigureSet.LoadData(file))
        return 0;
    Take(*read);
    return 1;
}

int CYxbData::LoadData(const std::string& path) {
    const int read = LoadDataFromPath(path);
    if (read == 1) BuildFigureTabs();
    return read;
}

std::vector<std::string> CYxbData::GetOutputFileNames(bool withResult) {
    std::vector<std::string> names = CToolData::GetOutputFileNames(withResult);
    if (withResult)
        for (const char* extension : kYxbResultCompanions) names.push_back(GetResFileName() + extension);
    return names;
}

int CYxbData::CopyModelFiles(const std::string& fromFolder, const std::string& toFolder) {
    if (!StemIsSafe()) return 0;
    int result = CToolData::CopyModelFiles(fromFolder, toFolder);
    for (const char* extension : kYxbResultCompanions)
        if (!CopyRegularFile(fromFolder, toFolder, GetResFileName() + extension)) result = 0;
    return result;
}
