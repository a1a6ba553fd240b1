// Fuzz target of the put-aside files of a solved 3D model, read as a fresh
// driver reads them: the first byte picks the file (0 the relation file
// against a fixed small model, 1 the problem model, 2 the results) and the
// rest are its bytes. An accepted relation file must name only elements
// and nodes of the model, each member's lists in range; the model is put
// back after every input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "calcframe/messages.h"
#include "elemsolver/ele_beam3d.h"
#include "elemsolver/ele_shell_tri3_thick.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fem_node.h"

namespace {

struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, Closer>;

File Over(std::string& bytes) {
    if (bytes.empty()) return File(std::tmpfile());
    return File(fmemopen(bytes.data(), bytes.size(), "rb"));
}

// One line member and two area members over four nodes, three triangles
// and a beam.
struct Fixed {
    CFemDataEasy3D model;
    CFemEasy3D driver;
    Fixed() {
        model.m_cLineGJ.push_back(std::make_unique<CJsLineGouJian3D>());
        for (int id : {1, 2}) {
            model.m_cMianGJ.push_back(std::make_unique<CJsMianGouJian3D>());
            model.m_cMianGJ.back()->m_nID = id;
        }
        driver.m_pFemData = &model;
        for (int k = 0; k < 4; ++k) {
            auto node = std::make_unique<CFemNode>(6);
            node->m_nNum = k + 1;
            node->m_x = k;
            driver.m_nodes.push_back(std::move(node));
        }
        const int corners[4][3] = {{0, 1, 2}, {1, 2, 3}, {0, 2, 3}, {0, 3, -1}};
        for (int e = 0; e < 4; ++e) {
            std::unique_ptr<CFemElement> element;
            if (e < 3)
                element = std::make_unique<CEleShellTri3Thick>();
            else
                element = std::make_unique<CEleBeam3D>();
            for (int c : corners[e])
                if (c >= 0) element->m_nodes.push_back(driver.m_nodes[static_cast<std::size_t>(c)].get());
            element->m_nNum = e + 1;
            driver.m_elements.push_back(std::move(element));
        }
    }
    void Reset() {
        model.FemClear();
        for (const auto& n : driver.m_nodes) n->m_elements.clear();
    }
    bool InModel(const CFemElement* e) const {
        return e->m_nNum >= 1 && e->m_nNum <= 4 && driver.m_elements[static_cast<std::size_t>(e->m_nNum - 1)].get() == e;
    }
};

Fixed& Model() {
    static Fixed fixed;
    return fixed;
}

void ReadRelations(std::string& bytes) {
    Fixed& f = Model();
    File file = Over(bytes);
    if (!file) return;
    const int accepted = f.driver.LoadFemData(file.get());
    std::size_t listed = 0;
    for (const auto& m : f.model.m_cLineGJ) listed += m->m_cFemEle.size();
    for (const auto& m : f.model.m_cMianGJ) {
        listed += m->m_cFemEle.size() + m->m_cFemNode.size();
        for (const CFemElement* e : m->m_cFemEle)
            if (!f.InModel(e) || e->m_nOwnerID != m->m_nID) std::abort();
    }
    for (const auto& n : f.driver.m_nodes) {
        listed += n->m_elements.size();
        for (const CFemElement* e : n->m_elements)
            if (!f.InModel(e)) std::abort();
    }
    // Every accepted number took four bytes of the file.
    if (!accepted && listed != 0) std::abort();
    if (listed * 4 > bytes.size()) std::abort();
    f.Reset();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        ReadRelations(bytes);
        break;
    case 1: {
        CFemEasy3D fresh;
        File file = Over(bytes);
        if (file) fresh.LoadData(file.get());
        break;
    }
    default: {
        File file = Over(bytes);
        if (file) Model().driver.LoadResult(file.get());
        break;
    }
    }
    calcframe::ResetMessageState();  // the refusals are listed; keep the list short
    return 0;
}
