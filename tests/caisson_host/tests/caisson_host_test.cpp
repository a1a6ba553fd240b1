// The caisson harness: the committed fixtures against a fresh write, and a
// design run whose document, result file and steel files are checked
// against closed forms and read back.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/doc_rtf.h>
#include <calcframe/text_file.h>

#include "caisson_host/caisson_host.h"
#include "support/doc_dump.h"
#include "support/golden.h"

namespace caisson_host_test {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(CrCaissonHost, FixturesAreTheDefaultProjects) {
    using caissonhost::Fixture;
    const std::pair<Fixture, const char*> fixtures[] = {{Fixture::kDefault, "caisson-default"},
                                                        {Fixture::kTwoGroups, "caisson-two-groups"},
                                                        {Fixture::kHeavyToe, "caisson-heavy-toe"}};
    for (const auto& [fixture, folder] : fixtures) {
        caissonhost::Project p = caissonhost::DefaultProject(fixture);
        const std::string path = std::string(CAISSONHOST_FIXTURES) + "/" + folder + "/caisson.dat";
        sdtest::CompareOrRegen(caissonhost::WriteProject(p), path);
        // Read as the program reads it, each member keeps its kind.
        caissonhost::Project read;
        std::string error;
        const std::string bytes = Read(path);
        ASSERT_TRUE(caissonhost::ReadProject(bytes, read, error)) << folder << ": " << error;
        ASSERT_EQ(read.walls.size(), p.walls.size()) << folder;
        for (std::size_t w = 0; w < p.walls.size(); ++w)
            EXPECT_EQ(read.walls[w]->m_nJieGou, p.walls[w]->m_nJieGou) << folder << " " << w;
        EXPECT_TRUE(caissonhost::WriteProject(read) == bytes) << folder << ": written again, the bytes differ";
    }
}

// The fuzz target's short seed: a whole project of one wall and a slab as
// new members and the default's action combinations, so that the fuzzer's
// inputs of a few KB reach every part of the file.
TEST(CrCaissonHost, ShortFuzzSeedIsAFreshWrite) {
    caissonhost::Project p;
    p.walls.push_back(std::make_unique<CGRQWRCCaissonWall>());
    p.slab = std::make_unique<CGRQWRCCaissonSlab>();
    p.actions[0] = caissonhost::DefaultProject(caissonhost::Fixture::kDefault).actions[0];
    const std::string bytes = caissonhost::WriteProject(p);
    sdtest::CompareOrRegen(bytes, std::string(CAISSONHOST_FUZZ_CORPUS) + "/caisson-short.dat");
    caissonhost::Project read;
    std::string error;
    ASSERT_TRUE(caissonhost::ReadProject(bytes, read, error)) << error;
    EXPECT_TRUE(caissonhost::WriteProject(read) == bytes);
}

TEST(CrCaissonHost, DamagedFixturesAreRefused) {
    caissonhost::Project p = caissonhost::DefaultProject(caissonhost::Fixture::kDefault);
    const std::string bytes = caissonhost::WriteProject(p);
    const std::string huge = std::regex_replace(bytes, std::regex("^CaissonHarness,1\n2\n"), "CaissonHarness,1\n1000000000\n");
    ASSERT_NE(huge, bytes);
    // A wall whose root block is of the first version, which names a kind
    // of its own: the slab's.
    CGRQWRCCaissonWall wall;
    auto block = calcframe::TextFile::ToMemory();
    wall.SaveData(block.get());
    auto root = calcframe::TextFile::ToMemory();
    wall.CGRQWRCChenXiangGJ::SaveData(root.get());
    const std::string wallBytes = block->Bytes(), rootBytes = root->Bytes();
    ASSERT_EQ(wallBytes.compare(wallBytes.size() - rootBytes.size(), rootBytes.size(), rootBytes), 0);
    // Version 1, the name and grades lines ($01), then kind 0 and the spare.
    const std::string oldRoot = std::regex_replace(rootBytes, std::regex("^2\n([^\n]*\n[^\n]*\n)1\n"), "1\n$010,1\n");
    ASSERT_NE(oldRoot, rootBytes);
    const std::string head = "CaissonHarness,1\n1\n1\n", tail = "1\n0\n";
    const std::string slabKind = head + wallBytes.substr(0, wallBytes.size() - rootBytes.size()) + oldRoot + tail;
    {
        caissonhost::Project read;
        std::string error;
        // As written the block reads.
        EXPECT_TRUE(caissonhost::ReadProject(head + wallBytes + tail, read, error)) << error;
        EXPECT_FALSE(caissonhost::ReadProject(slabKind, read, error));
        EXPECT_NE(error.find("kind 0"), std::string::npos) << error;
    }
    for (const std::string& bad : {bytes.substr(0, bytes.size() / 2), huge, std::string("caisson\n")}) {
        caissonhost::Project read;
        std::string error;
        EXPECT_FALSE(caissonhost::ReadProject(bad, read, error));
        EXPECT_FALSE(error.empty());
    }
}

// The text of every table row's cells, in document order.
std::vector<std::vector<std::string>> TableRows(const calcframe::doc::Document& doc) {
    std::vector<std::vector<std::string>> out;
    for (const calcframe::doc::Block& block : doc.blocks) {
        const auto* table = std::get_if<calcframe::doc::Table>(&block);
        if (!table) continue;
        for (const calcframe::doc::Row& row : table->rows) {
            std::vector<std::string> cells;
            for (const calcframe::doc::Cell& cell : row.cells) {
                std::string text;
                for (const calcframe::doc::Paragraph& p : cell.paragraphs) text += sdtest::DumpRuns(p);
                cells.push_back(text);
            }
            out.push_back(cells);
        }
    }
    return out;
}

// The number cells of the document's table rows whose first cells read
// label (and then the given second cell when not empty).
std::vector<std::vector<double>> Rows(const calcframe::doc::Document& doc, const std::string& label,
                                      const std::string& second) {
    std::vector<std::vector<double>> out;
    for (const std::vector<std::string>& cells : TableRows(doc)) {
        if (cells.size() < 3 || cells[0] != label || (!second.empty() && cells[1] != second)) continue;
        std::vector<double> numbers;
        for (std::size_t i = 1; i < cells.size(); ++i) {
            char* end = nullptr;
            const double v = std::strtod(cells[i].c_str(), &end);
            numbers.push_back(end != cells[i].c_str() ? v : NAN);
        }
        out.push_back(numbers);
    }
    return out;
}

// Runs a fixture's project and writes its outputs into a fresh scratch
// folder; the document read back into `doc`.
void RunAndReadDocument(caissonhost::Fixture fixture, const std::string& name, caissonhost::Project& p,
                        std::string& folder, calcframe::doc::Document& doc) {
    p = caissonhost::DefaultProject(fixture);
    caissonhost::Run(p);
    folder = std::string(CAISSONHOST_SCRATCH) + "/" + name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::string error;
    ASSERT_TRUE(caissonhost::WriteOutputs(p, folder, error)) << error;
    ASSERT_EQ(calcframe::doc::ReadRtf(Read(folder + "/caisson.rtf"), doc), 1);
}

TEST(CrCaissonHost, DefaultRunAgainstClosedFormsAndReadBack) {
    caissonhost::Project p;
    std::string folder;
    calcframe::doc::Document doc;
    ASSERT_NO_FATAL_FAILURE(RunAndReadDocument(caissonhost::Fixture::kDefault, "default", p, folder, doc));
    // The toe (q 10 → 20 kPa over 2 m): root moment and shear in the slab's
    // moment and shear tables (columns after the label: 承载能力, 设计值,
    // three longitudinal "---", then front, mid, back).
    // Rows by their number of cells: the moment table's 8 after the label
    // (承载能力, 设计值, left, mid, right, front, mid, back), the shear
    // table's 6 (承载能力, 设计值, left, right, front, back).
    auto sized = [&](const char* label, std::size_t n) {
        for (const auto& r : Rows(doc, label, "承载能力"))
            if (r.size() == n) return r;
        return std::vector<double>();
    };
    const std::vector<double> toeM = sized("前趾", 8), toeV = sized("前趾", 6);
    ASSERT_FALSE(toeM.empty() || toeV.empty());
    EXPECT_NEAR(toeM[7], -26.667, 1e-3);
    EXPECT_EQ(toeM[5], 0.0);
    EXPECT_EQ(toeM[6], 0.0);
    EXPECT_NEAR(toeV[5], -30.0, 1e-3);
    // A box cell 4 × 4 m under 20 kPa, clamped: supports −0.0513·q·a²
    // within 1 %, both directions.
    const std::vector<double> cellM = sized("1", 8);
    ASSERT_FALSE(cellM.empty());
    const double support = -0.0513 * 20 * 16;
    for (int i : {2, 4, 5, 7}) EXPECT_NEAR(cellM[i], support, 0.01 * std::fabs(support)) << i;

    // The wall's strips (equal spans: one row without span number, the
    // design row's three moments): the clamped beam under q 20 kPa over
    // 4 m, −qL²/12 at the supports and qL²/24 at mid-span.
    std::vector<double> strip;
    for (const auto& r : Rows(doc, "承载能力", "设计值"))
        if (r.size() == 4 && strip.empty()) strip = r;
    ASSERT_FALSE(strip.empty());
    EXPECT_NEAR(strip[1], -20.0 * 16 / 12, 1e-3);
    EXPECT_NEAR(strip[2], 20.0 * 16 / 24, 1e-3);
    EXPECT_NEAR(strip[3], -20.0 * 16 / 12, 1e-3);

    // One crack width by the bending formula from the document's own
    // printed values: the first strip's mid-span row of the persistent
    // final table (σs, As, Ate and the bars' diameter; c the face setting,
    // Es 2.0e5 MPa, α1 = α2 = α3 = 1).
    std::vector<std::string> row;
    for (const std::vector<std::string>& cells : TableRows(doc))
        if (row.empty() && cells.size() == 9 && cells[0] == "条1" && cells[1] == "跨中") row = cells;
    ASSERT_EQ(row.size(), 9u);
    std::smatch dia;
    ASSERT_TRUE(std::regex_search(row[7], dia, std::regex(R"(D(\d+))"))) << row[7];
    const double As = std::stod(row[3]), Ate = std::stod(row[4]), sigma = std::stod(row[6]);
    const double rho = std::clamp(As / Ate, 0.01, 0.1);
    const double d = std::stod(dia[1].str());
    const double w = (sigma / 2.0e5) * (p.walls[0]->m_dFaceSetting[1] + d) / (0.30 + 1.4 * rho);
    std::smatch width;
    ASSERT_TRUE(std::regex_search(row[8], width, std::regex(R"((\d+\.\d{3}))"))) << row[8];
    EXPECT_NEAR(std::stod(width[1].str()), w, 1e-3) << row[3] << " " << row[4] << " " << row[6] << " " << row[7];

    // The result file reads back and writes the same bytes; it seeds the
    // project reader's fuzz target.
    const std::string result = Read(folder + "/caisson-result.dat");
    sdtest::CompareOrRegen(result, std::string(CAISSONHOST_FUZZ_CORPUS) + "/caisson-result.dat");
    caissonhost::Project back;
    std::string error;
    ASSERT_TRUE(caissonhost::ReadProject(result, back, error)) << error;
    EXPECT_EQ(caissonhost::WriteProject(back), result);

    // The steel files give fresh members the finals' bars.
    CGRQWRCCaissonWall wall;
    ASSERT_EQ(wall.LoadSteelResData((folder + "/wall1.steel").c_str()), 1);
    ASSERT_EQ(wall.stripFinals.size(), p.walls[0]->stripFinals.size());
    for (int k = 0; k < 3; ++k)
        for (int f = 0; f < 2; ++f) {
            EXPECT_EQ(wall.stripFinals[0][1].m_Rein[k].m_nDia1[f], p.walls[0]->stripFinals[0][1].m_Rein[k].m_nDia1[f]);
            EXPECT_EQ(wall.lowerFinalsV[2].m_Rein[k].m_nNum1[f], p.walls[0]->lowerFinalsV[2].m_Rein[k].m_nNum1[f]);
        }
    CGRQWRCCaissonSlab slab;
    slab.bHasToe = 1;
    ASSERT_EQ(slab.LoadSteelResData((folder + "/slab.steel").c_str()), 1);
    ASSERT_EQ(slab.m_FinalTrans.size(), 3u);
    for (int k = 0; k < 3; ++k)
        for (int f = 0; f < 2; ++f) {
            EXPECT_EQ(slab.m_FinalTrans[1].m_Rein[k].m_nDia1[f], p.slab->m_FinalTrans[1].m_Rein[k].m_nDia1[f]);
            EXPECT_EQ(slab.m_ToeFinalTrans.m_Rein[k].m_nNum1[f], p.slab->m_ToeFinalTrans.m_Rein[k].m_nNum1[f]);
        }
    EXPECT_GT(p.slab->m_FinalTrans[0].m_Rein[0].m_nDia1[1], 0);
}

// The heavy toe: a cantilever of 2 m under a uniform 150 kPa, h 0.5 m. Its
// root's required steel, from the document's own printed moment, against
// the rectangular stress block: fc·b·x = fy·As with M = fc·b·x·(h0 − x/2)
// (α1 1), C25 (fc 11.9 MPa), HRB335 (fy 300 MPa), b 1000 mm and h0 the
// height less the bar edge.
TEST(CrCaissonHost, HeavyToeRootSteelFromTheStressBlock) {
    caissonhost::Project p;
    std::string folder;
    calcframe::doc::Document doc;
    ASSERT_NO_FATAL_FAILURE(RunAndReadDocument(caissonhost::Fixture::kHeavyToe, "heavy-toe", p, folder, doc));

    // The toe's rows of the first reinforcement table by their headings:
    // the first row carries the label, the rows after it none; the root
    // is the back support (the third position).
    std::map<std::string, std::string> root;
    bool inToe = false;
    for (const std::vector<std::string>& cells : TableRows(doc)) {
        if (cells.size() != 8) continue;
        if (cells[0] == "前趾" && cells[1] == "弯矩设计值(kN.m)" && root.empty())
            inToe = true;
        else if (!cells[0].empty())
            inToe = false;
        if (inToe) root[cells[1]] = cells[4];
    }
    ASSERT_EQ(root.count("A`s下~(mm^2~)"), 1u);
    const double M = -std::stod(root["弯矩设计值(kN.m)"]);
    EXPECT_NEAR(M, 150.0 * 2 * 2 / 2, 1e-3);

    EXPECT_EQ(p.slab->m_nSteelGrade, 2);
    const double edge = p.slab->m_dCover1[0][0];
    for (int row = 0; row < 2; ++row)
        for (int face = 0; face < 2; ++face) ASSERT_EQ(p.slab->m_dCover1[row][face], edge);
    const double fc = 11.9, fy = 300, b = 1000, h = 500, h0 = h - edge;
    const double x = h0 - std::sqrt(h0 * h0 - 2 * M * 1e6 / (fc * b));
    const double As = fc * b * x / fy;
    EXPECT_NEAR(As, 2293.1, 0.1);
    // The uplift hogs the toe: the bottom face takes the tension.
    EXPECT_NEAR(std::stod(root["A`s下~(mm^2~)"]), As, 0.5);
    EXPECT_NEAR(std::stod(root["ξ"]), x / h0, 5e-4);
    // The stress block governs, well above the minimum 0.2 % of b·h that
    // the compression face keeps.
    const double minimum = 0.002 * b * h;
    EXPECT_NEAR(std::stod(root["A`s上~(mm^2~)"]), minimum, 0.5);
    EXPECT_GT(As, 2 * minimum);
}

}  // namespace caisson_host_test
