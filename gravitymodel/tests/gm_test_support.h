#pragma once
// Helpers of the data-model tests: fixture files and reading on after a
// record.

#include <fstream>
#include <sstream>
#include <string>

#include <calcframe/line_reader.h>
#include <calcframe/text_file.h>

namespace gm_test {

// The bytes of tests/fixtures/<part>/<name>.
inline std::string Fixture(const std::string& part, const std::string& name) {
    std::ifstream in(std::string(GRAVITYMODEL_FIXTURES) + "/" + part + "/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The next data line, to check that a reader stopped where it should.
inline std::string NextLine(calcframe::TextFile* f) {
    std::string line;
    fgets_skip_comment(line, 300, f);
    return line;
}

}  // namespace gm_test
