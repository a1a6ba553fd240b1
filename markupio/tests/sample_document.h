#pragma once
// A document that uses every writer operation, the markup characters, a
// long value, GB2312 Chinese and a GBK-only character.

#include "markupio/xml_load_save.h"

#include <string>

namespace markupio_test {

inline const std::string kLongValue = std::string(5000, 'v') + "<&>" + std::string(5000, 'w');
inline const char* const kChinese = "桩基承台";
inline const char* const kGbkOnly = "镕";

inline void WriteSampleDocument(const std::string& path, int bufferSize = 4096) {
    CYqXMLLoadAndSave xml(path.c_str(), 1, bufferSize);
    xml.NewChild("PDQWData");
    xml.SetAttribute("Ver", "%d", 5);
    xml.SetAttribute("ZTLX", "%d", 2);
    xml.NewChild("ZTS");
    xml.SetAttribute("NUM", "%d", 1);
    xml.NewChild("ZT");
    xml.SetAttribute("Name", "%s", kChinese);
    xml.SetAttribute("Mark", "%s", "\"&<>");
    xml.SetAttribute("X", "%lf", 12.5);
    xml.NewSimpleChild("Note", "%s%s", kGbkOnly, " a<b");
    xml.NewSimpleChild("Empty", nullptr);
    xml.NewSibling("Count");
    xml.SetValue("%d", 42);
    xml.EndNode();
    xml.EndNode();  // ZT
    xml.EndNode();  // ZTS
    xml.NewChild("SSF");
    xml.SetAttribute("NUM", "%d", 3);
    xml.SetValue("%s", kLongValue.c_str());
    xml.EndNode();
    xml.NewChild("JXM");
    xml.SetAttribute("S", "%lf", 0.75);
    xml.NewSibling("LiuJi");
    xml.SetAttribute("NUM", "%d", 1);
    xml.NewSimpleChild("LJ", "%g", 3.25);
    // the destructor closes LiuJi and PDQWData
}

}  // namespace markupio_test
