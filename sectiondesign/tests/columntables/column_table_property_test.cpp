// Column and column prestress tables over seeded random data states: every
// bound address lies in the data, its prestress record or the table, and a
// second fill with no edit gives the same grid.

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <sectiondesign/column_tables.h>
#include <sectiondesign/prestress_tables.h>

#include "support/grid_snapshot.h"

namespace column_table_property_test {

// Compares raw addresses with the half-open byte range of the object. The range is sizeof(T) long,
// and T is the static type: an object passed through a base reference counts only with its base
// part.
template <class T>
bool Inside(const void* address, const T& object) {
    const auto* p = static_cast<const unsigned char*>(address);
    const auto* begin = reinterpret_cast<const unsigned char*>(&object);
    return p >= begin && p < begin + sizeof(T);
}

// Randomise may point data.pYYLData at record of the same State, so a copied or moved State could
// still point into the old one.
struct State {
    CColuYYLData record;
    CZhuJMData data;
};

// Each draw advances the shared generator, so a draw added or reordered here changes this state
// and those of the later rounds.
void Randomise(State& s, std::mt19937& rng) {
    auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    auto value = [&rng](double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng); };
    CZhuJMData& d = s.data;
    d.nJMType = pick(5);
    d.nGouJianType = pick(2);
    d.bYYL = pick(2);
    // Null when the draw is 0, about one state in three, so the tables are also filled without a
    // prestress record.
    d.pYYLData = pick(3) ? &s.record : nullptr;
    d.bKangZhen = pick(2);
    d.bLieFeng = pick(2);
    d.nAxisLock = pick(2);
    d.fN = static_cast<float>(value(-2000, 2000));
    d.fM1 = static_cast<float>(value(-2000, 2000));
    // Half of the draws give an exact zero, a value the continuous range would hardly ever
    // produce.
    d.fV1 = pick(2) ? 0.0f : static_cast<float>(value(-500, 500));
    d.fV2 = pick(2) ? 0.0f : static_cast<float>(value(-500, 500));
    d.fNq = static_cast<float>(value(-2000, 2000));
    d.fMq = static_cast<float>(value(-2000, 2000));
    d.fB = static_cast<float>(value(60, 3000));
    d.fH = static_cast<float>(value(60, 3000));
    d.fD = static_cast<float>(value(60, 3000));
    // Drawn independently of fD, so it can exceed it, for example fd 2500 with fD 100.
    d.fd = static_cast<float>(value(10, 3000));
    d.CustomRC.m_bCustomZJ[0] = pick(2);
    s.record.m_nContent = pick(2) ? 0 : 5;
    s.record.m_nSteelKind = pick(5);
    s.record.m_nClass = pick(4);
    s.record.m_nCrackGrade = pick(3);
    s.record.m_bDiameterGiven = pick(2);
    s.record.m_bTotalLossGiven = pick(2);
}

// A random edit of a shown value cell through the grid's own entry points.
void RandomEdit(CEasyTableWnd& t, std::mt19937& rng) {
    // With no rows the distribution below would get the range 1 to 0, which breaks its
    // precondition.
    if (t.m_nHangNum < 1) return;
    const int row = std::uniform_int_distribution<int>(1, t.m_nHangNum)(rng);
    const int column = std::uniform_int_distribution<int>(0, 1)(rng) ? 2 : 4;
    const CETCell* cell = t.GetCell(row, column);
    // A draw that hits no value cell is spent without an edit, so a table may get fewer than six.
    if (!cell || !cell->IsValueCell()) return;
    switch (cell->GetType()) {
    case CETCell::Type::Check: t.Toggle(row, column); break;
    case CETCell::Type::Choice:
        // An empty list would give the upper bound -1, below the lower bound 0.
        if (!cell->ChoiceTexts().empty())
            t.Choose(row, column,
                     std::uniform_int_distribution<int>(0, static_cast<int>(cell->ChoiceTexts().size()) - 1)(rng));
        break;
    // One text that reads as a number and one that does not.
    case CETCell::Type::String: t.CommitText(row, column, std::uniform_int_distribution<int>(0, 1)(rng) ? "b" : "0"); break;
    default: t.CommitText(row, column, std::to_string(std::uniform_int_distribution<int>(-50, 3000)(rng))); break;
    }
}

TEST(SdColumnTableProperty, BindingsStayInsideAndFillsAreStable) {
    calcframe::Scoped<int> edition(G_guifan, 2011);
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    // One fixed seed feeds all rounds in turn, so replaying a failing round needs the draws of the
    // rounds before it.
    std::mt19937 rng(20261218);
    for (int round = 0; round < 150; ++round) {
        // Declared before the tables, so it is destroyed after them; they hold pointers into it.
        State s;
        Randomise(s, rng);
        std::vector<std::unique_ptr<CEasyTableWnd>> tables;
        auto add = [&](auto table) { tables.push_back(std::move(table)); };
        {
            auto t = std::make_unique<CTabJiHeZhu>();
            t->m_pData = &s.data;
            add(std::move(t));
        }
        {
            auto t = std::make_unique<CTabHeZaiZhu>();
            t->m_pData = &s.data;
            add(std::move(t));
        }
        {
            auto t = std::make_unique<CTabDingWei>();
            t->m_pData = &s.data;
            add(std::move(t));
        }
        {
            auto t = std::make_unique<CTabDengJiZhu>();
            t->m_pData = &s.data;
            add(std::move(t));
        }
        {
            auto t = std::make_unique<CTabGJFanWeiZhu>();
            t->m_pData = &s.data;
            add(std::move(t));
        }
        {
            auto t = std::make_unique<CTabGJQiTaZhu>();
            t->m_pData = &s.data;
            add(std::move(t));
        }
        {
            auto t = std::make_unique<CTabYYLZhu>();
            t->m_pZhuData = &s.data;
            // The two prestress tables get opposite flags: round 0 gives 0 here and 1 below, round
            // 1 the reverse.
            t->m_nAntiCrackInContent = round % 2;
            add(std::move(t));
        }
        {
            auto t = std::make_unique<CTabNeiRongZhu>();
            t->m_pZhuData = &s.data;
            t->m_nAntiCrackInContent = 1 - round % 2;
            add(std::move(t));
        }
        for (auto& table : tables) {
            table->UpdateTable();
            for (int edit = 0; edit < 6; ++edit) RandomEdit(*table, rng);
            // Fills again after the edits, so the addresses checked belong to the grid of the
            // edited state.
            table->UpdateTable();
            for (int r = 1; r <= table->m_nHangNum; ++r)
                for (int c = 1; c <= 4; ++c)
                    if (const CETCell* cell = table->GetCell(r, c); cell && cell->BoundAddress()) {
                        const void* a = cell->BoundAddress();
                        // Inside(a, *table) covers only the CEasyTableWnd part. Members that
                        // CTabYYLBase adds lie outside it and need the second test; for other
                        // tables the cast gives null and the && stops before the dereference.
                        const bool inTable = Inside(a, *table) ||
                                             (dynamic_cast<const CTabYYLBase*>(table.get()) &&
                                              Inside(a, *dynamic_cast<const CTabYYLBase*>(table.get())));
                        EXPECT_TRUE(Inside(a, s.data) || Inside(a, s.record) || inTable)
                            << "round " << round << " row " << r << " column " << c;
                    }
            // Taken after the refill that follows the edits, so the comparison is between two
            // fills with no edit between them.
            const auto first = sdtest::DetailedSnapshot(*table, {});
            table->UpdateTable();
            EXPECT_EQ(sdtest::DetailedSnapshot(*table, {}), first) << "round " << round;
        }
    }
}

}  // namespace column_table_property_test
