#pragma once
// A list of members in the harness documents' XML form: an element with
// NUM and one element per member.

#include <string>
#include <vector>

#include <markupio/xml_load_save.h>
#include <piermodel/read_check.h>

namespace pierharness {

inline constexpr int kMaxListMembers = 100000;

template <class List>
void SaveList(CYqXMLLoadAndSave& xml, const char* list, const char* item, List& members) {
    xml.NewChild(list);
    xml.SetAttribute("NUM", "%d", static_cast<int>(members.size()));
    for (auto& m : members) m.SaveData(&xml, item);
    xml.EndNode();
}

// Stops at the first member the read check notes a fault in.
template <class T>
void LoadList(CYqXMLLoadAndSave& xml, const std::string& list, const std::string& item, std::vector<T>& members) {
    members.clear();
    if (!pier::SeekElement(&xml, list)) return;
    int count = 0;
    xml.GetAttribute("%d", &count);
    if (!pier::CheckCount("元素" + list + "的NUM", count, 0, kMaxListMembers)) return;
    const pier::ReadCheck* check = pier::ReadCheck::Current();
    for (int i = 0; i < count; ++i) {
        const std::size_t before = check ? check->Faults().size() : 0;
        T member;
        member.LoadData(&xml, item);
        if (check && check->Faults().size() > before) return;
        members.push_back(std::move(member));
    }
}

}  // namespace pierharness
