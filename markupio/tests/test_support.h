#pragma once
// Helpers shared by the MarkupIO tests.

#include "markupio/xml_load_save.h"
#include "qbtest/scratch_folder.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace markupio_test {

// A private folder for one test, removed afterwards.
class TempDir : public qbtest::ScratchFolder {
public:
    TempDir() : qbtest::ScratchFolder("markupio") {}
};

// Switches the process to a locale with a decimal comma for one scope.
class GermanLocale {
public:
    GermanLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~GermanLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    bool active() const { return active_; }

private:
    std::string previous_;
    bool active_ = false;
};

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string Fixture(const std::string& name) {
    return ReadBytes(std::string(MARKUPIO_FIXTURES) + "/" + name);
}

// Every token the reader hands out, one line each: flags, element name,
// the attributes by position and the value; then the error code. Each
// token is peeked first, which is how its name is seen.
inline std::vector<std::string> Tokens(CYqXMLLoadAndSave& xml) {
    std::vector<std::string> lines;
    while (xml.PreReadNext()) {
        std::string line = xml.GetNextName();
        if (!xml.ReadNext()) break;
        line = std::to_string(xml.GetTokenFlags()) + "|" + line + "|";
        for (int i = 0; i < xml.GetAttributeCount(); ++i) {
            line += xml.GetAttributeName(i);
            line += "=";
            line += xml.GetAttribute(i);
            line += ";";
        }
        line += "|";
        line += xml.GetValue();
        lines.push_back(line);
    }
    lines.push_back("error " + std::to_string(xml.GetErrorCode()));
    return lines;
}

}  // namespace markupio_test
