// A nested record's fault, noted where the record read it, names its line
// and reaches the file reader's refusal; the first fault noted is the one
// told.

#include <string>

#include <gtest/gtest.h>

#include <calcframe/field_scan.h>
#include <calcframe/load_fault.h>
#include <calcframe/text_file.h>

namespace {

// A file whose reader has taken `lines` lines.
std::unique_ptr<calcframe::TextFile> AfterLines(int lines) {
    auto f = calcframe::TextFile::FromBytes("1\n2\n3\n4\n5\n");
    std::string line;
    for (int i = 0; i < lines; ++i) f->ReadPhysicalLine(line);
    return f;
}

TEST(CfNestedRecordFault, TextsNameTheLineTaken) {
    EXPECT_EQ(calcframe::NewerRecordText(*AfterLines(4), 2, 1),
              "此文件由更高版本的程序保存（第4行的记录版本2，本程序只能读取到版本1），请用更高版本的程序打开");
    EXPECT_EQ(calcframe::FieldOutOfRangeText(*AfterLines(3), 18, "版本", -1, 0, 1), "第3行第18项的版本-1不在0…1之内");
    // Before any line the first is meant.
    EXPECT_EQ(calcframe::FieldOutOfRangeText(*AfterLines(0), 2, "标志", 7, 0, 1), "第1行第2项的标志7不在0…1之内");
    // The whole file's text keeps its form.
    EXPECT_EQ(calcframe::NewerVersionText(3, 2), "此文件由更高版本的程序保存（文件版本3，本程序只能读取到版本2），请用更高版本的程序打开");
}

TEST(CfNestedRecordFault, TheInnermostWatchKeepsTheFirst) {
    calcframe::NoteReadFault("no watch: nothing kept");
    calcframe::ReadFaultWatch outer;
    calcframe::NoteReadFault("outer first", true);
    {
        calcframe::ReadFaultWatch inner;
        calcframe::NoteReadFault("inner first");
        calcframe::NoteReadFault("inner second", true);
        EXPECT_EQ(inner.First(), "inner first");
        EXPECT_FALSE(inner.Newer());
    }
    calcframe::NoteReadFault("outer second");
    EXPECT_EQ(outer.First(), "outer first");
    EXPECT_TRUE(outer.Newer());
}

TEST(CfNestedRecordFault, WatchedReadSaysTheRecordFault) {
    auto f = AfterLines(2);
    const std::string newer = calcframe::NewerRecordText(*f, 5, 4);
    // Refused by a record that noted why, even where its caller went on.
    EXPECT_EQ(calcframe::WatchedReadFault(*f, [&] { calcframe::NoteReadFault(newer, true); return false; }), newer);
    EXPECT_EQ(calcframe::WatchedReadFault(*f, [&] { calcframe::NoteReadFault(newer, true); return true; }), newer);
    // A number that is not finite is told first, on its line; a plain stop
    // says where.
    EXPECT_EQ(calcframe::WatchedReadFault(*f,
                                          [&] {
                                              double value = 0;
                                              calcframe::vsscanf("nan", "%g", &value);
                                              calcframe::NoteReadFault(newer);
                                              return false;
                                          }),
              "第2行的数值“nan”不是有限数");
    EXPECT_EQ(calcframe::WatchedReadFault(*f, [] { return false; }), "第2行的内容无法读取");
    EXPECT_EQ(calcframe::WatchedReadFault(*f, [] { return true; }), "");
}

}  // namespace
