// The path load of a tool's data: a record read whole with data lines left
// after it is refused (its count or layout does not match the file), blank
// and comment lines after it are not data.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <toolframe/tool_data.h>

namespace {

// A record of a count and that many value lines.
class CountedValues : public CToolData {
public:
    int count = 0;
    std::string values;

protected:
    int WriteData(calcframe::TextFile& f) override {
        f.Printf("%d\n", count);
        f.Puts(values);
        return 1;
    }
    int ReadData(calcframe::TextFile& f) override {
        std::string line;
        if (!fgets_skip_comment(line, 100, &f)) return 0;
        int n = 0;
        calcframe::vsscanf(line, "%d", &n);
        std::string read;
        for (int i = 0; i < n; ++i) {
            if (!fgets_skip_comment(line, 100, &f)) return 0;
            read += line;
        }
        count = n;
        values = read;
        return 1;
    }
};

class ToolDataLinesLeft : public ::testing::Test {
protected:
    int Load(CountedValues& data, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
        return data.LoadData(path.string());
    }
    void TearDown() override { std::filesystem::remove(path); }
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("tool_data_lines_left_" + std::to_string(::getpid()) + ".dat");
};

TEST_F(ToolDataLinesLeft, DataLinesAfterTheRecordRefuseIt) {
    CountedValues data;
    data.count = 1;
    data.values = "z\n";
    EXPECT_EQ(Load(data, "1\na\nb\n"), -1);
    EXPECT_EQ(data.m_strLoadFault, "第3行起的内容不属于本工具的数据，文件与格式不符");
    EXPECT_EQ(data.values, "z\n");  // put back
    // A count one short of the file (a negative count read as none, say).
    EXPECT_EQ(Load(data, "0\na\n"), -1);
    EXPECT_EQ(data.values, "z\n");
}

TEST_F(ToolDataLinesLeft, BlankAndCommentLinesAfterTheRecordAreNoData) {
    CountedValues data;
    EXPECT_EQ(Load(data, "2\na\nb\n\n  \r\n##note\n"), 1);
    EXPECT_EQ(data.count, 2);
    EXPECT_EQ(data.values, "a\nb\n");
    EXPECT_TRUE(data.m_strLoadFault.empty());
}

}  // namespace
