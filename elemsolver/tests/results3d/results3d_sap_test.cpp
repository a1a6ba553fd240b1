// The SAP2000 text export: a hand-made mesh against its whole text (areas
// for shells only, quadrilateral joints A, B, D, C, a triangle's third
// repeated, restraints of the nodes in use), and the driver's export whose
// joints are the nodes its tree finds at the written coordinates.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "elemsolver/ele_beam3d.h"
#include "elemsolver/ele_shell_qua4_thick.h"
#include "elemsolver/ele_shell_tri3_thick.h"
#include "elemsolver/fem_3d.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fem_node.h"
#include "loads3d/loads3d_models.h"
#include "winport/text_file.h"

namespace results3d_sap_test {

// Creates an empty file and returns its path, which the caller has to remove. Padding lengthens
// the name: 220 gives a path of 18 + 220 + 6 = 244 characters.
std::string TempFile(std::size_t padding = 0) {
    std::string name = "/tmp/results3d_sap" + std::string(padding, 'x') + "XXXXXX";
    // mkstemp writes the chosen letters over the six X's in place, so it needs the string's own
    // writable buffer.
    const int fd = mkstemp(name.data());
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot be
    // used in a function returning a string.
    EXPECT_GE(fd, 0);
    ::close(fd);
    return name;
}

// The fixed text from after the banner up to the first joint line. It is compared byte for byte,
// so the uneven spaces and the indents of the headings are part of the expectation.
const char* const kHead =
    "\nTABLE:  \"PROGRAM CONTROL\"\n"
    " ProgramName=SAP2000   Version=8.2.7   ProgLevel=Nonlinear   CurrUnits=\"KN, m, C\"   SteelCode=AISC-ASD89   "
    "ConcCode=\"ACI 318-99\"   AlumCode=\"AA-ASD 2000\"\n"
    "\n TABLE:  \"ACTIVE DEGREES OF FREEDOM\"\n"
    " UX=Yes   UY=Yes   UZ=Yes   RX=Yes   RY=Yes   RZ=Yes\n"
    "\n TABLE:  \"COORDINATE SYSTEMS\"\n"
    " Name=GLOBAL   Type=Cartesian   X=0   Y=0   Z=0   AboutZ=0   AboutY=0   AboutX=0\n"
    "\n TABLE:  \"MATERIAL LIST 1 - BY OBJECT TYPE\"\n"
    " ObjectType=Area   Material=CONC   TotalWeight=300\n"
    "\n TABLE:  \"MATERIAL LIST 2 - BY SECTION PROPERTY\"\n"
    "  Section=ASEC1   ObjectType=Area   TotalWeight=300\n"
    "\nTABLE:  \"JOINT COORDINATES\"\n";

// The fixed text between the last area and the first restraint line, ending with the heading of
// the restraint table.
const char* const kMiddle =
    "\nTABLE:  \"MATERIAL PROPERTIES 1 - GENERAL\"\n"
    "Material=CONC   Type=Isotropic   DesignType=Concrete    UnitMass=2.40068   UnitWeight=23.56161   "
    "E=2.482113E+07   U=.2   A=.0000099\n"
    "\nTABLE:  \"AREA SECTION PROPERTIES\"\n"
    "   Section=ASEC1   Material=CONC   MatAngle=0   AreaType=Shell   Type=Shell-Thin   Thickness=0.3  "
    "BendThick=0.3\n"
    "\nTABLE:  \"LOAD CASE DEFINITIONS\"\n"
    "   LoadCase=DEAD   DesignType=DEAD   SelfWtMult=1\n"
    "\nTABLE:  \"CASE - STATIC 1 - LOAD ASSIGNMENTS\"\n"
    "   Case=DEAD   LoadType=\"Load case\"   LoadName=DEAD   LoadSF=1\n"
    "\nTABLE:  \"JOINT RESTRAINT ASSIGNMENTS\"\n";

TEST(FemResults3DSap, MeshTextWithShellAreasOnly) {
    CFem3D model;
    // The sixth node belongs to no element: it is still expected among the joint coordinates but
    // gets no restraint line.
    const double at[6][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0.5}, {9, 9, 9}};
    for (int k = 0; k < 6; ++k) {
        auto node = std::make_unique<CFemNode>(6);
        node->m_nNum = k + 1;
        node->m_x = at[k][0], node->m_y = at[k][1], node->m_z = at[k][2];
        model.m_nodes.push_back(std::move(node));
    }
    // A value of 2 marks a fixed direction, so node 1 must be written with Yes six times.
    for (int d = 0; d < 6; ++d) model.m_nodes[0]->m_nYueShu[d] = 2;
    // Node 4 is fixed in its first direction only, which must give U1=Yes and No for the rest.
    model.m_nodes[3]->m_nYueShu[0] = 2;
    model.m_nodes[3]->m_nYueShu[4] = 1;  // a spring is no fixed support
    // Takes node numbers counted from 1 and links both ways, node to element and element to node.
    // These links are plain pointers; the model owns both kinds of object.
    auto add = [&](std::unique_ptr<CFemElement> e, std::initializer_list<int> nodes) {
        for (int n : nodes) {
            CFemNode* node = model.m_nodes[static_cast<std::size_t>(n - 1)].get();
            e->m_nodes.push_back(node);
            node->m_elements.push_back(e.get());
        }
        // Numbered before it is stored, so the first element gets 1.
        e->m_nNum = static_cast<int>(model.m_elements.size()) + 1;
        model.m_elements.push_back(std::move(e));
    };
    add(std::make_unique<CEleShellTri3Thick>(), {1, 2, 3});
    add(std::make_unique<CEleBeam3D>(), {1, 4});
    // The nodes run round the outline as 2, 4, 5, 3, and the export must swap the last two, giving
    // joints 2, 4, 3, 5.
    add(std::make_unique<CEleShellQua4Thick>(), {2, 4, 5, 3});
    const std::string path = TempFile(220);  // a banner longer than a table line
    ASSERT_EQ(model.WriteSAPTextModel_V8(path.c_str()), 1);
    std::string text;
    ASSERT_TRUE(winport::ReadFileBytes(path, text));
    std::remove(path.c_str());
    std::string expected = "\nFile " + path + " was saved on 100 by Halvard Soft RQNS.EXE\n" + kHead;
    char line[400];
    for (int k = 0; k < 6; ++k) {
        std::snprintf(line, sizeof line,
                      "   Joint=%d    CoordSys=GLOBAL   CoordType=Cartesian   XorR=%.6f   Y=%.6f   z=%.6f   "
                      "SpecialJt=No   GlobalX=%.6f   GlobalY=%.6f   GlobalZ=%.6f\n",
                      k + 1, at[k][0], at[k][1], at[k][2], at[k][0], at[k][1], at[k][2]);
        expected += line;
    }
    // The beam is element 2 and is left out, but the quadrilateral keeps its element number 3:
    // areas are not renumbered.
    expected += "\nTABLE:  \"CONNECTIVITY - AREA\"\n"
                "  Area=1  Joint1=1   Joint2=2   Joint3=3   Joint4=3\n"
                "  Area=3  Joint1=2   Joint2=4   Joint3=3   Joint4=5\n";
    expected += kMiddle;
    expected += "Joint=1  U1=Yes   U2=Yes   U3=Yes   R1=Yes   R2=Yes  R3=Yes\n"
                "Joint=2  U1=No   U2=No   U3=No   R1=No   R2=No  R3=No\n"
                "Joint=3  U1=No   U2=No   U3=No   R1=No   R2=No  R3=No\n"
                "Joint=4  U1=Yes   U2=No   U3=No   R1=No   R2=No  R3=No\n"
                "Joint=5  U1=No   U2=No   U3=No   R1=No   R2=No  R3=No\n"
                "\nTABLE:  \"AREA SECTION ASSIGNMENTS\"\n"
                "Area=1   Section=ASEC1   MatProp=Default\n"
                "Area=3   Section=ASEC1   MatProp=Default\n"
                "\nEND TABLE DATA\n";
    EXPECT_EQ(text, expected);
    // A file that cannot be opened is reported by the return value 0.
    EXPECT_EQ(model.WriteSAPTextModel_V8("/nonexistent-folder/x.s2k"), 0);
}

// The driver's export is protected: an outside program derives.
class Exporter : public CFemEasy3D {
public:
    using CFemEasy3D::WriteSAPTextModel_V8;
};

// Reads the exported text back line by line instead of comparing it whole, and checks each joint
// and area against the driver's own nodes and elements. The model is only filled, not solved,
// since the export needs just the mesh.
TEST(FemResults3DSap, DriverJointsAreTheNodesItsTreeFinds) {
    drive3dtest::ModelBuilder b;
    b.Shell(b.Rect(0.05, 0.1, 0.3, 1.37, 1.1, 0.25), 0.2, 0.0);
    ASSERT_EQ(b.Prepare(), 1);
    Exporter driver;
    ASSERT_EQ(loads3dtest::Fill(driver, b.model), 1);
    const std::string path = TempFile();
    ASSERT_EQ(driver.WriteSAPTextModel_V8(path.c_str()), 1);
    std::string text;
    ASSERT_TRUE(winport::ReadFileBytes(path, text));
    std::remove(path.c_str());
    std::istringstream lines(text);
    std::string line;
    int joints = 0, areas = 0;
    while (std::getline(lines, line)) {
        int n = 0, j[4];
        float x, y, z, gx, gy, gz;
        // Seven conversions, the number and six coordinates, identify a joint line; any other line
        // stops matching earlier and falls through to the area pattern.
        if (std::sscanf(line.c_str(),
                        "   Joint=%d    CoordSys=GLOBAL   CoordType=Cartesian   XorR=%f   Y=%f   z=%f   SpecialJt=No   "
                        "GlobalX=%f   GlobalY=%f   GlobalZ=%f",
                        &n, &x, &y, &z, &gx, &gy, &gz) == 7) {
            ++joints;
            const CFemNode& node = *driver.m_nodes[static_cast<std::size_t>(n - 1)];
            // This export is expected with three decimals, where the mesh export above writes six.
            char three[64];
            std::snprintf(three, sizeof three, "XorR=%.3f   Y=%.3f   z=%.3f", node.m_x, node.m_y, node.m_z);
            EXPECT_NE(line.find(three), std::string::npos) << line;
            // The rounded coordinates from the text must lead back to the same joint number.
            EXPECT_EQ(driver.FindJointNum(x, y, z), n) << line;
        } else if (std::sscanf(line.c_str(), "  Area=%d  Joint1=%d   Joint2=%d   Joint3=%d   Joint4=%d", &n, &j[0], &j[1],
                               &j[2], &j[3]) == 5) {
            ++areas;
            const CFemElement& e = *driver.m_elements[static_cast<std::size_t>(n - 1)];
            // Looks up the joint of an element's k-th node by its coordinates, narrowed to float
            // as the search takes them.
            auto at = [&](std::size_t k) {
                const CFemNode& c = *e.m_nodes[k];
                return driver.FindJointNum(static_cast<float>(c.m_x), static_cast<float>(c.m_y),
                                           static_cast<float>(c.m_z));
            };
            const bool quad = e.m_nodes.size() == 4;
            EXPECT_EQ(j[0], at(0));
            EXPECT_EQ(j[1], at(1));
            // A quadrilateral has its fourth node written third and its third node last; a
            // triangle has its third node in both places.
            EXPECT_EQ(j[2], at(quad ? 3 : 2));
            EXPECT_EQ(j[3], at(2));
        }
    }
    // The totals keep the loop from passing on nothing: if the line format changed, no line would
    // match and none of the checks inside would run.
    EXPECT_EQ(joints, static_cast<int>(driver.m_nodes.size()));
    // The model holds one shell member only, so every element must appear as an area.
    EXPECT_EQ(areas, static_cast<int>(driver.m_elements.size()));
}

}  // namespace results3d_sap_test
