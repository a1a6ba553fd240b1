// The texts of a refused file.

#include "calcframe/load_fault.h"

#include <algorithm>

#include "calcframe/field_scan.h"

namespace calcframe {

std::string ReadStopText(const TextFile& file) {
    const std::size_t lines = file.LinesRead();
    if (file.Bytes().empty()) return "文件是空的";
    if (file.BytesLeft() == 0)
        return "第" + std::to_string(lines + (file.Bytes().back() == '\n' ? 0 : 1)) +
               "行（文件末尾）处读取失败，文件可能不完整";
    return "第" + std::to_string(lines == 0 ? 1 : lines) + "行的内容无法读取";
}

std::string NewerVersionText(long long version, int newest) {
    return "此文件由更高版本的程序保存（文件版本" + std::to_string(version) + "，本程序只能读取到版本" +
           std::to_string(newest) + "），请用更高版本的程序打开";
}

std::string CountOutOfRangeText(const TextFile& file, long long count, long long low, long long high) {
    const std::size_t line = std::max<std::size_t>(file.LinesRead(), 1);
    return "第" + std::to_string(line) + "行的数目" + std::to_string(count) + "不在" + std::to_string(low) + "…" +
           std::to_string(high) + "之内";
}

std::string LinesLeftText(const TextFile& file) {
    return "第" + std::to_string(file.LinesRead() + 1) + "行起的内容不属于本工具的数据，文件与格式不符";
}

std::string NonFiniteText(const std::string& field) {
    return "数值“" + field + "”不是有限数";
}

std::string WatchedReadFault(const TextFile& file, const std::function<bool()>& read) {
    NonFiniteWatch nonFinite;
    const bool taken = read();
    if (!nonFinite.First().empty()) return NonFiniteText(nonFinite.First());
    return taken ? std::string() : ReadStopText(file);
}

}  // namespace calcframe
