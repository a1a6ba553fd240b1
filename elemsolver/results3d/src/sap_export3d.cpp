// The SAP2000 version 8 text model of a 3D mesh: joints, the shells as
// areas, fixed supports of the nodes in use, and fixed texts for material,
// section and load case. Written whole; the path is the caller's, used as
// a file name and printed in the banner as an argument.

#include <cstdio>
#include <functional>
#include <string>

#include "elemsolver/fem_3d.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/fem_node.h"
#include "results3d_geometry.h"
#include "winport/text_file.h"

using namespace elemsolver::results3d;

namespace {

// Formats once into a line buffer; a longer text (the banner's path) is
// formatted again in place at the end of `out`.
template <class... Args>
void Append(std::string& out, const char* format, Args... args) {
    char line[256];
    const int n = std::snprintf(line, sizeof line, format, args...);
    if (n <= 0) return;
    const auto size = static_cast<std::size_t>(n);
    if (size < sizeof line) {
        out.append(line, size);
        return;
    }
    const std::size_t at = out.size();
    out.resize(at + size + 1);
    std::snprintf(out.data() + at, size + 1, format, args...);
    out.resize(at + size);
}

// The export of a model's lists; joint numbers of the area corners from
// `joint`, coordinates in `jointFormat`.
std::string SapText(CFem3D& model, const char* path, const char* jointFormat,
                    const std::function<int(const CFemNode&)>& joint) {
    std::string out;
    // About a line and a half a node and two lines an element.
    out.reserve(320 * model.m_nodes.size() + 100 * model.m_elements.size() + 4096);
    Append(out, "\nFile %s was saved on %s by Halvard Soft RQNS.EXE\n", path, "100");
    out += "\nTABLE:  \"PROGRAM CONTROL\"\n";
    out += " ProgramName=SAP2000   Version=8.2.7   ProgLevel=Nonlinear   CurrUnits=\"KN, m, C\"   "
           "SteelCode=AISC-ASD89   ConcCode=\"ACI 318-99\"   AlumCode=\"AA-ASD 2000\"\n";
    out += "\n TABLE:  \"ACTIVE DEGREES OF FREEDOM\"\n";
    out += " UX=Yes   UY=Yes   UZ=Yes   RX=Yes   RY=Yes   RZ=Yes\n";
    out += "\n TABLE:  \"COORDINATE SYSTEMS\"\n";
    out += " Name=GLOBAL   Type=Cartesian   X=0   Y=0   Z=0   AboutZ=0   AboutY=0   AboutX=0\n";
    out += "\n TABLE:  \"MATERIAL LIST 1 - BY OBJECT TYPE\"\n";
    out += " ObjectType=Area   Material=CONC   TotalWeight=300\n";
    out += "\n TABLE:  \"MATERIAL LIST 2 - BY SECTION PROPERTY\"\n";
    out += "  Section=ASEC1   ObjectType=Area   TotalWeight=300\n";
    out += "\nTABLE:  \"JOINT COORDINATES\"\n";
    int number = 0;
    for (const auto& n : model.m_nodes) {
        ++number;
        Append(out, jointFormat, number, n->m_x, n->m_y, n->m_z, n->m_x, n->m_y, n->m_z);
    }
    // Only shells are areas: beams have two nodes and super elements none.
    out += "\nTABLE:  \"CONNECTIVITY - AREA\"\n";
    for (const auto& e : model.m_elements) {
        if (e->m_nType == kTriangle) {
            const int a = joint(*e->m_nodes[0]), b = joint(*e->m_nodes[1]), c = joint(*e->m_nodes[2]);
            Append(out, "  Area=%d  Joint1=%d   Joint2=%d   Joint3=%d   Joint4=%d\n", e->m_nNum, a, b, c, c);
        } else if (e->m_nType == kQuadrilateral) {
            Append(out, "  Area=%d  Joint1=%d   Joint2=%d   Joint3=%d   Joint4=%d\n", e->m_nNum, joint(*e->m_nodes[0]),
                   joint(*e->m_nodes[1]), joint(*e->m_nodes[3]), joint(*e->m_nodes[2]));
        }
    }
    out += "\nTABLE:  \"MATERIAL PROPERTIES 1 - GENERAL\"\n";
    out += "Material=CONC   Type=Isotropic   DesignType=Concrete    UnitMass=2.40068   UnitWeight=23.56161   "
           "E=2.482113E+07   U=.2   A=.0000099\n";
    out += "\nTABLE:  \"AREA SECTION PROPERTIES\"\n";
    out += "   Section=ASEC1   Material=CONC   MatAngle=0   AreaType=Shell   Type=Shell-Thin   Thickness=0.3  "
           "BendThick=0.3\n";
    out += "\nTABLE:  \"LOAD CASE DEFINITIONS\"\n";
    out += "   LoadCase=DEAD   DesignType=DEAD   SelfWtMult=1\n";
    out += "\nTABLE:  \"CASE - STATIC 1 - LOAD ASSIGNMENTS\"\n";
    out += "   Case=DEAD   LoadType=\"Load case\"   LoadName=DEAD   LoadSF=1\n";
    out += "\nTABLE:  \"JOINT RESTRAINT ASSIGNMENTS\"\n";
    number = 0;
    for (const auto& n : model.m_nodes) {
        ++number;
        if (model.IfGuLiDian(n.get())) continue;
        auto fixed = [&](int k) { return n->m_nYueShu[k] == 2 ? "Yes" : "No"; };
        Append(out, "Joint=%d  U1=%s   U2=%s   U3=%s   R1=%s   R2=%s  R3=%s\n", number, fixed(0), fixed(1), fixed(2),
               fixed(3), fixed(4), fixed(5));
    }
    out += "\nTABLE:  \"AREA SECTION ASSIGNMENTS\"\n";
    for (const auto& e : model.m_elements)
        if (e->m_nType == kTriangle || e->m_nType == kQuadrilateral)
            Append(out, "Area=%d   Section=ASEC1   MatProp=Default\n", e->m_nNum);
    out += "\nEND TABLE DATA\n";
    return out;
}

int WriteSap(const char* path, const std::string& text) {
    if (!path || !winport::WriteFileAtomic(path, text)) {
        tell_js_msg(100, "打开文件失败: %s", path ? path : "");
        return 0;
    }
    return 1;
}

}  // namespace

int CFem3D::WriteSAPTextModel_V8(const char* path) {
    const char* format = "   Joint=%d    CoordSys=GLOBAL   CoordType=Cartesian   XorR=%.6f   Y=%.6f   z=%.6f   "
                         "SpecialJt=No   GlobalX=%.6f   GlobalY=%.6f   GlobalZ=%.6f\n";
    return WriteSap(path, SapText(*this, path ? path : "", format, [](const CFemNode& n) { return n.m_nNum; }));
}

int CFemEasy3D::WriteSAPTextModel_V8(const char* path) {
    const char* format = "   Joint=%d    CoordSys=GLOBAL   CoordType=Cartesian   XorR=%.3f   Y=%.3f   z=%.3f   "
                         "SpecialJt=No   GlobalX=%.3f   GlobalY=%.3f   GlobalZ=%.3f\n";
    return WriteSap(path, SapText(*this, path ? path : "", format, [this](const CFemNode& n) {
                        return FindJointNum(F(n.m_x), F(n.m_y), F(n.m_z));
                    }));
}
