// The note dialog: shows the note, "确认" takes the edited text, asks the
// host to save and closes with OK; cancel leaves the note.

#include <gtest/gtest.h>

#include <string>

#include <ui/controls.h>
#include <ui/messages.h>
#include <ui/script_backend.h>

#include "piercalc/dlg_gj_note.h"
#include "piercalc/gz_js_base_gj.h"

namespace dlg_gj_note_test {

// Runs the note dialog twice under a strict script backend, once confirmed and once closed. The
// handler given to OnDialog acts while DoModal is running, so it records what was shown and the
// checks on result, saves and note follow afterwards. Member only fills in the pure virtual
// functions with stubs, since the dialog works on its m_strNote.
class Member : public CGzJsBase_GJ {
public:
    int LoadData(const std::string&) override { return 0; }
    int SaveData(const std::string&) override { return 0; }
    int Pdqw_to_JsData(CPDQWGongCheng*, CPDQWFangAn*, int, int, int) override { return 0; }
};

TEST(PcMemberNoteDialog, ConfirmTakesTheTextAndAsksTheHostToSave) {
    for (const bool confirm : {true, false}) {
        Member member;
        member.m_strNote = "旧说明";
        ui::Window host;
        int saves = 0;
        host.OnCommand(CDlgGJ_Note::kSaveCommand, [&saves] { ++saves; });
        CDlgGJ_Note dialog(&member, &host);
        ui::ScriptBackend script(ui::ScriptBackend::Mode::Strict);
        ui::ScopedBackend installed(script);
        std::string shown;
        script.OnDialog(CDlgGJ_Note::kTemplateId, [&](ui::ScriptDialog& d) {
            EXPECT_EQ(d.Caption(), "补充说明");
            auto* text = dynamic_cast<ui::RichText*>(d.Item(CDlgGJ_Note::kIdText));
            // A failed ASSERT here leaves only the lambda, so the checks after DoModal still run.
            ASSERT_NE(text, nullptr);
            shown = text->GetPlainText();
            // Both rounds edit the text, so the cancel round shows that an edit is dropped.
            text->SetPlainText("新说明\n第二行");
            if (confirm) d.Click(CDlgGJ_Note::kIdConfirm);
            else d.Close();
        });
        const int result = dialog.DoModal();
        EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
        EXPECT_EQ(shown, "旧说明");
        EXPECT_EQ(result, confirm ? ui::IDOK : ui::IDCANCEL);
        EXPECT_EQ(saves, confirm ? 1 : 0);
        EXPECT_EQ(member.m_strNote, confirm ? "新说明\n第二行" : "旧说明");
    }
}

}  // namespace dlg_gj_note_test
