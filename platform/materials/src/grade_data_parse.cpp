// Reading the material data file: editions, blocks and their lines.

#include <algorithm>
#include <array>
#include <cmath>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/text_file.h>
#include <winport/format.h>

#include "materials/grade_tables.h"

namespace materials {
namespace {

// Moduli are written in the codes' units and scaled in double, so 2.1 gives
// exactly 210000.
constexpr double kEcUnit = 1e4;  // Ec in 10^4 N/mm²
constexpr double kEsUnit = 1e5;  // Es in 10^5 N/mm²
// Bounds for either edition; an edition may use fewer codes, and SteelLine refuses a code outside
// them.
constexpr int kLowestSteelCode = 1;
constexpr int kHighestSteelCode = 7;

// The result is a view into the caller's text, so it lives only as long as that text. Text of
// blanks alone gives an empty view.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// None is the state between blocks, where only an EDITION line or a block name is accepted.
enum class Block { None, Constants, Concrete, Steel, Diameters, Seismic };

// Optional, so that CloseEdition can tell a constant that was not given from one given as 0. A
// constant given twice keeps its last value.
struct Constants {
    std::optional<float> poisson;
    std::optional<float> shearFactor;
    std::optional<float> expansion;
};

// Takes the file line by line through Line and hands the result over in Finish, called once after
// the last line. Data lines are added to the edition that edition_ points to; an edition is
// checked and completed when the next EDITION line comes or in Finish. After the first false, only
// error is of use.
class Parser {
public:
    bool Line(std::string_view line);
    bool Finish(GradeData& out);
    std::string error;

private:
    // Returns false so that a check can record its reason and leave in one statement.
    bool Fail(std::string_view what, std::string_view line) {
        error = std::string(what) + ": \"" + std::string(line) + "\"";
        return false;
    }
    bool OpenBlock(std::string_view word, std::string_view line);
    bool Constant(std::string_view line);
    bool ConcreteLine(std::string_view line);
    bool SteelLine(std::string_view line);
    bool DiameterLine(std::string_view line);
    bool SeismicLine(std::string_view line);
    bool CloseEdition();

    // Points into data_ of this same object, so a copied or moved Parser would still point into
    // the old one. Null before the first edition and after CloseEdition.
    EditionTables* edition_ = nullptr;
    Constants constants_;
    Block block_ = Block::None;
    GradeData data_;
    // Index 0 is JTJ 267-98 and 1 is JTS 151-2011, as in Line.
    bool seen_[2] = {false, false};
};

bool Parser::Line(std::string_view raw) {
    const std::string_view line = Trim(raw);
    if (line.empty()) return true;
    if (block_ == Block::None) {
        if (line.starts_with("EDITION,")) {
            // The previous edition must be closed first: closing uses constants_ and edition_, and
            // both are replaced below.
            if (!CloseEdition()) return false;
            const std::string_view name = Trim(line.substr(8));
            const int index = name == "JTJ 267-98" ? 0 : name == "JTS 151-2011" ? 1 : -1;
            if (index < 0) return Fail("unknown edition", line);
            if (seen_[index]) return Fail("edition given twice", line);
            seen_[index] = true;
            edition_ = index == 0 ? &data_.jtj267 : &data_.jts151;
            constants_ = {};
            return true;
        }
        if (!edition_) return Fail("block outside an edition", line);
        return OpenBlock(line, line);
    }
    // An empty block passes here; CloseEdition finds what is missing. The same block may be opened
    // again in an edition and then adds to its earlier lines.
    if (line == "END") {
        block_ = Block::None;
        return true;
    }
    switch (block_) {
        case Block::Constants: return Constant(line);
        case Block::Concrete: return ConcreteLine(line);
        case Block::Steel: return SteelLine(line);
        case Block::Diameters: return DiameterLine(line);
        case Block::Seismic: return SeismicLine(line);
        case Block::None: break;
    }
    return true;
}

// The whole line must equal the block name, so a trailing comma or a second word makes it unknown.
bool Parser::OpenBlock(std::string_view word, std::string_view line) {
    static constexpr std::array<std::pair<std::string_view, Block>, 5> kBlocks{{
        {"CONSTANTS", Block::Constants},
        {"CONCRETE", Block::Concrete},
        {"STEEL", Block::Steel},
        {"DIAMETERS", Block::Diameters},
        {"SEISMIC", Block::Seismic},
    }};
    for (const auto& [name, block] : kBlocks)
        if (word == name) {
            block_ = block;
            return true;
        }
    return Fail("unknown block", line);
}

bool Parser::Constant(std::string_view line) {
    std::string name;
    double value = 0;
    if (calcframe::vsscanf(line, "%s,%g", &name, &value) != 2 || !std::isfinite(value))
        return Fail("bad constant", line);
    name = std::string(Trim(name));
    const float v = static_cast<float>(value);
    if (name == "poisson") constants_.poisson = v;
    else if (name == "shear_modulus_factor") constants_.shearFactor = v;
    else if (name == "expansion") constants_.expansion = v;
    else return Fail("unknown constant", line);
    return true;
}

// Leaves Ecc, Vc and at at 0; they depend on the constants, which CloseEdition fills in.
bool Parser::ConcreteLine(std::string_view line) {
    Con_Prop p;
    double ec = 0;
    // All eight fields must be read. Ec goes into a double because it is still to be scaled: 3.0
    // becomes 30000.
    if (calcframe::vsscanf(line, "%d,%f,%f,%f,%f,%f,%f,%g", &p.fcuk, &p.fc, &p.fcm, &p.ft, &p.fck, &p.fcmk,
                           &p.ftk, &ec) != 8)
        return Fail("bad concrete line", line);
    p.Ec = static_cast<float>(ec * kEcUnit);
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    for (float v : {p.fc, p.fcm, p.ft, p.fck, p.fcmk, p.ftk, p.Ec})
        if (!(v > 0)) return Fail("concrete value not positive", line);
    // Strictly ascending, so a second 30 is refused as well. GetConProp relies on this when it
    // interpolates between neighbours and divides by their difference.
    if (!edition_->concrete.empty() && p.fcuk <= edition_->concrete.back().fcuk)
        return Fail("concrete grades must ascend", line);
    edition_->concrete.push_back(p);
    return true;
}

bool Parser::SteelLine(std::string_view line) {
    SteelGrade s;
    int longitudinal = 0;
    int stirrup = 0;
    double es = 0;
    if (calcframe::vsscanf(line, "%d,%s,%f,%f,%f,%g,%d,%d", &s.prop.n, &s.name, &s.prop.fy, &s.prop.fy1,
                           &s.prop.fyk, &es, &longitudinal, &stirrup) != 8)
        return Fail("bad steel line", line);
    s.prop.Es = static_cast<float>(es * kEsUnit);
    s.name = std::string(Trim(s.name));
    if (s.prop.n < kLowestSteelCode || s.prop.n > kHighestSteelCode || s.name.empty())
        return Fail("bad steel code or name", line);
    for (float v : {s.prop.fy, s.prop.fy1, s.prop.fyk, s.prop.Es})
        if (!(v > 0)) return Fail("steel value not positive", line);
    // Codes may leave gaps: 5 after 3 is accepted, 3 after 3 is not.
    if (!edition_->steel.empty() && s.prop.n <= edition_->steel.back().prop.n)
        return Fail("steel codes must ascend", line);
    s.longitudinal = longitudinal != 0;
    s.stirrup = stirrup != 0;
    edition_->steel.push_back(std::move(s));
    return true;
}

// The steel line of the code must come earlier in the edition. A second line for the same code
// continues its list and so must start above the last diameter stored.
bool Parser::DiameterLine(std::string_view line) {
    int code = 0;
    std::string list;
    if (calcframe::vsscanf(line, "%d,%s", &code, &list) != 2) return Fail("bad diameter line", line);
    // Stays valid through the call, since nothing is added to the steel vector here.
    SteelGrade* steel = nullptr;
    for (SteelGrade& s : edition_->steel)
        if (s.prop.n == code) steel = &s;
    if (!steel) return Fail("diameters of a code without steel line", line);
    std::string_view rest = list;
    while (!(rest = Trim(rest)).empty()) {
        // For "8 10 12" the first blank is at 1: "8" is parsed, " 10 12" remains and is trimmed on
        // the next pass. The last number has no blank after it; the loop must then end before
        // remove_prefix, which may not cut more than the view holds.
        const auto blank = rest.find_first_of(" \t");
        int d = 0;
        if (!winport::ParseInt(rest.substr(0, blank), d) || d <= 0 ||
            (!steel->diameters.empty() && d <= steel->diameters.back()))
            return Fail("diameters must be ascending positive integers", line);
        steel->diameters.push_back(d);
        if (blank == std::string_view::npos) break;
        rest.remove_prefix(blank);
    }
    if (steel->diameters.empty()) return Fail("no diameters", line);
    return true;
}

bool Parser::SeismicLine(std::string_view line) {
    SeismicGrade g;
    if (calcframe::vsscanf(line, "%d,%s", &g.grade, &g.name) != 2) return Fail("bad seismic line", line);
    g.name = std::string(Trim(g.name));
    // The grade must equal the count already stored, so the first line is 0, the next 1, and a
    // grade is also its position in the vector.
    if (g.name.empty() || g.grade != static_cast<int>(edition_->seismic.size()))
        return Fail("seismic grades must count from 0", line);
    edition_->seismic.push_back(std::move(g));
    return true;
}

// Completes the open edition: the constants go into every concrete record.
bool Parser::CloseEdition() {
    // Nothing is open at the first EDITION line, which is no error.
    if (!edition_) return true;
    if (!constants_.poisson || !constants_.shearFactor || !constants_.expansion)
        return Fail("edition without its three constants", "CONSTANTS");
    if (edition_->concrete.empty() || edition_->steel.empty() || edition_->seismic.empty())
        return Fail("edition without concrete, steel or seismic grades", "EDITION");
    for (const SteelGrade& s : edition_->steel)
        if (s.diameters.empty()) return Fail("steel code without diameters", s.name);
    // Done at the end, so the constants may stand before or after the concrete lines. With a
    // factor of 0.4, an Ec of 30000 gives an Ecc of 12000.
    for (Con_Prop& p : edition_->concrete) {
        p.Vc = *constants_.poisson;
        p.Ecc = *constants_.shearFactor * p.Ec;
        p.at = *constants_.expansion;
    }
    // A further call then does nothing.
    edition_ = nullptr;
    return true;
}

// An open block is reported before the edition is closed, so a missing END is not mistaken for
// missing data. The output is written only when every check has passed, and data_ is moved out.
bool Parser::Finish(GradeData& out) {
    if (block_ != Block::None) return Fail("block without END", "");
    if (!CloseEdition()) return false;
    if (!seen_[0] || !seen_[1]) return Fail("both editions are required", "");
    out = std::move(data_);
    return true;
}

}  // namespace

// Stops at the first line that fails. The error text is written only on failure and is otherwise
// left as the caller passed it.
std::optional<GradeData> GradeData::Parse(std::string_view bytes, std::string& error) {
    auto file = calcframe::TextFile::FromBytes(std::string(bytes));
    Parser parser;
    std::string line;
    while (calcframe::ReadDataLineBytes(file.get(), line)) {
        if (!parser.Line(line)) {
            error = parser.error;
            return std::nullopt;
        }
    }
    GradeData data;
    if (!parser.Finish(data)) {
        error = parser.error;
        return std::nullopt;
    }
    return data;
}

}  // namespace materials
