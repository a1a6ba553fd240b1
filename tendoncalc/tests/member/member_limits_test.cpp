// The steel tables' limits, held by the member's reader (the counts, with
// the line and the cell named) and by its check.

#include <string>

#include <gtest/gtest.h>

#include <calcframe/text_file.h>

#include "support/member_files.h"
#include "tendoncalc/wanqu_data.h"

namespace {

namespace tct = tendoncalc::testing;

// The body's lines, `line` (from 1) with field `field` (from 1) set to `value`.
std::string WithField(const std::string& body, int line, int field, const std::string& value) {
    std::size_t at = 0;
    for (int n = 1; n < line; ++n) at = body.find('\n', at) + 1;
    const std::size_t end = body.find('\n', at);
    std::string row = body.substr(at, end - at);
    std::size_t from = 0;
    for (int n = 1; n < field; ++n) from = row.find(',', from) + 1;
    const std::size_t to = row.find(',', from);
    row.replace(from, to == std::string::npos ? std::string::npos : to - from, value);
    return body.substr(0, at) + row + body.substr(end);
}

// A count beyond its table's limit, or a format marker the format does not
// define, is refused where it is read, before any row record is taken: a
// damaged file's 10⁹ bundles never reach a calculation or a drawing. The default member's body: line 22 holds the
// units per bundle, 26–29 the row counts, 31 the first row's counts.
TEST(TcCountsRefused, ReaderNamesTheLineAndTheCell) {
    CWanQuData source;
    const std::string body = tct::BodyBytes(source);
    ASSERT_FALSE(body.empty());
    const struct {
        int line, field;
        const char* value;
        const char* fault;
    } cases[] = {
        {22, 1, "1000000000", "第22行的受拉区预应力钢筋每束根数1000000000不在0…100之内"},
        {22, 2, "-1", "第22行的受压区预应力钢筋每束根数-1不在0…100之内"},
        {26, 1, "31", "第26行的受拉区预应力钢筋排数31不在0…30之内"},
        {29, 1, "-1", "第29行的受压区非预应力钢筋排数-1不在0…30之内"},
        {31, 1, "100000", "第31行的第1排受拉区预应力钢筋束数100000不在0…20之内"},
        {31, 4, "21", "第31行的第1排受压区非预应力钢筋根数21不在0…20之内"},
        // The seismic-line marker is 0 or 1: another would misread the lines.
        {1, 5, "1000000000", "第1行的内容无法读取"},
        // A field read as another number would be written back as that one.
        {22, 3, "1e308", "第22行的数值“1e308”不是有限数"},
        {16, 4, "1.5", "第16行的内容无法读取"},
    };
    for (const auto& c : cases) {
        CWanQuData d;
        d.fSpan = 7.5f;
        auto file = calcframe::TextFile::FromBytes(WithField(body, c.line, c.field, c.value));
        EXPECT_EQ(d.LoadData(file.get()), 0) << c.fault;
        EXPECT_EQ(d.m_strLoadFault, c.fault);
        EXPECT_FALSE(d.m_bLoadNewer);
        EXPECT_FLOAT_EQ(d.fSpan, 7.5f) << c.fault;
    }
    // The limits themselves are taken.
    CWanQuData edge;
    auto file = calcframe::TextFile::FromBytes(WithField(WithField(body, 22, 1, "100"), 31, 1, "20"));
    ASSERT_EQ(edge.LoadData(file.get()), 1) << edge.m_strLoadFault;
    EXPECT_EQ(edge.nPTPerBundle, 100);
    EXPECT_EQ(edge.rows[0].nPTBundles, 20);
}

// The check holds the same limits for data that did not come from a file,
// the diameters of the kinds with rows to the tables' sizes, and the rows'
// distances above 0.
TEST(TcCountsRefused, CheckHoldsTheTablesLimits) {
    const struct {
        void (*change)(CWanQuData&);
        const char* field;
    } cases[] = {
        {[](CWanQuData& d) { d.nPTPerBundle = 1000000000; }, "nPTPerBundle"},
        {[](CWanQuData& d) { d.nPCPerBundle = 101; }, "nPCPerBundle"},
        {[](CWanQuData& d) { d.nRowCount[0] = 31; }, "nRowCount"},
        {[](CWanQuData& d) { d.rows[0].nPTBundles = 21; }, "nPTBundles"},
        {[](CWanQuData& d) { d.rows[0].nSTBars = 100000; }, "nSTBars"},
        {[](CWanQuData& d) { d.nSTDia = 51; }, "nSTDia"},
        {[](CWanQuData& d) { d.nSTDia = 5; }, "nSTDia"},
        {[](CWanQuData& d) { d.fPTDuctDia = -1; }, "fPTDuctDia"},
        {[](CWanQuData& d) { d.rows[0].fPTDist = -1; }, "fPTDist"},
        {[](CWanQuData& d) { d.rows[0].fPTJackDist = 0; }, "fPTJackDist"},
        {[](CWanQuData& d) { d.rows[0].fSTDist = -1; }, "fSTDist"},
        {[](CWanQuData& d) { d.rows[0].nPTBundles = 20, d.nPTPerBundle = 100; }, ""},
    };
    for (const auto& c : cases) {
        CWanQuData d;
        c.change(d);
        EXPECT_STREQ(tendoncalc::FirstInvalidMemberField(d), c.field);
    }
}

}  // namespace
