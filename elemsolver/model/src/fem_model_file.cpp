// The binary model file, the result file and the identifier field. Files
// are untrusted: every count is checked against the bytes left for its
// smallest record, every fixed record against its tag, and a short read
// fails the whole load.

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <set>
#include <string>
#include <vector>

#include <winport/encoding.h>

#include "elemsolver/fem_base.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/record_io.h"

using namespace elemsolver;

namespace {

// Writes the model as five counts followed by its coordinate systems, relations, nodes and
// elements, and reads it back in the same order. Loading appends to the lists already in memory;
// once it has begun to change the model, a failure goes through one roll-back that restores the
// lists, the links between nodes and elements, and the load cases. The result functions store the
// load vector with its dimensions, which must fit the model on reading. The identifier is a
// zero-padded GBK field of fixed length, written and compared on its own.
constexpr long long kCoordinateBytes = 32;
constexpr long long kRelationBytes = 44;
constexpr long long kNodeBytes = 193;
constexpr long long kElementBytes = 8;  // tag and id, a super element's whole record
constexpr int kIdentifierBytes = 100;

// Load cases are addressed by 16-bit case numbers.
constexpr int kMaxLoadCases = std::numeric_limits<std::int16_t>::max();

// Reads one record of a fixed class into a new object appended to list.
template <class List, class Make>
bool LoadRecord(std::FILE* file, int tag, List& list, Make make) {
    // The tag is tested before an object is made and again on the loaded object. Only an object
    // that passes both enters the list, so a bad record leaves nothing of itself there.
    if (GetNextType(file) != tag) return false;
    auto object = make();
    if (!object->LoadData(file) || object->m_nType != tag) return false;
    list.push_back(std::move(object));
    return true;
}

// Flushing brings out errors of buffered writes, such as a full disk, while the caller can still
// report failure. The file stays open.
bool Finish(std::FILE* file) { return std::fflush(file) == 0 && !std::ferror(file); }

}  // namespace

// The order of counts and lists is the file format and must match LoadData. A failed write returns
// 0 at once and leaves the part already written in the file.
int CFemBase::SaveData(std::FILE* file) {
    if (!WriteInt32(file, m_nLoadCaseNum) || !WriteInt32(file, static_cast<std::int32_t>(m_coordinates.size())) ||
        !WriteInt32(file, static_cast<std::int32_t>(m_relations.size())) ||
        !WriteInt32(file, static_cast<std::int32_t>(m_nodes.size())) ||
        !WriteInt32(file, static_cast<std::int32_t>(m_elements.size())))
        return 0;
    for (const auto& system : m_coordinates)
        if (!system->SaveData(file)) return 0;
    for (const auto& relation : m_relations)
        if (!relation->SaveData(file)) return 0;
    for (const auto& node : m_nodes)
        if (!node->SaveData(file)) return 0;
    for (const auto& element : m_elements)
        if (!element->SaveData(file)) return 0;
    return Finish(file) ? 1 : 0;
}

// m_nNodeFreeNum must be set before the call, because new nodes are made with it. On success the
// file position is left after the last record; bytes beyond it are not examined.
int CFemBase::LoadData(std::FILE* file) {
    const std::size_t coordinatesBefore = m_coordinates.size(), relationsBefore = m_relations.size(),
                      nodesBefore = m_nodes.size(), elementsBefore = m_elements.size();
    const int casesBefore = m_nLoadCaseNum;
    const std::vector<double> factorsBefore = m_caseFactors;
    auto rollBack = [&] {
        // The addresses are collected while the elements still exist. After the resize they serve
        // for comparison only and must not be dereferenced.
        std::set<const CFemElement*> dropped;
        for (std::size_t i = elementsBefore; i < m_elements.size(); ++i) dropped.insert(m_elements[i].get());
        // Taking the smaller size means resize can only shorten a list, never lengthen it with
        // empty pointers.
        m_elements.resize(std::min(elementsBefore, m_elements.size()));
        m_nodes.resize(std::min(nodesBefore, m_nodes.size()));
        for (const auto& node : m_nodes)
            std::erase_if(node->m_elements, [&](const CFemElement* e) { return dropped.count(e) != 0; });
        // Elements that were there before may have been linked to nodes of this file, so links to
        // nodes no longer in the list are removed.
        for (const auto& element : m_elements)
            std::erase_if(element->m_nodes, [&](const CFemNode* n) {
                return std::none_of(m_nodes.begin(), m_nodes.end(), [n](const auto& kept) { return kept.get() == n; });
            });
        m_relations.resize(std::min(relationsBefore, m_relations.size()));
        m_coordinates.resize(std::min(coordinatesBefore, m_coordinates.size()));
        m_nLoadCaseNum = casesBefore;
        m_caseFactors = factorsBefore;
        return 0;
    };

    std::int32_t cases = 0, C = 0, R = 0, N = 0, E = 0;
    if (!ReadInt32(file, cases) || !ReadInt32(file, C) || !ReadInt32(file, R) || !ReadInt32(file, N) ||
        !ReadInt32(file, E))
        return 0;
    // Nothing has been changed up to the size test below, so these failures return without rolling
    // back.
    if (cases < 0 || cases > kMaxLoadCases || C < 0 || R < 0 || N < 0 || E < 0) return 0;
    // The 64-bit constants widen the products, so large counts cannot overflow. One system, two
    // nodes and one element need at least 32 + 2 * 193 + 8 = 426 bytes.
    const long long least = C * kCoordinateBytes + R * kRelationBytes + N * kNodeBytes + E * kElementBytes;
    const long long left = BytesLeft(file);
    if (left < 0 || least > left) return 0;
    try {
        // This is the first change to the model; from here on failures, including lack of memory,
        // must go through rollBack.
        SetLoadCaseNum(cases);
        for (std::int32_t i = 0; i < C; ++i)
            if (!LoadRecord(file, FEM_TYPE_COORDINATE, m_coordinates,
                                            [] { return std::make_unique<CFemCoordinate>(); }))
                return rollBack();
        for (std::int32_t i = 0; i < R; ++i)
            if (!LoadRecord(file, FEM_TYPE_ZHUCONG, m_relations,
                                               [] { return std::make_unique<CFemZhuCongGuanXi>(); }))
                return rollBack();
        const char dofCount = static_cast<char>(std::clamp(m_nNodeFreeNum, 0, kFemMaxNodeFreedoms));
        for (std::int32_t i = 0; i < N; ++i) {
            if (!LoadRecord(file, FEM_TYPE_NODE, m_nodes,
                                      [dofCount] { return std::make_unique<CFemNode>(dofCount); }))
                return rollBack();
            const CFemNode& node = *m_nodes.back();
            // The record has been read into the node since it was made with dofCount, so its
            // freedom count is tested again. CheckData later demands that it equal the model's.
            if (node.m_nFreeNum < 0 || node.m_nFreeNum > kFemMaxNodeFreedoms ||
                std::any_of(node.m_loads.begin(), node.m_loads.end(),
                            [](const auto& load) { return load->m_nType != FEM_TYPE_NODE_LOAD; }))
                return rollBack();
        }
        // The growth of the list is compared with E as well, so a return value of success alone is
        // not enough.
        if (!LoadElement(E, file) || static_cast<std::size_t>(E) != m_elements.size() - elementsBefore)
            return rollBack();
        if (!SetNodeInElement()) return rollBack();
    } catch (const std::bad_alloc&) {
        return rollBack();
    }
    return 1;
}

int CFemBase::SaveResult(std::FILE* file) {
    const std::size_t values = static_cast<std::size_t>(m_nLoadCaseNum) * static_cast<std::size_t>(m_nEquationNum);
    // The vector must hold one value per equation and load case: 2 cases with 300 equations make
    // 600 doubles.
    if (m_loads.size() != values) return 0;
    return WriteInt32(file, m_nLoadCaseNum) && WriteInt32(file, m_nEquationNum) &&
                   WriteDoubles(file, m_loads.data(), static_cast<int>(values)) && Finish(file)
               ? 1
               : 0;
}

int CFemBase::LoadResult(std::FILE* file) {
    std::int32_t cases = 0, neq = 0;
    if (!ReadInt32(file, cases) || !ReadInt32(file, neq)) return 0;
    if (cases != m_nLoadCaseNum || neq < 0) return 0;
    const long long values = static_cast<long long>(cases) * neq;
    const long long left = BytesLeft(file);
    // Dividing the bytes left by the 8 of a double avoids a product that could overflow: 4800
    // bytes allow 600 values. The upper limit is there because ReadDoubles is given the count as
    // an int.
    if (left < 0 || values > left / 8 || values > std::numeric_limits<int>::max()) return 0;
    // Reading into a separate vector keeps the present loads and equation count intact until the
    // whole read has succeeded.
    std::vector<double> loads;
    try {
        loads.resize(static_cast<std::size_t>(values));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    if (!ReadDoubles(file, loads.data(), static_cast<int>(values))) return 0;
    m_nEquationNum = neq;
    m_loads = std::move(loads);
    return 1;
}

int CFemBase::SetBiaoShi(std::FILE* file, const char* identifier) {
    // The zeroed field and the limit of 99 bytes leave at least one zero at the end.
    char field[kIdentifierBytes] = {};
    const std::string gbk = winport::Utf8ToGbk(winport::CutToGbkBytes(identifier, kIdentifierBytes - 1)).text;
    std::memcpy(field, gbk.data(), std::min(gbk.size(), static_cast<std::size_t>(kIdentifierBytes - 1)));
    return std::fwrite(field, 1, sizeof field, file) == sizeof field ? 1 : 0;
}

int CFemBase::CheckBiaoShi(std::FILE* file, const char* identifier) {
    char field[kIdentifierBytes];
    if (std::fread(field, 1, sizeof field, file) != sizeof field) return 0;
    const std::string wanted = winport::Utf8ToGbk(identifier).text;
    // Only the identifier's own length is compared, so a field holding "ABCD" also matches "ABC".
    if (wanted.size() <= sizeof field && std::memcmp(field, wanted.data(), wanted.size()) == 0) return 1;
    // A field from a file may have no terminating zero, so the search for its end stops at the
    // field size.
    const std::string stored(field, strnlen(field, sizeof field));
    tell_js_msg(201, "文件标识符不对应\n 本文件：%s\n 要  求：%s", winport::GbkToUtf8(stored).text.c_str(), identifier);
    return 0;
}
