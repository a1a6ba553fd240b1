// quayrun CJ on a copy of the committed closed-form example: the document
// it writes prints the settlement that the closed-form stresses give,
// summed layer by layer.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <calcframe/doc_rtf.h>

#include "cj_closed_form.h"

namespace cj_quayrun_settlement_test {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The paragraphs of an RTF document, one line each.
std::string DocumentText(const fs::path& path) {
    calcframe::doc::Document document;
    EXPECT_EQ(calcframe::doc::ReadRtf(ReadBytes(path), document), 1) << path;
    std::string text;
    for (const auto& block : document.blocks)
        if (const auto* p = std::get_if<calcframe::doc::Paragraph>(&block)) {
            for (const auto& run : p->runs) text += run.text;
            text += "\n";
        }
    return text;
}

// A fresh folder under the temporary folder, removed at the end.
struct ScratchFolder {
    fs::path path;
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "cj-quayrun-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchFolder() {
        if (!path.empty()) fs::remove_all(path);
    }
};

TEST(CjQuayrunSettlement, DocumentPrintsTheClosedFormLayerSum) {
    ScratchFolder scratch;
    ASSERT_FALSE(scratch.path.empty());
    const fs::path& work = scratch.path;
    fs::copy(CJ_EXAMPLE, work);
    const std::string command =
        "'" + std::string(QUAYRUN) + "' CJ '" + work.string() + "' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    const std::string text = DocumentText(work / "ZadeZuz_ChenJiang_jss0.rtf");

    std::smatch match;
    ASSERT_TRUE(std::regex_search(text, match, std::regex("最终沉降: ([0-9]+\\.[0-9])\\(mm\\)"))) << text;
    const double printed = std::stod(match[1]);
    // The document prints one decimal of a millimetre.
    EXPECT_NEAR(printed, cj_closed_form::Settlement() * 1000, 0.05 + 1e-9);
}

}  // namespace cj_quayrun_settlement_test
