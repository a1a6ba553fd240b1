// The container's commented text data file. Writing follows the record
// layout field for field; reading takes one data line per record (comment
// lines skipped), keeps defaults for missing fields, and refuses counts the
// rest of the file cannot hold, leaving the container as it was.

#include <algorithm>
#include <string>
#include <string_view>

#include "calcframe/field_scan.h"
#include "calcframe/line_reader.h"
#include "calcframe/text_file.h"
#include "elemsolver/fem_data_easy2d.h"

namespace {

// The unsigned word is printed through "%d", and the readers scan it as an int and cast it back. A
// word with all 32 bits set is therefore written as -1 and comes back unchanged.
int Word(std::uint32_t w) { return static_cast<int>(w); }

// The objects read from one file, appended only when all of it was read.
struct ReadModel {
    // The order is that of the file's first data line: m_nDivType, m_eEleType3, m_eEleType4,
    // m_nGauss, m_nHammer. LoadData indexes the array by position.
    int settings[5] = {};
    bool hasSettings = false;
    // These lists own what was read so far, so a failed read that returns early frees the partial
    // objects with them.
    std::vector<std::unique_ptr<CJsNode>> nodes;
    std::vector<std::unique_ptr<CJsLine>> lines;
    std::vector<std::unique_ptr<CJsDomain>> domains;
    std::vector<std::unique_ptr<CJsLineGouJian>> lineMembers;
    std::vector<std::unique_ptr<CJsMianGouJian>> areaMembers;
};

// Borrows the file and shares its read position. Every reader given the same RecordReader goes on
// where the previous one stopped, so a record must consume exactly its own lines.
class RecordReader {
public:
    explicit RecordReader(calcframe::TextFile* file) : file_(file) {}

    // The next data line; false at the end of the file.
    bool Next(std::string& line) { return fgets_skip_comment(line, 290, file_) != 0; }

    // Whether count records of at least one line each can still follow.
    bool Fits(int count) const {
        // The count comes straight from the file, so a negative one is refused here before the
        // cast to an unsigned type.
        if (count < 0) return false;
        const std::string& bytes = file_->Bytes();
        // Offset of the first unread byte: with 100 bytes in the file and 30 left, counting starts
        // at 70.
        const std::size_t at = bytes.size() - file_->BytesLeft();
        // The added 1 covers a last line without a newline: "a\nb" has one newline but two lines.
        // Comment lines are counted as well, so the result is an upper bound. Passing this test
        // does not promise that the records exist, and the readers still check each Next.
        const auto lines = static_cast<std::size_t>(std::count(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                                               bytes.end(), '\n')) +
                           1;
        return static_cast<std::size_t>(count) <= lines;
    }

    // count values of one line ("%g," or "%d," fields); false when the line
    // is missing or holds fewer fields.
    template <class T>
    bool Values(int count, std::vector<T>& out) {
        std::string line;
        if (!Next(line)) return false;
        const auto fields = calcframe::SplitFields(line);
        // Comparing with the fields actually present keeps a large count from running past them.
        // Surplus fields are ignored, which covers the separator SaveData leaves after the last
        // value.
        if (count < 0 || static_cast<std::size_t>(count) > fields.size()) return false;
        for (int i = 0; i < count; ++i) {
            // Starts from zero so that no indeterminate value can reach the list, whatever
            // ScanField makes of the field.
            T value{};
            calcframe::ScanField(fields[static_cast<std::size_t>(i)], &value);
            out.push_back(value);
        }
        return true;
    }

private:
    calcframe::TextFile* file_;
};

// A node takes one line, whose last field is the number of loads, and then one line per load.
// False means that a line was missing or the load count cannot fit. The half-filled node is then
// dropped by ReadList.
bool ReadNode(RecordReader& in, CJsNode& node) {
    std::string line;
    // Starting at 0 means that a record ending before the load count is taken as a node without
    // loads, and no load lines are consumed for it.
    int tmp = 0, loads = 0;
    if (!in.Next(line)) return false;
    calcframe::vsscanf(line, "%d,%d,%g,%g,%g,%d,%d,%d,%g,%g,%g,%d\n", &tmp, &node.m_nID, &node.m_fx, &node.m_fy,
                       &node.m_fAngle, &node.m_eYS[0], &node.m_eYS[1], &node.m_eYS[2], &node.m_fYSValue[0],
                       &node.m_fYSValue[1], &node.m_fYSValue[2], &loads);
    node.m_dwTmp = static_cast<std::uint32_t>(tmp);
    // Checked before the loop so that a damaged count fails at once instead of swallowing the
    // records that follow as loads.
    if (!in.Fits(loads)) return false;
    for (int i = 0; i < loads; ++i) {
        auto load = std::make_unique<CJsNodeLoad>();
        int w = 0;
        if (!in.Next(line)) return false;
        calcframe::vsscanf(line, "%d,%d,%d,%g,%g,%g,\n", &w, &load->m_nID, &load->m_nGongKuangHao, &load->m_fP[0],
                           &load->m_fP[1], &load->m_fP[2]);
        load->m_dwTmp = static_cast<std::uint32_t>(w);
        node.m_cLoad.push_back(std::move(load));
    }
    return true;
}

// The fifteenth field is the number of fixed division points. When it is not zero, one further
// line holds all of them, for example a count of 3 followed by "0.25,0.5,0.75,".
bool ReadLine(RecordReader& in, CJsLine& l) {
    std::string line;
    int tmp = 0, divisions = 0;
    if (!in.Next(line)) return false;
    calcframe::vsscanf(line, "%d,%d,%d,%d,%d,%g,%g,%g,%d,%d,%d,%g,%g,%g,%d,\n", &tmp, &l.m_nID, &l.m_nNodeID[0],
                       &l.m_nNodeID[1], &l.m_bArc, &l.m_fxc, &l.m_fyc, &l.m_fDivLen, &l.m_eYS[0], &l.m_eYS[1],
                       &l.m_eYS[2], &l.m_fYSValue[0], &l.m_fYSValue[1], &l.m_fYSValue[2], &divisions);
    l.m_dwTmp = static_cast<std::uint32_t>(tmp);
    // SaveData writes no second line for an empty list, so calling Values with 0 would swallow the
    // next record. A negative count gets past the first test but is refused in Values.
    return divisions == 0 || in.Values(divisions, l.m_cFixedDivPoint);
}

bool ReadDomain(RecordReader& in, CJsDomain& d) {
    std::string line;
    int tmp = 0, count = 0;
    if (!in.Next(line)) return false;
    calcframe::vsscanf(line, "%d,%d,%d\n", &tmp, &d.m_nID, &count);
    d.m_dwTmp = static_cast<std::uint32_t>(tmp);
    // As with division points, an empty list has no line of its own and nothing more may be read
    // for it.
    return count == 0 || in.Values(count, d.m_cLineID);
}

// Works like ReadNode, except that the load count is the seventeenth of nineteen fields. A record
// that stops right after it is still accepted, and m_fGama and m_fAlfa keep the values of a new
// object.
bool ReadLineMember(RecordReader& in, CJsLineGouJian& m) {
    std::string line;
    int tmp = 0, loads = 0;
    if (!in.Next(line)) return false;
    calcframe::vsscanf(line, "%d,%d,%d,%d,%d,%d,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%d,%g,%g\n", &tmp, &m.m_nID,
                       &m.m_nJsLineID, &m.m_bVirtual, &m.m_bJiao[0], &m.m_bJiao[1], &m.m_fE, &m.m_fIy, &m.m_fIt,
                       &m.m_fG, &m.m_fFai, &m.m_fB, &m.m_fK, &m.m_fMju, &m.m_fA, &m.m_fIz, &loads, &m.m_fGama,
                       &m.m_fAlfa);
    m.m_dwTmp = static_cast<std::uint32_t>(tmp);
    if (!in.Fits(loads)) return false;
    for (int i = 0; i < loads; ++i) {
        auto load = std::make_unique<CJsLineLoad>();
        int w = 0;
        if (!in.Next(line)) return false;
        calcframe::vsscanf(line, "%d,%d,%d,%d,%g,%g,%g,%g\n", &w, &load->m_nID, &load->m_nGongKuangHao, &load->m_nType,
                           &load->m_fP[0], &load->m_fP[1], &load->m_fP[2], &load->m_fP[3]);
        load->m_dwTmp = static_cast<std::uint32_t>(w);
        m.m_cLoad.push_back(std::move(load));
    }
    return true;
}

// Two counts steer this record: the fourth field gives the holes and the ninth the loads. The hole
// numbers share one line, while each load has its own.
bool ReadAreaMember(RecordReader& in, CJsMianGouJian& m) {
    std::string line;
    int tmp = 0, holes = 0, loads = 0;
    if (!in.Next(line)) return false;
    calcframe::vsscanf(line, "%d,%d,%d,%d,%g,%g,%g,%g,%d,%d,%g\n", &tmp, &m.m_nID, &m.m_nDomainID, &holes, &m.m_fE,
                       &m.m_fMju, &m.m_fK, &m.m_fThick, &loads, &m.m_bVirtual, &m.m_fGama);
    m.m_dwTmp = static_cast<std::uint32_t>(tmp);
    // The hole line comes before the loads in the file. Reading it later would parse the hole
    // numbers as a load record and shift everything after it.
    if (holes != 0 && !in.Values(holes, m.m_cHoleID)) return false;
    // Tested after the hole line is consumed, so the count is measured against what is really left
    // for loads.
    if (!in.Fits(loads)) return false;
    for (int i = 0; i < loads; ++i) {
        auto load = std::make_unique<CJsMianLoad>();
        int w = 0;
        if (!in.Next(line)) return false;
        calcframe::vsscanf(line, "%d,%d,%d,%d,%g,%d,%d\n", &w, &load->m_nID, &load->m_nGongKuangHao,
                           &load->m_nLoadType, &load->m_fQ, &load->m_nHostID, &load->m_nDaoHeType);
        load->m_dwTmp = static_cast<std::uint32_t>(w);
        m.m_cLoad.push_back(std::move(load));
    }
    return true;
}

// Runs one of the record readers count times and stops at the first failure. Objects finished
// before that stay in out, which is harmless because LoadData then discards the whole ReadModel. A
// count of 0 succeeds without touching the file.
template <class T, class ReadFn>
bool ReadList(RecordReader& in, int count, std::vector<std::unique_ptr<T>>& out, ReadFn read) {
    for (int i = 0; i < count; ++i) {
        auto object = std::make_unique<T>();
        if (!read(in, *object)) return false;
        out.push_back(std::move(object));
    }
    return true;
}

// Moves ownership behind the objects already in the container, so loading adds to a model rather
// than replacing it. The source vector keeps its length but holds null pointers afterwards.
template <class T>
void Append(std::vector<std::unique_ptr<T>>& to, std::vector<std::unique_ptr<T>>& from) {
    for (auto& object : from) to.push_back(std::move(object));
}

}  // namespace

// Reads the settings line, the line of five counts and then the five lists, all into a local
// ReadModel. The members change only after the last record has been read. On 0 the container is as
// before, but the file position may have moved.
int CFemDataEasy2D::LoadData(calcframe::TextFile* file) {
    if (!file) return 0;
    RecordReader in(file);
    ReadModel read;
    std::string line;
    if (!in.Next(line)) return 0;
    int* s = read.settings;
    // Seeded with the current settings so that a short line changes only what it names: "2,1"
    // replaces the first two and keeps the other three.
    s[0] = m_nDivType, s[1] = m_eEleType3, s[2] = m_eEleType4, s[3] = m_nGauss, s[4] = m_nHammer;
    calcframe::vsscanf(line, "%d,%d,%d,%d,%d\n", &s[0], &s[1], &s[2], &s[3], &s[4]);
    // Zeros make a count missing from the line mean an empty list.
    int n[5] = {};
    if (!in.Next(line)) return 0;
    calcframe::vsscanf(line, "%d,%d,%d,%d,%d\n", &n[0], &n[1], &n[2], &n[3], &n[4]);
    // Wider than int because five counts that each fit an int can overflow one when added.
    long long total = 0;
    for (int count : n) {
        if (!in.Fits(count)) return 0;
        total += count;
    }
    // Each count may fit alone while the sum does not: with 100 lines left, two lists of 60 pass
    // the loop but their total of 120 fails here. The total is clamped because Fits takes an int.
    if (total > 0 && !in.Fits(static_cast<int>(std::min<long long>(total, 0x7fffffff)))) return 0;
    // The short-circuit order is the file order. Each list must begin where the previous one
    // ended, and the first failure stops the rest.
    if (!ReadList(in, n[0], read.nodes, ReadNode) || !ReadList(in, n[1], read.lines, ReadLine) ||
        !ReadList(in, n[2], read.domains, ReadDomain) || !ReadList(in, n[3], read.lineMembers, ReadLineMember) ||
        !ReadList(in, n[4], read.areaMembers, ReadAreaMember))
        return 0;
    // From here on no input is read, so the settings and the five lists take effect together.
    m_nDivType = s[0], m_eEleType3 = s[1], m_eEleType4 = s[2], m_nGauss = s[3], m_nHammer = s[4];
    Append(m_cNode, read.nodes);
    Append(m_cLine, read.lines);
    Append(m_cDomain, read.domains);
    Append(m_cLineGJ, read.lineMembers);
    Append(m_cMianGJ, read.areaMembers);
    return 1;
}

// Writes what LoadData reads, in the same order, so a change to a record here needs the same
// change in its reader. The "##" lines are the comments that reading skips.
int CFemDataEasy2D::SaveData(calcframe::TextFile* f) {
    if (!f) return 0;
    f->Puts("##澈衡有限元内部数据文件\n");
    f->Puts("##m_nDivType m_eEleType3 m_eEleType4 m_nGauss m_nHammer\n");
    f->Printf("%d, \t%d, \t%d, \t%d, \t%d \n", m_nDivType, m_eEleType3, m_eEleType4, m_nGauss, m_nHammer);
    f->Puts("##nNode nLine nDomain nLineGj nMianGj\n");
    // The counts have to precede the lists, because LoadData learns only from them where one list
    // ends and the next begins.
    f->Printf("%d, \t%d, \t%d, \t%d, \t%d, \n", static_cast<int>(m_cNode.size()), static_cast<int>(m_cLine.size()),
              static_cast<int>(m_cDomain.size()), static_cast<int>(m_cLineGJ.size()), static_cast<int>(m_cMianGJ.size()));
    f->Puts("##CJsNodeLoad: m_dwTmp,m_nID, m_nGongKuangHao, m_fP[1,2,3]\n");
    f->Puts("##CJsNode: m_dwTmp,m_nID,m_fx, m_fy, m_fAnglem_eYS[0,1,2], m_fYSValue[0,1,2], m_cLoad.GetSize\n");
    for (const auto& p : m_cNode) {
        // The load count closes the record and must equal the number of lines written next, since
        // ReadNode consumes exactly that many.
        f->Printf("%d,%d,\t%f,%f,%f,\t%d,%d,%d,\t%f,%f,%f,\t%d\n", Word(p->m_dwTmp), p->m_nID, p->m_fx, p->m_fy,
                  p->m_fAngle, p->m_eYS[0], p->m_eYS[1], p->m_eYS[2], p->m_fYSValue[0], p->m_fYSValue[1],
                  p->m_fYSValue[2], static_cast<int>(p->m_cLoad.size()));
        for (const auto& l : p->m_cLoad)
            f->Printf("%d,%d,\t%d,\t%g,%g,%g,\n", Word(l->m_dwTmp), l->m_nID, l->m_nGongKuangHao, l->m_fP[0], l->m_fP[1],
                      l->m_fP[2]);
    }
    f->Puts("##CJsLine m_dwTmp, m_nID, m_nNodeID[0,1], m_bArc, m_fxc, m_fyc,m_fDivLen,m_eYS[0,1,2],m_fYSValue[0,1,2], "
            "m_cFixedDivPoint \n");
    for (const auto& l : m_cLine) {
        f->Printf("%d,%d,\t%d,%d,%d,\t%f,%f,\t%f,\t%d,%d,%d,\t%f,%f,%f,%d\n", Word(l->m_dwTmp), l->m_nID, l->m_nNodeID[0],
                  l->m_nNodeID[1], l->m_bArc, l->m_fxc, l->m_fyc, l->m_fDivLen, l->m_eYS[0], l->m_eYS[1], l->m_eYS[2],
                  l->m_fYSValue[0], l->m_fYSValue[1], l->m_fYSValue[2], static_cast<int>(l->m_cFixedDivPoint.size()));
        // Nothing is written for an empty list, not even a blank line, matching the zero case in
        // ReadLine. Otherwise all points go on one line, because Values reads a single one.
        if (!l->m_cFixedDivPoint.empty()) {
            for (double t : l->m_cFixedDivPoint) f->Printf("%f,\t", t);
            f->Puts("\n");
        }
    }
    f->Puts("##m_cDomain: m_dwTmp, m_nID,   m_cLineID\n");
    for (const auto& d : m_cDomain) {
        f->Printf("%d,%d,\t%d\n", Word(d->m_dwTmp), d->m_nID, static_cast<int>(d->m_cLineID.size()));
        // Same rule as for division points: no line at all when the count just written is 0.
        if (!d->m_cLineID.empty()) {
            for (int id : d->m_cLineID) f->Printf("%d,\t", id);
            f->Puts("\n");
        }
    }
    f->Puts("##m_cLineGJ:m_dwTmp, m_nID,m_nJsLineID, m_bVirtual, m_bJiao[0,1], m_fE,  m_fIy,  m_fIt, m_fG,  m_fFai,  "
            "m_fB,  m_fK,m_fMju,\t  m_fA,  m_fIz,  m_cLoad, m_fGama \n");
    for (const auto& m : m_cLineGJ) {
        // The load count stands before m_fGama and m_fAlfa, not at the end, as ReadLineMember
        // expects.
        f->Printf("%d,%d,\t%d,%d,%d,%d,\t%f,%f,%f,\t%f,%f,%f,\t%f,%f,%f,%f,\t%d,%g,%g\n", Word(m->m_dwTmp), m->m_nID,
                  m->m_nJsLineID, m->m_bVirtual, m->m_bJiao[0], m->m_bJiao[1], m->m_fE, m->m_fIy, m->m_fIt, m->m_fG,
                  m->m_fFai, m->m_fB, m->m_fK, m->m_fMju, m->m_fA, m->m_fIz, static_cast<int>(m->m_cLoad.size()),
                  m->m_fGama, m->m_fAlfa);
        for (const auto& l : m->m_cLoad) {
            // Repeated before every load. The reader skips it, though Fits counts it as a line.
            f->Puts("##CJsLineLoad: m_dwTmp,m_nID, m_nGongKuangHao,m_nType, m_fP[1,2,3,4]\n");
            f->Printf("%d,%d,\t%d,%d,\t%f,%f,%f,%f\n", Word(l->m_dwTmp), l->m_nID, l->m_nGongKuangHao, l->m_nType,
                      l->m_fP[0], l->m_fP[1], l->m_fP[2], l->m_fP[3]);
        }
    }
    f->Puts("##m_cMianGJ:m_dwTmp, m_nID,m_nDomainID,  nHole, m_fE,m_fMju,   m_fK, m_fThick, m_cLoad, m_bVirtual, "
            "m_fGama\n");
    for (const auto& m : m_cMianGJ) {
        f->Printf("%d,%d,%d,%d,%f,%f,%f,%f,%d,%d,%f\n", Word(m->m_dwTmp), m->m_nID, m->m_nDomainID,
                  static_cast<int>(m->m_cHoleID.size()), m->m_fE, m->m_fMju, m->m_fK, m->m_fThick,
                  static_cast<int>(m->m_cLoad.size()), m->m_bVirtual, m->m_fGama);
        // The hole line has to come before the loads, the order in which ReadAreaMember takes
        // them.
        if (!m->m_cHoleID.empty()) {
            for (int id : m->m_cHoleID) f->Printf("%d,", id);
            f->Puts("\n");
        }
        // Written even for a member without loads, where it is just another skipped comment line.
        f->Puts("##m_dwTmp, m_nID, m_nGongKuangHao, m_nLoadType,m_fQ, m_nHostID, m_nDaoHeType\n");
        for (const auto& l : m->m_cLoad)
            f->Printf("%d,%d,%d,%d,%f,%d,%d\n", Word(l->m_dwTmp), l->m_nID, l->m_nGongKuangHao, l->m_nLoadType, l->m_fQ,
                      l->m_nHostID, l->m_nDaoHeType);
    }
    return 1;
}
