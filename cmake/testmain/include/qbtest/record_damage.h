#pragma once

// Damaged copies of what a record's writer wrote, and the check that a
// record reader refuses each with the fault it notes: the tables of the
// nested-record tests of the data model and the tools that read it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/load_fault.h>
#include <calcframe/text_file.h>

namespace qbtest {

// `bytes` with field `field` of line `line` (both from 1) set to `value`.
inline std::string WithField(const std::string& bytes, int line, int field, std::string_view value) {
    std::size_t start = 0;
    for (int l = 1; l < line; ++l) start = bytes.find('\n', start) + 1;
    for (int k = 1; k < field; ++k) start = bytes.find(',', start) + 1;
    const std::size_t end = bytes.find_first_of(",\n", start);
    return bytes.substr(0, start) + std::string(value) + bytes.substr(end);
}

// The first `lines` lines of `bytes`.
inline std::string FirstLines(const std::string& bytes, int lines) {
    std::size_t end = 0;
    for (int l = 0; l < lines; ++l) end = bytes.find('\n', end) + 1;
    return bytes.substr(0, end);
}

// The refusal of a record of `version` on `line`, newer than `newest`.
inline std::string NewerRecord(int line, int version, int newest) {
    return "此文件由更高版本的程序保存（第" + std::to_string(line) + "行的记录版本" + std::to_string(version) +
           "，本程序只能读取到版本" + std::to_string(newest) + "），请用更高版本的程序打开";
}

// The refusal of field `field` of `line`, a version or flag (`what`) outside
// low…high.
inline std::string FieldOutside(int line, int field, const char* what, int value, int low, int high) {
    return "第" + std::to_string(line) + "行第" + std::to_string(field) + "项的" + what + std::to_string(value) +
           "不在" + std::to_string(low) + "…" + std::to_string(high) + "之内";
}

struct DamagedRecord {
    const char* what;
    std::string bytes;
    // The fault the record notes, or its start where it names a bound that
    // depends on the bytes left; empty where only the caller can say where
    // the file stopped.
    std::string fault;
};

// Every case refused by `read` (0) with its fault noted.
inline void ExpectRefused(const std::vector<DamagedRecord>& cases,
                          const std::function<int(calcframe::TextFile*)>& read) {
    for (const DamagedRecord& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = calcframe::TextFile::FromBytes(c.bytes);
        calcframe::ReadFaultWatch watch;
        EXPECT_EQ(read(f.get()), 0);
        EXPECT_EQ(watch.First().substr(0, c.fault.size()), c.fault);
        EXPECT_EQ(watch.First().empty(), c.fault.empty());
    }
}

}  // namespace qbtest
