// The section dialog on the script backend: OK with and without
// "此跨后的截面参数统一修改", Cancel, and the messages to the page.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <ui/backend.h>
#include <ui/messages.h>
#include <ui/script_backend.h>

#include "elasticbedbeam/djl_dialogs.h"

namespace section_dialog_test {

using namespace elasticbedbeam;

// Plays the section dialog of one span through a scripted backend and checks what reaches the data
// and the page. EditSecondSpan registers the script first, because EditSpanSection opens the
// dialog and returns only when it is closed; CheckDone then confirms that the script was used up.
// The tests vary the switch and the button, then compare the section kinds of five spans and the
// messages the page window recorded.
class DjlSectionDialog : public ::testing::Test {
protected:
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    // Declared after script, which it refers to, so it is destroyed first.
    ui::ScopedBackend installed{script};
    CDJLData data;
    ui::Window page;
    std::vector<unsigned> received;

    void SetUp() override {
        data.m_aKua.clear();
        for (int i = 0; i < 5; ++i) data.m_aKua.push_back(std::make_unique<CDJLKua>());
        // msg is captured by value, since the loop variable is gone when a message arrives.
        for (unsigned msg : {ui::kMsgDataChanged, ui::kMsgRefresh})
            page.OnMessage(msg, [this, msg](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
                received.push_back(msg);
                return 0;
            });
    }

    // Span 2 of 5 made a 600 × 900 rectangle, the switch set as given.
    int EditSecondSpan(bool applyNext, int button) {
        script.OnDialog(kSectionDlgTemplate, [&](ui::ScriptDialog& d) {
            EXPECT_EQ(d.Caption(), "梁跨截面几何参数");
            EXPECT_EQ(d.Checked(kApplyNextId), 1);
            ui::ScriptTable table = d.Table(kTableId);
            EXPECT_TRUE(table.Choose(1, 2, 0));  // "矩形"
            // Row 2 takes the height and then the width, which the first test confirms through H()
            // and B().
            EXPECT_TRUE(table.Commit(2, 2, "900"));
            EXPECT_TRUE(table.Commit(2, 4, "600"));
            EXPECT_TRUE(d.Check(kApplyNextId, applyNext));
            EXPECT_TRUE(d.Click(button));
        });
        const int result = EditSpanSection(&data, 1, &page);
        EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
        return result;
    }

    std::vector<int> Kinds() const {
        std::vector<int> kinds;
        for (const auto& span : data.m_aKua) kinds.push_back(span->m_cJieMian.m_nType);
        return kinds;
    }
};

TEST_F(DjlSectionDialog, OkWithTheSwitchChangesTheFollowingSpans) {
    EXPECT_EQ(EditSecondSpan(true, ui::IDOK), ui::IDOK);
    // The span before the edited one keeps its kind; the switch works only towards later spans.
    EXPECT_EQ(Kinds(), (std::vector<int>{2, 1, 1, 1, 1}));
    const CDJLJieMian& last = data.m_aKua[4]->m_cJieMian;
    EXPECT_EQ(last.H(), 900.0f);
    EXPECT_EQ(last.B(), 600.0f);
    // The area is 600 × 900 in the last span too, so it does not keep its old value there.
    EXPECT_NEAR(last.m_fA, 540000.0, 0.5);
    // One message of each kind, in this order, although four spans changed.
    EXPECT_EQ(received, (std::vector<unsigned>{ui::kMsgDataChanged, ui::kMsgRefresh}));
}

TEST_F(DjlSectionDialog, OkWithoutTheSwitchChangesOneSpan) {
    EXPECT_EQ(EditSecondSpan(false, ui::IDOK), ui::IDOK);
    EXPECT_EQ(Kinds(), (std::vector<int>{2, 1, 2, 2, 2}));
    EXPECT_EQ(data.m_bApplyNext, 0);
}

TEST_F(DjlSectionDialog, CancelChangesNothing) {
    EXPECT_EQ(EditSecondSpan(true, ui::IDCANCEL), ui::IDCANCEL);
    // The parentheses matter: they give five spans of kind 2, while braces would list the two
    // values 5 and 2.
    EXPECT_EQ(Kinds(), (std::vector<int>(5, 2)));
    EXPECT_EQ(data.m_aKua[1]->m_cJieMian.H(), 1000.0f);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(EditSpanSection(&data, 5, &page), 0);  // no such span
}

}  // namespace section_dialog_test
