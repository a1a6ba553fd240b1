/*
 * Checks message boxes that go to an installed backend rather than to a screen. Each test that
 * records makes the backend first and then the scope that installs it, so the scope ends while the
 * backend it points to still exists. MessageBox then takes queued answers in order and falls back
 * to the default button, and the test reads back what was recorded. With no scope active, the box
 * is written to stderr and the default button answers.
 */
#include "winport/message_box.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace winport;

TEST(MessageBoxTest, DefaultAnswerAndValidAnswers) {
    struct Case {
        unsigned flags;
        int defaultAnswer;
    };
    // The MB_DEFBUTTON bits choose a button by position, and a position the box does not have
    // falls back to the first: MB_YESNO with MB_DEFBUTTON3 gives IDYES. Icon bits must not change
    // the result.
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OK | MB_ICONERROR, IDOK},
        {MB_OK | MB_DEFBUTTON2, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNO | MB_DEFBUTTON3, IDYES},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_ICONWARNING | MB_DEFBUTTON3, IDCANCEL},
    };
    for (const auto& c : cases) EXPECT_EQ(DefaultAnswer(c.flags), c.defaultAnswer) << std::hex << c.flags;

    struct Valid {
        unsigned flags;
        int answer;
        bool valid;
    };
    // An answer is valid only if the box has that button, so IDCANCEL fits MB_OKCANCEL but not
    // MB_YESNO, and 0 is no button.
    const Valid answers[] = {
        {MB_OK, IDOK, true},           {MB_OK, IDCANCEL, false},         {MB_OKCANCEL, IDCANCEL, true},
        {MB_OKCANCEL, IDYES, false},   {MB_YESNO, IDNO, true},           {MB_YESNO, IDCANCEL, false},
        {MB_YESNOCANCEL, IDCANCEL, true}, {MB_YESNOCANCEL, IDOK, false}, {MB_YESNO, 0, false},
    };
    for (const auto& a : answers) EXPECT_EQ(IsValidAnswer(a.flags, a.answer), a.valid) << a.flags << " " << a.answer;
}

TEST(MessageBoxTest, RecordingBackendRecordsAndAnswersFromItsQueue) {
    RecordingMessageBoxBackend backend;
    ScopedMessageBoxBackend scope(&backend);
    const int owner = 0;
    backend.QueueAnswer(IDNO);
    backend.QueueAnswer(IDCANCEL);

    EXPECT_EQ(MessageBox(&owner, "保存修改吗？", "提示", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(MessageBox(nullptr, "Continue?", "Quay", MB_OKCANCEL), IDCANCEL);
    // Queue empty: the default button answers.
    EXPECT_EQ(MessageBox(nullptr, "Done", "Quay", MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);

    const auto shown = backend.Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].owner, &owner);
    EXPECT_EQ(shown[0].text, "保存修改吗？");
    EXPECT_EQ(shown[0].caption, "提示");
    EXPECT_EQ(shown[0].flags, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(shown[2].text, "Done");
    EXPECT_TRUE(backend.Mismatches().empty());

    backend.Clear();
    EXPECT_TRUE(backend.Shown().empty());
}

TEST(MessageBoxTest, AnAnswerThatIsNoButtonIsRecordedAsAMismatch) {
    RecordingMessageBoxBackend backend;
    ScopedMessageBoxBackend scope(&backend);
    backend.QueueAnswer(IDYES);
    backend.QueueAnswer(IDOK);
    // IDYES is no button of this box, so the default, the second button, answers. The unfit answer
    // is still used up, which leaves IDOK for the next box.
    EXPECT_EQ(MessageBox(nullptr, "Overwrite?", "Save", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
    EXPECT_EQ(MessageBox(nullptr, "Saved", "Save"), IDOK);  // the next queued answer
    const auto mismatches = backend.Mismatches();
    ASSERT_EQ(mismatches.size(), 1u);
    EXPECT_NE(mismatches[0].find("Save: Overwrite?"), std::string::npos) << mismatches[0];
}

TEST(MessageBoxTest, BoxesOfWorkerThreadsReachTheBackend) {
    RecordingMessageBoxBackend backend;
    ScopedMessageBoxBackend scope(&backend);
    backend.QueueAnswer(IDYES);
    int answer = 0;
    std::thread worker([&] { answer = MessageBox(nullptr, "From a worker", "Calc", MB_YESNO); });
    // The join makes the worker's write to answer visible here, so it must come before the checks.
    worker.join();
    EXPECT_EQ(answer, IDYES);
    ASSERT_EQ(backend.Shown().size(), 1u);
    EXPECT_EQ(backend.Shown()[0].text, "From a worker");
}

TEST(MessageBoxTest, BackendsNestAndTheDefaultWritesToStderr) {
    RecordingMessageBoxBackend outer;
    RecordingMessageBoxBackend inner;
    {
        ScopedMessageBoxBackend outerScope(&outer);
        {
            ScopedMessageBoxBackend innerScope(&inner);
            // The box must reach the innermost backend only; when this scope ends, the outer
            // backend is in place again for the next one.
            MessageBox(nullptr, "inner", "c");
        }
        MessageBox(nullptr, "outer", "c");
    }
    ASSERT_EQ(inner.Shown().size(), 1u);
    ASSERT_EQ(outer.Shown().size(), 1u);
    EXPECT_EQ(outer.Shown()[0].text, "outer");

    testing::internal::CaptureStderr();
    const int answer = MessageBox(nullptr, "数据文件不存在", "QuayBench", MB_YESNO | MB_DEFBUTTON2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "QuayBench: 数据文件不存在\n");
    EXPECT_EQ(answer, IDNO);
    // Still one box: the ended scope no longer sends anything to outer.
    EXPECT_EQ(outer.Shown().size(), 1u);
}

}  // namespace
