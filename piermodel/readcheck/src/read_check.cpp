// The read check of the model readers.

#include "piermodel/read_check.h"

#include <cmath>
#include <string>

namespace pier {

namespace {
// One slot per thread, so readers running on different threads do not note faults into each
// other's check.
thread_local ReadCheck* t_current = nullptr;
}

// Checks nest: the new one becomes current and remembers the one it covers, which the destructor
// puts back. They must therefore end in reverse order, on the thread that made them.
ReadCheck::ReadCheck() : outer_(t_current) { t_current = this; }

ReadCheck::~ReadCheck() { t_current = outer_; }

ReadCheck* ReadCheck::Current() { return t_current; }

// The watch adds at most one entry, and it comes last whatever the order in which the faults
// occurred.
std::vector<std::string> ReadCheck::Faults() const {
    std::vector<std::string> all = faults_;
    if (!watch_.First().empty()) all.push_back("数值" + watch_.First() + "不是有限数值");
    return all;
}

std::string ReadCheck::First() const {
    if (!faults_.empty()) return faults_.front();
    if (!watch_.First().empty()) return "数值" + watch_.First() + "不是有限数值";
    return {};
}

void ReadCheck::Note(std::string_view text) { faults_.emplace_back(text); }

// With no current check the text is dropped, and the helpers below then report by their return
// value alone.
void NoteReadFault(std::string_view text) {
    if (ReadCheck* check = ReadCheck::Current()) check->Note(text);
}

bool SeekElement(CYqXMLLoadAndSave* xml, std::string_view name) {
    const std::string element(name);
    if (xml && xml->ReadNext(element.c_str())) return true;
    NoteReadFault("缺少元素" + element);
    return false;
}

bool CheckCount(std::string_view where, int value, int low, int high) {
    if (value >= low && value <= high) return true;
    NoteReadFault(std::string(where) + "超出范围：" + std::to_string(value) + "（" + std::to_string(low) + "…" +
                  std::to_string(high) + "）");
    return false;
}

bool CheckFinite(std::string_view where, std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) {
            NoteReadFault(std::string(where) + "不是有限数值");
            return false;
        }
    return true;
}

namespace detail {

bool AttributeFinite(CYqXMLLoadAndSave* xml, std::string_view element, int index, double value) {
    if (std::isfinite(value)) return true;
    // An attribute without a name is reported by its position counted from 1, so index 2 appears
    // as 3.
    const char* name = index < xml->GetAttributeCount() ? xml->GetAttributeName(index) : nullptr;
    NoteReadFault("元素" + std::string(element) + "的属性" + (name ? std::string(name) : std::to_string(index + 1)) +
                  "不是有限数值");
    return false;
}

}  // namespace detail

}  // namespace pier
