// The put-aside files of a solved 3D model in "<work path>temp/": the
// problem model, the relation of the calculation model's members to its
// nodes and elements, and the results, each written whole and read whole
// and checked before anything is taken over; the displacement table; and
// the two base drawings.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "calcframe/dxf_3d.h"
#include "calcframe/globals.h"
#include "calcframe/messages.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/fem_symbols.h"
#include "elemsolver/run_message_box.h"
#include "results3d_geometry.h"
#include "winport/text_file.h"

using namespace elemsolver::results3d;

namespace {

// The three files are one set. The relation file holds only numbers, which LoadFemData resolves
// against the node and element lists, so it makes sense only beside the base file it was saved
// with.
constexpr const char* kBaseFile = "yq_BaseData.dat";
constexpr const char* kRelationFile = "yq_FemData.dat";
constexpr const char* kResultFile = "yq_Result.dat";

// An empty work path gives an empty name, which WriteWhole and ReadWhole treat as failure. Nothing
// is put between path and "temp/", so the work path must end in its own separator.
std::string TempPath(const char* name) { return G_strWorkPath.empty() ? "" : G_strWorkPath + "temp/" + name; }

// The bytes a writer puts into a stream, or false when it fails.
bool Render(const std::function<int(std::FILE*)>& write, std::string& bytes) {
    // The stream owns these two variables until it is closed: buffer and size are dependable only
    // after a flush or close, so fclose has to come before the copy into bytes. The buffer comes
    // from malloc and is released with free on success and failure alike.
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* memory = open_memstream(&buffer, &size);
    if (!memory) return false;
    const int written = write(memory);
    const bool closed = std::fclose(memory) == 0;
    bytes.assign(buffer ? buffer : "", size);
    std::free(buffer);
    // Exactly 1 from the writer counts as success; a close that fails also rejects the bytes,
    // since the last of them may not have arrived.
    return written == 1 && closed;
}

// The writer runs completely in memory before the disk is touched, so a writer that fails halfway
// leaves the existing file as it was. The conditions must keep their order: rendering fills the
// bytes that the next call writes.
bool WriteWhole(const std::string& path, const std::function<int(std::FILE*)>& write) {
    std::string bytes;
    if (path.empty() || !Render(write, bytes) || !winport::WriteFileAtomic(path, bytes)) {
        tell_error1(201, "写文件%s出错", path.c_str());
        return false;
    }
    return true;
}

// An empty file is refused before fmemopen, which then never gets a zero length. The stream reads
// straight from bytes, so the string must stay alive and unchanged until fclose. As with writing,
// only a return of exactly 1 is success.
bool ReadWhole(const std::string& path, const std::function<int(std::FILE*)>& read) {
    std::string bytes;
    bool ok = !path.empty() && winport::ReadFileBytes(path, bytes) && !bytes.empty();
    if (ok) {
        std::FILE* memory = fmemopen(bytes.data(), bytes.size(), "rb");
        ok = memory && read(memory) == 1;
        if (memory) std::fclose(memory);
    }
    if (!ok) tell_error1(201, "读文件%s出错", path.c_str());
    return ok;
}

// Appends the low 32 bits, lowest byte first, whatever the machine's own byte order. 258 becomes
// 02 01 00 00 and -1 becomes FF FF FF FF. Going through an unsigned value keeps the shifts free of
// sign effects.
void PutInt(std::string& out, std::int64_t v) {
    const auto u = static_cast<std::uint32_t>(static_cast<std::int32_t>(v));
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((u >> (8 * k)) & 0xFF));
}

// Little-endian int32 values of a byte string, read in order; a read past
// the end fails, and so does every later one.
class IntReader {
public:
    // Only a reference is kept, so the string must outlive the reader.
    explicit IntReader(const std::string& bytes) : m_bytes(bytes) {}
    bool Next(int& v) {
        // m_at never passes the size, so the subtraction cannot wrap. With three bytes left the
        // read fails, v stays untouched and the flag remains set for good.
        if (m_failed || m_bytes.size() - m_at < 4) return m_failed = true, false;
        std::uint32_t u = 0;
        // The step through unsigned char matters where char is signed: a byte FF would otherwise
        // widen to FFFFFFFF and overwrite the higher bytes of the value.
        for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(m_bytes[m_at + k])) << (8 * k);
        m_at += 4;
        v = static_cast<int>(static_cast<std::int32_t>(u));
        return true;
    }
    // A count of int32 records of `width` values each that fits the bytes left.
    bool Count(int& n, int width) {
        if (!Next(n)) return false;
        // Callers size vectors with n, so the bound keeps a damaged count from asking for a huge
        // allocation. With 20 bytes left, five values remain: at width 2 a count of 2 passes (4
        // values) and 3 fails (6 values).
        if (n < 0 || static_cast<std::size_t>(n) * static_cast<std::size_t>(width) > (m_bytes.size() - m_at) / 4)
            return m_failed = true, false;
        return true;
    }

    // True only when every byte was used, so surplus data at the end is an error as well.
    bool AtEnd() const { return !m_failed && m_at == m_bytes.size(); }

private:
    const std::string& m_bytes;
    std::size_t m_at = 0;
    bool m_failed = false;
};

}  // namespace

// The chain stops at the first file that fails; the files before it are already written by then.
// WriteWhole has reported the failing path, so the caller needs only the 1 or 0.
int CFemEasy3D::SaveTotalData() {
    if (G_strWorkPath.empty()) {
        tell_error1(201, "%s", "工作路径为空，无法保存计算数据");
        return 0;
    }
    const bool ok = WriteWhole(TempPath(kBaseFile), [&](std::FILE* f) { return SaveData(f); }) &&
                    WriteWhole(TempPath(kRelationFile), [&](std::FILE* f) { return SaveFemData(f); }) &&
                    WriteWhole(TempPath(kResultFile), [&](std::FILE* f) { return SaveResult(f); });
    return ok ? 1 : 0;
}

int CFemEasy3D::LoadTotalData() {
    if (G_strWorkPath.empty() || !m_pFemData) {
        tell_error1(201, "%s", "工作路径为空，无法装载计算数据");
        return 0;
    }
    // LoadFemData appends to the members' lists without emptying them, so clearing has to come
    // before the loads. A load that fails later returns 0 and does not bring the cleared data
    // back.
    m_pFemData->FemClear();
    tell_js_msg(100, "正在装载结点和单元信息......");
    // The base file must come first: LoadFemData compares its counts with m_nodes and m_elements
    // and turns stored numbers into pointers to their entries.
    if (!ReadWhole(TempPath(kBaseFile), [&](std::FILE* f) { return LoadData(f); })) return 0;
    tell_js_msg(100, "装载结点和单元信息结束");
    tell_js_msg(100, "正在装载结点和单元与构件的关系信息......");
    if (!ReadWhole(TempPath(kRelationFile), [&](std::FILE* f) { return LoadFemData(f); })) return 0;
    tell_js_msg(100, "装载结点和单元与构件的关系信息结束");
    tell_js_msg(100, "正在装载上一次的计算结果......");
    if (!ReadWhole(TempPath(kResultFile), [&](std::FILE* f) { return LoadResult(f); })) return 0;
    tell_js_msg(100, "装载上一次的计算结果结束");
    RefreshCombinedResults();
    return 1;
}

// Three sections of int32 values: line members, area members, nodes, each opened by its count. One
// line member with elements 4 and 5 gives 1, 1, 2, 4, 5: member count, position, element count,
// numbers. LoadFemData reads the same order, so a change in one needs the same change in the
// other.
int CFemEasy3D::SaveFemData(std::FILE* file) {
    if (!m_pFemData) return 0;
    std::string out;
    int position = 0;
    PutInt(out, static_cast<std::int64_t>(m_pFemData->m_cLineGJ.size()));
    for (const auto& m : m_pFemData->m_cLineGJ) {
        PutInt(out, ++position);
        PutInt(out, static_cast<std::int64_t>(m->m_cFemEle.size()));
        for (const CFemElement* e : m->m_cFemEle) PutInt(out, e->m_nNum);
    }
    position = 0;
    PutInt(out, static_cast<std::int64_t>(m_pFemData->m_cMianGJ.size()));
    for (const auto& m : m_pFemData->m_cMianGJ) {
        PutInt(out, ++position);
        PutInt(out, static_cast<std::int64_t>(m->m_cFemNode.size()));
        for (const CFemNode* n : m->m_cFemNode) PutInt(out, n->m_nNum);
        PutInt(out, static_cast<std::int64_t>(m->m_cFemEle.size()));
        for (const CFemElement* e : m->m_cFemEle) {
            PutInt(out, e->m_nNum);
            // The owner is stored with each element but skipped on loading, where it is derived
            // again from the member that lists the element.
            PutInt(out, e->m_nOwnerID);
        }
    }
    PutInt(out, static_cast<std::int64_t>(m_nodes.size()));
    // Node records carry no position; the n-th record belongs to the n-th node of m_nodes.
    for (const auto& n : m_nodes) {
        PutInt(out, static_cast<std::int64_t>(n->m_elements.size()));
        for (const CFemElement* e : n->m_elements) PutInt(out, e->m_nNum);
    }
    return std::fwrite(out.data(), 1, out.size(), file) == out.size() ? 1 : 0;
}

// Works in two phases: the whole file is parsed and checked into scratch lists, then the lists are
// handed to members and nodes. No refusal may be added after the first change to a member, or a
// bad file would leave the model half changed.
int CFemEasy3D::LoadFemData(std::FILE* file) {
    if (!m_pFemData) return 0;
    std::string bytes;
    char chunk[4096];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, got);
    IntReader in(bytes);
    const int elementCount = static_cast<int>(m_elements.size());
    const int nodeCount = static_cast<int>(m_nodes.size());
    // A stored number is used as a 1-based position: 1 fetches m_elements[0]. This is right only
    // while the element numbered e stands at index e - 1, and the node lookup below relies on the
    // same rule.
    auto element = [&](CFemElement*& out) {
        int e = 0;
        if (!in.Next(e) || e < 1 || e > elementCount) return false;
        out = m_elements[static_cast<std::size_t>(e - 1)].get();
        return true;
    };
    auto node = [&](CFemNode*& out) {
        int n = 0;
        if (!in.Next(n) || n < 1 || n > nodeCount) return false;
        out = m_nodes[static_cast<std::size_t>(n - 1)].get();
        return true;
    };
    auto refuse = [] {
        tell_error1(201, "%s", "构件与有限元的关系数据有误，未装载");
        return 0;
    };
    // Everything is read into scratch lists first: a refused file changes nothing.
    int count = 0, unused = 0;
    // Width 2 is the least a line member can take: its position and its element count. The number
    // of members must equal the current model's, because the lists are handed out by index and the
    // stored position is ignored.
    if (!in.Count(count, 2) || count != static_cast<int>(m_pFemData->m_cLineGJ.size())) return refuse();
    std::vector<std::vector<CFemElement*>> lineElements(static_cast<std::size_t>(count));
    for (auto& list : lineElements) {
        int n = 0;
        if (!in.Next(unused) || !in.Count(n, 1)) return refuse();
        list.resize(static_cast<std::size_t>(n));
        for (CFemElement*& e : list)
            if (!element(e)) return refuse();
    }
    // An area member takes at least three values: position, node count and element count.
    if (!in.Count(count, 3) || count != static_cast<int>(m_pFemData->m_cMianGJ.size())) return refuse();
    std::vector<std::vector<CFemNode*>> areaNodes(static_cast<std::size_t>(count));
    std::vector<std::vector<CFemElement*>> areaElements(static_cast<std::size_t>(count));
    for (std::size_t a = 0; a < areaNodes.size(); ++a) {
        int n = 0;
        if (!in.Next(unused) || !in.Count(n, 1)) return refuse();
        areaNodes[a].resize(static_cast<std::size_t>(n));
        for (CFemNode*& p : areaNodes[a])
            if (!node(p)) return refuse();
        // Each element here is a pair, number and owner, hence width 2; the owner is read only to
        // move past it.
        if (!in.Count(n, 2)) return refuse();
        areaElements[a].resize(static_cast<std::size_t>(n));
        for (CFemElement*& e : areaElements[a])
            if (!element(e) || !in.Next(unused)) return refuse();
    }
    if (!in.Count(count, 1) || count != nodeCount) return refuse();
    std::vector<std::vector<CFemElement*>> nodeElements(static_cast<std::size_t>(count));
    for (auto& list : nodeElements) {
        int n = 0;
        if (!in.Count(n, 1)) return refuse();
        list.resize(static_cast<std::size_t>(n));
        for (CFemElement*& e : list)
            if (!element(e)) return refuse();
    }
    if (!in.AtEnd()) return refuse();
    // An element has one owner: one area member lists it at most once.
    std::unordered_set<const CFemElement*> owned;
    // One set serves all area members, so an element repeated within a member and one shared by
    // two members are both refused. Without this the later member would silently take over
    // m_nOwnerID.
    for (const auto& list : areaElements)
        for (const CFemElement* e : list)
            if (!owned.insert(e).second) return refuse();
    for (std::size_t i = 0; i < lineElements.size(); ++i) {
        auto& to = m_pFemData->m_cLineGJ[i]->m_cFemEle;
        to.insert(to.end(), lineElements[i].begin(), lineElements[i].end());
    }
    for (std::size_t a = 0; a < areaNodes.size(); ++a) {
        CJsMianGouJian3D& member = *m_pFemData->m_cMianGJ[a];
        member.m_cFemNode.insert(member.m_cFemNode.end(), areaNodes[a].begin(), areaNodes[a].end());
        for (CFemElement* e : areaElements[a]) {
            // The owner comes from the member's present ID, not from the file, so it matches even
            // if the stored one differs.
            e->m_nOwnerID = member.m_nID;
            member.m_cFemEle.push_back(e);
        }
    }
    // The problem model's own load attaches its elements to their nodes:
    // a node record adds only the users its node does not hold yet.
    for (std::size_t i = 0; i < nodeElements.size(); ++i) {
        auto& to = m_nodes[i]->m_elements;
        for (CFemElement* e : nodeElements[i])
            if (std::find(to.begin(), to.end(), e) == to.end()) to.push_back(e);
    }
    return 1;
}

// Lists only nodes within 0.001 of z = 0, with the first three combined displacements of each. The
// text is complete before the path is looked at; a null path ends in the error message and 0.
int CFemEasy3D::writedisplacement(const char* path) {
    RefreshCombinedResults();
    std::string text = "------------------------------------------------------------------------------------\n\n";
    text += "JOINT       x       y       z        ux       uy       uz\n";
    char line[160];
    for (const auto& n : m_nodes) {
        // Written as a negated "less than" so that a node whose z is not a number is skipped too.
        if (!(std::fabs(n->m_z) < 0.001)) continue;
        std::snprintf(line, sizeof line, "%5d  %6.2f  %6.2f  %6.2f %12.8f  %12.8f %12.8f\n", n->m_nNum, n->m_x, n->m_y,
                      n->m_z, n->m_fDisp[0], n->m_fDisp[1], n->m_fDisp[2]);
        text += line;
    }
    if (!path || !winport::WriteFileAtomic(path, text)) {
        tell_error1(201, "写文件%s出错", path ? path : "");
        return 0;
    }
    return 1;
}

// Draws the support symbols of the low nodes and the outlines of the low elements with three or
// more nodes. Push_ENV and Pop_ENV enclose the colour change, so a return added in between would
// need its own Pop_ENV.
int CFemEasy3D::Draw_BaseJianTu(CDXF_3D* dxf) {
    dxf->Push_ENV();
    dxf->SetCurColor("4");
    bool first = true;
    double lo[3] = {}, hi[3] = {};
    for (const auto& n : m_nodes) {
        if (n->m_z > 0.001) continue;
        const double p[3] = {n->m_x, n->m_y, n->m_z};
        for (int k = 0; k < 3; ++k) {
            lo[k] = first ? p[k] : std::min(lo[k], p[k]);
            hi[k] = first ? p[k] : std::max(hi[k], p[k]);
        }
        first = false;
    }
    // The longest edge of the box round the nodes up to z = 0.001 sets the symbol size: a base of
    // 40 by 20 gives s = 40 and symbols of size 2. With no such node s is 0.
    const double s = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
    // The first element decides the symbol set for the whole model. A value outside 0 to 2 draws
    // no symbols, while the elements are still drawn.
    const int style = m_elements.empty() ? 0 : m_elements.front()->m_nDofFamily;
    // One possible restraint: dof picks the entry of the node's m_nYueShu, and d is the axis along
    // which the symbol is drawn.
    struct Symbol {
        int dof, round;
        float d[3];
    };
    static const std::vector<Symbol> kStyles[3] = {
        {{0, 0, {0, 0, 1}}, {2, 0, {1, 0, 0}}, {4, 1, {0, 1, 0}}},
        {{2, 0, {0, 0, 1}}, {3, 1, {1, 0, 0}}, {4, 1, {0, 1, 0}}},
        {{0, 0, {1, 0, 0}}, {1, 0, {0, 1, 0}}, {2, 0, {0, 0, 1}}, {3, 1, {1, 0, 0}}, {4, 1, {0, 1, 0}}, {5, 1, {0, 0, 1}}},
    };
    const double baseZ = m_pFemData ? m_pFemData->m_fBaseZ : 0.0;
    const double tol = m_pFemData ? m_pFemData->m_fTol : 0.01;
    if (style >= 0 && style <= 2)
        for (const auto& n : m_nodes) {
            if (n->m_z > baseZ + 0.001 || IfGuLiDian(n.get())) continue;
            for (const Symbol& sym : kStyles[style])
                Draw3DYueShu(n->m_nYueShu[sym.dof], sym.round, dxf, F(n->m_x), F(n->m_y), F(n->m_z), F(s / 20.0),
                             sym.d[0], sym.d[1], sym.d[2], 0.0f);
        }
    float sizes[2] = {0.3f, dxf->m_fSize * 1.0f};
    for (const auto& e : m_elements) {
        // Leaves out beams and other two-node elements, and makes the access to the first three
        // nodes below valid.
        if (e->m_nodes.size() < 3) continue;
        if (e->m_nodes[0]->m_z < baseZ + tol && e->m_nodes[1]->m_z < baseZ + tol && e->m_nodes[2]->m_z < baseZ + tol)
            e->DrawDXF(0, dxf, sizes);
    }
    dxf->Pop_ENV();
    return 1;
}

// list[0] holds the number of IDs that follow, so {2, 5, 9} draws area members 5 and 9. An ID that
// matches no member is passed over. Two passes are needed, since the scale depends on the largest
// displacement of all the listed members.
int CFemEasy3D::Draw_BaseDisp(CDXF_3D* dxf, int, float scale, int* list) {
    RefreshCombinedResults();
    auto member = [&](int id) -> CJsMianGouJian3D* {
        if (m_pFemData)
            for (const auto& m : m_pFemData->m_cMianGJ)
                if (m->m_nID == id) return m.get();
        return nullptr;
    };
    // The tiny start value keeps scale / d defined when nothing moves. Otherwise the largest
    // displacement is drawn with length scale: scale 2 and a maximum of 0.01 give a factor of 200.
    double d = 1e-30;
    for (int i = 1; i <= list[0]; ++i)
        if (CJsMianGouJian3D* m = member(list[i]))
            for (CFemElement* e : m->m_cFemEle)
                if (e->m_nType == kTriangle || e->m_nType == kQuadrilateral) d = std::max(d, e->GetMaxDisp());
    dxf->SetCurColor("1");
    float sizes[2] = {static_cast<float>(scale / d), dxf->m_fSize * 0.25f};
    for (int i = 1; i <= list[0]; ++i)
        if (CJsMianGouJian3D* m = member(list[i]))
            for (CFemElement* e : m->m_cFemEle) e->DrawDXF(4, dxf, sizes);
    return 1;
}

// Appends to out without clearing it, area members first, then line members. Either list may be
// null. An element found under several members is added once for each.
int CFemEasy3D::SumFemElementinGJ(std::vector<CFemElement*>& out, std::vector<CJsLineGouJian3D*>* lines,
                                  std::vector<CJsMianGouJian3D*>* areas) {
    // The box of a member without elements shows once per call.
    elemsolver::BoxRunScope boxes;
    if (areas)
        for (CJsMianGouJian3D* m : *areas) {
            if (m->m_cFemEle.empty()) elemsolver::ShowRunBox("面构件上单元数为0");
            out.insert(out.end(), m->m_cFemEle.begin(), m->m_cFemEle.end());
        }
    if (lines)
        for (CJsLineGouJian3D* m : *lines) out.insert(out.end(), m->m_cFemEle.begin(), m->m_cFemEle.end());
    return 1;
}
