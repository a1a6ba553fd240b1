// The project file: a damaged file or one from a newer version is refused,
// named, and the project stays as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <calcframe/text_file.h>

#include "gravitymodel/gongcheng.h"
#include "qbtest/scratch_folder.h"

namespace project_refused_test {

using gravitymodel::CMTGongCheng;

std::string Saved(const CMTGongCheng& p) {
    auto f = calcframe::TextFile::ToMemory();
    p.Save_Data(f.get());
    return f->Bytes();
}

struct Damaged {
    const char* what;
    std::string bytes;
    const char* fault;  // a part of the load fault
};

TEST(GmRefusedProject, DamagedOrNewerFilesLeaveTheProject) {
    CMTGongCheng written;
    written.BaseInfo.WharfName = "某港码头";
    const std::string whole = Saved(written);
    const std::size_t firstLineEnd = whole.find('\n');
    std::string header99 = whole;
    // The version is the last value of the first line. The text between the last comma and the
    // newline is replaced, so an ending of ",2" becomes ",99".
    header99.replace(header99.rfind(',', firstLineEnd) + 1, firstLineEnd - header99.rfind(',', firstLineEnd) - 1, "99");
    // Start of the fifth line: the nested searches step over the ends of lines two, three and
    // four. This holds because the name and the project number take one line each.
    const std::size_t shipsLine = whole.find('\n', whole.find('\n', whole.find('\n', firstLineEnd + 1) + 1) + 1) + 1;
    std::string file99 = whole;
    // Replaces a single character after the first comma, so it fits a one-digit version: "1,3"
    // becomes "1,99".
    file99.replace(file99.find(',', shipsLine) + 1, 1, "99");
    const Damaged cases[] = {
        {"empty", "", "文件是空的"},
        {"random", std::string(2000, 'q') + "\n" + std::string(500, '7'), "第1行"},
        {"cut after the header", whole.substr(0, shipsLine), "文件可能不完整"},
        {"cut before the geology", whole.substr(0, whole.size() / 4), "第"},
        {"header version 99", header99, "此文件由更高版本的程序保存（文件版本99，本程序只能读取到版本2）"},
        {"file version 99", file99, "此文件由更高版本的程序保存（文件版本99，本程序只能读取到版本3）"},
    };
    const qbtest::ScratchFolder scratch("gm-refused-project");
    const std::filesystem::path& folder = scratch.dir();
    for (const Damaged& c : cases) {
        const std::string path = (folder / "project.txt").string();
        // The temporary stream closes at the end of the statement, so the file is complete before
        // LoadData opens it; binary mode keeps the bytes as given.
        std::ofstream(path, std::ios::binary) << c.bytes;
        CMTGongCheng project;
        project.BaseInfo.WharfName = "未改动";
        // Taken after the name is changed, so a loader that reset the project to its defaults is
        // caught as well as one that left half a file in it.
        const std::string before = Saved(project);
        EXPECT_EQ(project.LoadData(path), -1) << c.what;
        EXPECT_EQ(Saved(project), before) << c.what;
        EXPECT_NE(project.LoadFault.find(c.fault), std::string::npos) << c.what << ": " << project.LoadFault;
    }
    // The whole file still loads.
    std::ofstream((folder / "project.txt").string(), std::ios::binary) << whole;
    // Without this the refusals above could come from a loader that accepts nothing.
    CMTGongCheng back;
    EXPECT_EQ(back.LoadData((folder / "project.txt").string()), 1);
    EXPECT_EQ(back.BaseInfo.WharfName, "某港码头");
    EXPECT_TRUE(back.LoadFault.empty());
}

}  // namespace project_refused_test
