// The mesh-division dialog on the script backend: a length above the
// shortest edge is refused and the dialog stays; Cancel puts the length
// back; OK divides every edge.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/messages.h>
#include <ui/backend.h>
#include <ui/script_backend.h>

#include "irregularslab/yxb_mesh_dialog.h"
#include "yxb_test_support.h"

namespace yxb_mesh_dialog_test {

// Plays the user in the modal division dialog. Each test first registers a script for the dialog's
// template, and RunYxbMeshDivision then opens the dialog, runs that script and returns the id of
// the button that closed it. Only then can the test ask CheckDone whether the script ran through,
// and read the length and the edge divisions back from the slab.
class YxbDialogMesh : public ::testing::Test {
protected:
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    // Built from script, so it must stay declared after it; members are destroyed in reverse
    // order, which ends the installation while the backend still exists.
    ui::ScopedBackend installed{script};
    CYxbData data = yxbtest::FullSlab();  // shortest edge 1 m (opening 2)
};

TEST_F(YxbDialogMesh, TooLongIsRefusedAndCancelRestores) {
    data.m_fElementLength = 0.25f;
    calcframe::ResetMessageState();
    script.OnDialog(kYxbMeshDialogTemplate, [&](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "划分单元");
        ui::ScriptTable table = d.Table(kYxbMeshGridId);
        EXPECT_TRUE(table.Commit(1, 2, "2.0"));
        EXPECT_TRUE(d.Click(ui::IDOK));
        EXPECT_TRUE(d.IsVisible(ui::IDOK));  // still open
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    EXPECT_EQ(RunYxbMeshDivision(&data, nullptr), ui::IDCANCEL);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
    EXPECT_FLOAT_EQ(data.m_fElementLength, 0.25f);
    bool refused = false;
    // The whole list is searched, since the refusal need not be the only message raised.
    for (const calcframe::Message& m : calcframe::Messages())
        refused = refused || (m.code == 301 && m.text == "单元划分长度大于边界或洞口的长度!");
    EXPECT_TRUE(refused);
}

TEST_F(YxbDialogMesh, OkDividesEveryEdge) {
    script.OnDialog(kYxbMeshDialogTemplate, [&](ui::ScriptDialog& d) {
        EXPECT_TRUE(d.Table(kYxbMeshGridId).Commit(1, 2, "0.3"));
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_EQ(RunYxbMeshDivision(&data, nullptr), ui::IDOK);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
    EXPECT_FLOAT_EQ(data.m_fElementLength, 0.3f);
    // Rounding up keeps each part within the set length: a 1 m edge gives 1 / 0.3 = 3.33, so 4
    // divisions.
    for (int p = 0; p < data.m_nPolygons; ++p)
        for (const CYxbBian& e : data.m_QuYu[static_cast<std::size_t>(p)].m_aBian)
            EXPECT_EQ(e.m_nDivisions, static_cast<int>(std::ceil(e.m_fLength / 0.3f))) << p << " " << e.m_nNo;
    EXPECT_EQ(RunYxbMeshDivision(nullptr, nullptr), 0);
}

}  // namespace yxb_mesh_dialog_test
