// The put-aside files of a solved 3D model: saved and loaded into a fresh
// driver with the same numbers, owners and results; damaged relation files
// refused with nothing taken over; the displacement table; refused paths.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "calcframe/globals.h"
#include "calcframe/dxf_3d.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fem_node.h"
#include "loads3d/loads3d_models.h"
#include "winport/message_box.h"
#include "winport/text_file.h"

namespace results3d_files_test {

using drive3dtest::ModelBuilder;

// Two 2 x 2 slabs side by side at z, clamped at x = 0 and x = 4, loaded.
struct TwoSlabs {
    // The model is declared before the driver that works on it, so it is built first and destroyed
    // last.
    ModelBuilder b;
    CFemEasy3D driver;
    explicit TwoSlabs(double z = 0.0) {
        CJsMianGouJian3D* left = b.Shell(b.Rect(0, 0, z, 2, 2, 0.5), 0.2, 0.0);
        CJsMianGouJian3D* right = b.Shell(b.Rect(2, 0, z, 2, 2, 0.5), 0.2, 0.0);
        // The indexes 3 and 5 rest on the order in which the two Rect calls create their lines.
        // Changing those calls would move the clamps to other edges.
        for (CJsLine3D* edge : {b.model.m_cLine[3].get(), b.model.m_cLine[5].get()})
            for (int k = 0; k < 6; ++k) edge->m_eYS[k] = 2;
        for (CJsMianGouJian3D* m : {left, right}) {
            auto load = std::make_unique<CJsMianLoad3D>();
            load->m_nID = 1;
            load->m_nGongKuangHao = 1;
            // The right slab carries twice the load of the left one, so the two do not mirror each
            // other and mixed-up results would show.
            load->m_fQ = m == left ? -10.0 : -20.0;
            m->m_cLoad.push_back(std::move(load));
        }
        EXPECT_EQ(b.Prepare(), 1);
        EXPECT_TRUE(loads3dtest::Solve(driver, b.model));
    }
};

// A work folder with its temp/ for the test's time.
struct WorkFolder {
    // The old path is saved by this initializer, before the constructor body replaces the global,
    // and the destructor puts it back for the tests that follow.
    std::string saved = G_strWorkPath, path;
    WorkFolder() {
        char name[] = "/tmp/results3d_filesXXXXXX";
        // mkdtemp writes the chosen name over the X's, so it needs a writable array. The slash at
        // the end matters, because file and folder names are simply appended to the path.
        path = std::string(mkdtemp(name)) + "/";
        EXPECT_EQ(::mkdir((path + "temp").c_str(), 0700), 0);
        G_strWorkPath = path;
    }
    ~WorkFolder() {
        G_strWorkPath = saved;
        std::system(("rm -rf '" + path + "'").c_str());
    }
};

// Nodes and elements are recorded by their numbers and not by pointer, since a second driver holds
// objects of its own and the pointers would differ even for equal models.
struct Snapshot {
    std::vector<std::vector<int>> nodes, elements, owners;
    std::vector<std::array<double, 6>> disp;
    explicit Snapshot(CFemEasy3D& d) {
        for (const auto& m : d.m_pFemData->m_cMianGJ) {
            nodes.emplace_back(), elements.emplace_back(), owners.emplace_back();
            for (const CFemNode* n : m->m_cFemNode) nodes.back().push_back(n->m_nNum);
            for (const CFemElement* e : m->m_cFemEle)
                elements.back().push_back(e->m_nNum), owners.back().push_back(e->m_nOwnerID);
        }
        for (const auto& n : d.m_nodes) {
            std::array<double, 6> u{};
            std::copy(n->m_fDisp, n->m_fDisp + 6, u.begin());
            disp.push_back(u);
        }
    }
    bool operator==(const Snapshot&) const = default;
};

TEST(FemResults3DFiles, SavedModelLoadsIntoAFreshDriver) {
    WorkFolder work;
    TwoSlabs s;
    // The snapshot has to come before the load: the fresh driver works on the same model, so
    // loading replaces the member lists that are recorded here.
    const Snapshot before(s.driver);
    ASSERT_GT(before.nodes[0].size(), 0u);
    ASSERT_EQ(s.driver.SaveTotalData(), 1);
    CFemEasy3D fresh;
    fresh.m_pFemData = &s.b.model;
    fresh.Init();
    ASSERT_EQ(fresh.LoadTotalData(), 1);
    const Snapshot after(fresh);
    EXPECT_EQ(after.nodes, before.nodes);
    EXPECT_EQ(after.elements, before.elements);
    EXPECT_EQ(after.owners, before.owners);
    // The displacements are compared exactly, with no tolerance, so a file format that rounds them
    // would fail here.
    EXPECT_EQ(after.disp, before.disp) << "bit for bit";
    for (std::size_t i = 0; i < fresh.m_nodes.size(); ++i)
        EXPECT_EQ(fresh.m_nodes[i]->m_elements.size(), s.driver.m_nodes[i]->m_elements.size());
}

TEST(FemResults3DFiles, DamagedRelationFilesTakeNothingOver) {
    TwoSlabs s;
    char* buffer = nullptr;
    std::size_t size = 0;
    // The stream allocates the buffer itself. Buffer and size are settled only by the fclose, so
    // they are read after it, and the buffer has to be released with free.
    std::FILE* memory = open_memstream(&buffer, &size);
    ASSERT_EQ(s.driver.SaveFemData(memory), 1);
    std::fclose(memory);
    // The size is given because the records are binary and contain zero bytes, at which a plain C
    // string would end.
    const std::string good(buffer, size);
    std::free(buffer);
    // The bytes come in by value, so each call damages its own copy and good stays whole. The
    // index counts integers of four bytes: index 3 changes bytes 12 to 15.
    auto setInt = [](std::string bytes, std::size_t index, std::int32_t v) {
        std::memcpy(&bytes[4 * index], &v, 4);
        return bytes;
    };
    const auto& left = s.b.model.m_cMianGJ[0];
    const std::size_t nodesOfLeft = left->m_cFemNode.size();
    // Four integers precede the node numbers, which therefore start at index 4, and the element
    // count follows them. With 25 nodes that count is at index 29 and the first element at 30.
    const std::size_t firstElement = 5 + nodesOfLeft;  // nL 0, nA, position, count, nodes, count2
    const auto elements = static_cast<std::int32_t>(s.driver.m_elements.size());
    const auto nodes = static_cast<std::int32_t>(s.driver.m_nodes.size());
    // Each entry spoils one thing and leaves the rest intact. The numbers 0 and N + 1 lie just
    // outside the valid range, and the entry with two members puts an element of the right slab
    // into the left one's list.
    const struct {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"cut", good.substr(0, good.size() / 2)},
        {"count beyond the bytes", setInt(good, 3, 0x7fffffff)},
        {"element 0", setInt(good, firstElement, 0)},
        {"element N + 1", setInt(good, firstElement, elements + 1)},
        {"node N + 1", setInt(good, 4, nodes + 1)},
        {"an element of two members", setInt(good, firstElement, s.b.model.m_cMianGJ[1]->m_cFemEle[0]->m_nNum)},
        {"wrong member count", setInt(good, 1, 3)},
        {"bytes beyond the records", setInt(good, good.size() / 4 - 1 - s.driver.m_nodes.back()->m_elements.size(), 0)},
    };
    // The number of elements at each node is noted before anything is loaded, as the state that
    // the refused files must leave unchanged.
    std::vector<std::size_t> users;
    for (const auto& n : s.driver.m_nodes) users.push_back(n->m_elements.size());
    // The member lists are emptied first, so that lists still empty after a refused load prove
    // that nothing was taken over from the part read before the damage.
    s.b.model.FemClear();
    for (const auto& d : damaged) {
        // fmemopen works on a writable buffer in place, so each round needs its own copy, which
        // must live until the stream is closed.
        std::string bytes = d.bytes;
        std::FILE* f = fmemopen(bytes.data(), bytes.size(), "rb");
        EXPECT_EQ(s.driver.LoadFemData(f), 0) << d.what;
        std::fclose(f);
        for (const auto& m : s.b.model.m_cMianGJ) EXPECT_TRUE(m->m_cFemNode.empty() && m->m_cFemEle.empty()) << d.what;
        for (std::size_t i = 0; i < users.size(); ++i) EXPECT_EQ(s.driver.m_nodes[i]->m_elements.size(), users[i]);
    }
    // The undamaged bytes come last, on the same driver: they must still load after all those
    // refusals.
    std::string bytes = good;
    std::FILE* f = fmemopen(bytes.data(), bytes.size(), "rb");
    EXPECT_EQ(s.driver.LoadFemData(f), 1);
    std::fclose(f);
    EXPECT_EQ(left->m_cFemNode.size(), nodesOfLeft);
}

TEST(FemResults3DFiles, DisplacementTableAndRefusedPaths) {
    WorkFolder work;
    // All nodes of this model lie at z = 3, and the table lists only those at z = 0, so just its
    // heading is left.
    TwoSlabs high(3.0);
    const std::string table = work.path + "disp.txt";
    ASSERT_EQ(high.driver.writedisplacement(table.c_str()), 1);
    std::string text;
    ASSERT_TRUE(winport::ReadFileBytes(table, text));
    EXPECT_EQ(text,
              "------------------------------------------------------------------------------------\n\n"
              "JOINT       x       y       z        ux       uy       uz\n")
        << "no node at z 0";
    TwoSlabs ground;
    ASSERT_EQ(ground.driver.writedisplacement(table.c_str()), 1);
    ASSERT_TRUE(winport::ReadFileBytes(table, text));
    const CFemNode& n = *ground.driver.m_nodes.front();
    char row[160];
    std::snprintf(row, sizeof row, "%5d  %6.2f  %6.2f  %6.2f %12.8f  %12.8f %12.8f\n", n.m_nNum, n.m_x, n.m_y, n.m_z,
                  n.m_fDisp[0], n.m_fDisp[1], n.m_fDisp[2]);
    EXPECT_NE(text.find(row), std::string::npos);

    EXPECT_EQ(ground.driver.writedisplacement((work.path + "missing/disp.txt").c_str()), 0);
    ::rmdir((work.path + "temp").c_str());
    // The temp folder can be removed by rmdir because nothing has been saved into it in this test.
    // Saving does not create it again but returns 0.
    EXPECT_EQ(ground.driver.SaveTotalData(), 0) << "no temp folder";
    // The global is emptied on purpose; the destructor of work restores the earlier path at the
    // end of the test.
    G_strWorkPath.clear();
    EXPECT_EQ(ground.driver.SaveTotalData(), 0) << "no work path";
    EXPECT_EQ(ground.driver.LoadTotalData(), 0);
}

TEST(FemResults3DFiles, ElementsOfMembersWithOneBoxForEmptyOnes) {
    TwoSlabs s;
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scope(&boxes);
    CJsMianGouJian3D empty1, empty2;
    // The empty members stand between the two filled ones, so the full element count below shows
    // that the walk goes on past them.
    std::vector<CJsMianGouJian3D*> areas{s.b.model.m_cMianGJ[0].get(), &empty1, &empty2,
                                         s.b.model.m_cMianGJ[1].get()};
    std::vector<CFemElement*> out;
    EXPECT_EQ(s.driver.SumFemElementinGJ(out, nullptr, &areas), 1);
    EXPECT_EQ(out.size(), s.driver.m_elements.size());
    ASSERT_EQ(boxes.Shown().size(), 1u) << "once per call";
    EXPECT_EQ(boxes.Shown()[0].text, "面构件上单元数为0");
}

TEST(FemResults3DFiles, BaseDrawings) {
    TwoSlabs s;
    const int left = s.b.model.m_cMianGJ[0]->m_nID;
    // The first number is the count of ids that follow. The second list names 99, which no member
    // has, ahead of the left slab, so an unknown id must not end the drawing either.
    int one[2] = {1, left}, withUnknown[3] = {2, 99, left};
    CDXF_3D a, b;
    s.driver.Draw_BaseDisp(&a, 0, 1.0f, one);
    s.driver.Draw_BaseDisp(&b, 0, 1.0f, withUnknown);
    EXPECT_GT(a.GetEntityCount(), 0);
    EXPECT_EQ(b.GetEntityCount(), a.GetEntityCount()) << "an unknown member draws nothing";
    // The base level holds every node: supports and every element.
    CDXF_3D base;
    // The colour is set before the drawing, so that the check at the end can tell a restored
    // setting from one the drawing left behind.
    base.SetCurColor("7");
    s.driver.Draw_BaseJianTu(&base);
    EXPECT_GT(base.GetEntityCount(), static_cast<int>(s.driver.m_elements.size()));
    EXPECT_EQ(base.GetCurColor(), 7) << "the canvas settings are restored";
}

}  // namespace results3d_files_test
