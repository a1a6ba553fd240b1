#pragma once
// Reading a list of like elements from the streaming reader: at most
// `count` members, each read into a new object appended to the list; the
// list stops at the first element that is missing, so a count from a file
// creates no more objects than the file holds elements. The faults of the
// members are noted with the caller's read check as usual.

#include <memory>
#include <string>
#include <vector>

#include <markupio/xml_load_save.h>

#include "piermodel/read_check.h"

namespace pier {

// Reads one member with `read` under a check of its own and hands its
// faults on; false when the member's element was missing.
template <class Read>
bool ReadListMember(const std::string& name, Read read) {
    std::vector<std::string> faults;
    {
        ReadCheck inner;
        read();
        faults = inner.Faults();
    }
    for (const std::string& f : faults) NoteReadFault(f);
    return faults.empty() || faults.front() != "缺少元素" + name;
}

template <class T, class Read>
void ReadElementList(const std::string& name, int count, std::vector<std::unique_ptr<T>>& list, Read read) {
    list.clear();
    for (int i = 0; i < count; ++i) {
        auto member = std::make_unique<T>();
        if (!ReadListMember(name, [&] { read(*member); })) return;
        list.push_back(std::move(member));
    }
}

}  // namespace pier
