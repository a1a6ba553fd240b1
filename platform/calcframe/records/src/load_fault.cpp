// The texts of a refused file.

#include "calcframe/load_fault.h"

#include <algorithm>
#include <optional>

#include "calcframe/field_scan.h"
#include "calcframe/line_reader.h"

namespace calcframe {

namespace {

// `saved`: the version that the newer program saved, with what it versions
// ("文件版本11", "第5行的记录版本4").
std::string NewerText(std::string_view saved, std::string_view newest) {
    return "此文件由更高版本的程序保存（" + std::string(saved) + "，本程序只能读取到版本" +
           std::string(newest) + "），请用更高版本的程序打开";
}

thread_local ReadFaultWatch* g_readFaultWatch = nullptr;

// The longest version text taken as one: beyond it a line is no tag.
constexpr std::size_t kLongestVersion = 32;

// The family and version of a tag: the version is the whole numbers joined
// by dots that end it ("WharfKXB_V10": 10, "DockBench_YXXData_V1.0": 1.0,
// "CylinderPile20": 20), the family the text before it; false when the tag
// ends otherwise.
bool SplitTag(std::string_view tag, std::string_view& family, std::string_view& version) {
    const std::size_t last = tag.find_last_not_of("0123456789.");
    if (last == std::string_view::npos) return false;
    family = tag.substr(0, last + 1);
    version = tag.substr(last + 1);
    if (version.empty() || version.size() > kLongestVersion || version.front() == '.' || version.back() == '.')
        return false;
    return version.find("..") == std::string_view::npos;
}

// -1, 0 or 1 as the whole number `a` is below, equal to or above `b`
// (decimal digits of any length).
int CompareWhole(std::string_view a, std::string_view b) {
    const auto strip = [](std::string_view& digits) {
        while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    };
    strip(a);
    strip(b);
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int order = a.compare(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// Whether dotted version `a` is above `b`, part by part (a missing part is 0).
bool VersionAbove(std::string_view a, std::string_view b) {
    while (!a.empty() || !b.empty()) {
        const std::size_t aDot = a.find('.'), bDot = b.find('.');
        const int order = CompareWhole(a.empty() ? "0" : a.substr(0, aDot), b.empty() ? "0" : b.substr(0, bDot));
        if (order != 0) return order > 0;
        a = aDot == std::string_view::npos ? std::string_view() : a.substr(aDot + 1);
        b = bDot == std::string_view::npos ? std::string_view() : b.substr(bDot + 1);
    }
    return false;
}

// The line a reader that has taken `linesRead` lines stands on.
std::size_t LineTaken(std::size_t linesRead) { return std::max<std::size_t>(linesRead, 1); }

}  // namespace

std::string ReadStopText(const TextFile& file) {
    const std::size_t lines = file.LinesRead();
    if (file.Bytes().empty()) return "文件是空的";
    if (file.BytesLeft() == 0)
        return "第" + std::to_string(lines + (file.Bytes().back() == '\n' ? 0 : 1)) +
               "行（文件末尾）处读取失败，文件可能不完整";
    return "第" + std::to_string(lines == 0 ? 1 : lines) + "行的内容无法读取";
}

std::string NewerVersionText(long long version, int newest) {
    return NewerText("文件版本" + std::to_string(version), std::to_string(newest));
}

std::string NewerTagText(const TextFile& file, std::string_view tag) {
    std::string_view line = file.Bytes();
    line = line.substr(0, line.find('\n'));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view lineFamily, lineVersion, family, version;
    if (!SplitTag(line, lineFamily, lineVersion) || !SplitTag(tag, family, version) || lineFamily != family ||
        !VersionAbove(lineVersion, version))
        return {};
    return NewerText("文件版本" + std::string(lineVersion), version);
}

std::string NewerRecordText(const TextFile& file, long long version, int newest) {
    return NewerText("第" + std::to_string(LineTaken(file.LinesRead())) + "行的记录版本" + std::to_string(version),
                     std::to_string(newest));
}

std::string FieldOutOfRangeText(const TextFile& file, int field, std::string_view what, long long value,
                                long long low, long long high) {
    return "第" + std::to_string(LineTaken(file.LinesRead())) + "行第" + std::to_string(field) + "项的" + std::string(what) +
           std::to_string(value) + "不在" + std::to_string(low) + "…" + std::to_string(high) + "之内";
}

ReadFaultWatch::ReadFaultWatch() : outer_(g_readFaultWatch) { g_readFaultWatch = this; }

ReadFaultWatch::~ReadFaultWatch() { g_readFaultWatch = outer_; }

void ReadFaultWatch::Note(std::string text, bool newer) {
    if (!first_.empty()) return;
    first_ = std::move(text);
    newer_ = newer;
}

void NoteReadFault(std::string text, bool newer) {
    if (g_readFaultWatch) g_readFaultWatch->Note(std::move(text), newer);
}

std::string CountOutOfRangeText(const TextFile& file, long long count, long long low, long long high) {
    return "第" + std::to_string(LineTaken(file.LinesRead())) + "行的数目" + std::to_string(count) + "不在" + std::to_string(low) + "…" +
           std::to_string(high) + "之内";
}

std::string LinesLeftText(const TextFile& file) {
    return "第" + std::to_string(file.LinesRead() + 1) + "行起的内容不属于本工具的数据，文件与格式不符";
}

std::string LinesLeftFault(TextFile& file) {
    const std::string left = LinesLeftText(file);
    std::string_view line;
    while (ReadDataLineView(&file, line))
        if (line.find_first_not_of(" \t\r\n") != std::string_view::npos) return left;
    return {};
}

std::string NonFiniteText(const NonFiniteWatch& watch) {
    const std::string text = "数值“" + watch.First() + "”不是有限数";
    const std::optional<std::size_t> linesRead = watch.LinesReadAtFirst();
    return linesRead ? "第" + std::to_string(LineTaken(*linesRead)) + "行的" + text : text;
}

std::string PartialFieldText(const std::string& field) {
    return "数值“" + field + "”不能按该处的数的格式读取";
}

std::string WatchedReadFault(const TextFile& file, const std::function<bool()>& read) {
    NonFiniteWatch nonFinite(file);
    ReadFaultWatch recordFault;
    const bool taken = read();
    if (!nonFinite.First().empty()) return NonFiniteText(nonFinite);
    if (!recordFault.First().empty()) return recordFault.First();
    return taken ? std::string() : ReadStopText(file);
}

}  // namespace calcframe
