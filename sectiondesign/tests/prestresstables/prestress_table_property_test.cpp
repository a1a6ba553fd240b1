// Beam prestress, content, tendon, cross-beam and bent-up bar tables over
// seeded random data states: every bound address lies in the member data,
// its prestress record or the table, and a second fill with no edit gives
// the same grid.

#include <cstddef>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <sectiondesign/prestress_tables.h>

#include "support/grid_snapshot.h"

namespace prestress_table_property_test {

// The range is half open: the address one past the object counts as outside. Just the first byte
// of the bound value is tested, not its whole width.
bool InsideBytes(const void* address, const void* object, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(address);
    const auto* begin = static_cast<const unsigned char*>(object);
    return p >= begin && p < begin + size;
}

// Keeps record and data alive together, since the data may point at the record and the tables
// point at both.
struct Member {
    CBeamYYLData record;
    CLiangJMData data;
};

// Fills the fields that decide which rows appear; the others keep their defaults. The draws share
// one generator, so adding or moving a draw changes the states of all later rounds.
void Randomise(Member& m, std::mt19937& rng) {
    // The distribution includes its upper end, so n - 1 gives the values 0 to n - 1.
    auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    auto value = [&rng](double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng); };
    CLiangJMData& d = m.data;
    d.m_nKind = pick(5);
    d.m_nBeamType = pick(2);
    d.m_bYYL = pick(2);
    // One draw in three is 0 and gives a null pointer. Together with m_bYYL this also reaches
    // members marked prestressed without a record.
    d.m_pYYLData = pick(3) ? &m.record : nullptr;
    d.m_bCrack = pick(2);
    d.m_bSingleM = pick(2);
    d.m_fM = static_cast<float>(value(-2000, 2000));
    d.m_fMq = static_cast<float>(value(-2000, 2000));
    d.m_dM2Q = value(-500, 500);
    m.record.m_nContent = pick(5);
    m.record.m_nSteelKind = pick(5);
    m.record.m_nClass = pick(4);
    m.record.m_nCrackGrade = pick(3);
    m.record.m_bCrackAllowed = pick(2);
    m.record.m_bDiameterGiven = pick(2);
    m.record.m_bTotalLossGiven = pick(2);
    m.record.m_dMk = value(-2000, 2000);
}

// Tries one edit on a value cell of column 2 or 4. It does nothing if the table is empty or the
// drawn cell is missing or holds no value, so six calls may make fewer than six edits.
void RandomEdit(CEasyTableWnd& t, std::mt19937& rng) {
    if (t.m_nHangNum < 1) return;
    const int row = std::uniform_int_distribution<int>(1, t.m_nHangNum)(rng);
    const int column = std::uniform_int_distribution<int>(0, 1)(rng) ? 2 : 4;
    const CETCell* cell = t.GetCell(row, column);
    if (!cell || !cell->IsValueCell()) return;
    switch (cell->GetType()) {
    case CETCell::Type::Check: t.Toggle(row, column); break;
    case CETCell::Type::Choice:
        // An empty list would ask the distribution for the range 0 to -1, which is not allowed.
        if (!cell->ChoiceTexts().empty())
            t.Choose(row, column,
                     std::uniform_int_distribution<int>(0, static_cast<int>(cell->ChoiceTexts().size()) - 1)(rng));
        break;
    // Numbers from -50 to 3000 are meant to fall on both sides of limits such as 2 to 100. The
    // result is ignored because a refused text is as good a case as an accepted one.
    default: t.CommitText(row, column, std::to_string(std::uniform_int_distribution<int>(-50, 3000)(rng))); break;
    }
}

// Keeps the address and size of the whole concrete table, which can no longer be read off once it
// is held through a base pointer.
struct Held {
    std::unique_ptr<CEasyTableWnd> table;
    const void* object;
    std::size_t size;
};

template <class T>
Held Hold(std::unique_ptr<T> table) {
    // The address is taken before the move, which leaves the source pointer null. sizeof(T) is
    // still the size of the derived class here; the base size would put fields added by the table
    // out of range.
    const void* object = table.get();
    return {std::move(table), object, sizeof(T)};
}

TEST(SdPrestressTableProperty, BindingsStayInsideAndFillsAreStable) {
    calcframe::Scoped<int> edition(G_guifan, 2011);
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    // A fixed seed repeats the same states on each run, so the round number in a failure is enough
    // to find the case again.
    std::mt19937 rng(1812);
    for (int round = 0; round < 150; ++round) {
        Member m;
        Randomise(m, rng);
        std::vector<Held> tables;
        {
            auto t = std::make_unique<CTabYYLLiang>();
            t->m_pLiangData = &m.data;
            // The two beam tables get opposite flags, so the grade is placed in exactly one of
            // them in each round.
            t->m_nAntiCrackInContent = round % 2;
            tables.push_back(Hold(std::move(t)));
        }
        {
            auto t = std::make_unique<CTabNeiRongLiang>();
            t->m_pLiangData = &m.data;
            t->m_nAntiCrackInContent = 1 - round % 2;
            tables.push_back(Hold(std::move(t)));
        }
        {
            auto t = std::make_unique<CTabYYL>();
            // The kind changes each round and the mode every third one: round 4 gives kind 1 and
            // mode 1. Rounds 0 to 5 thus cover all six pairs.
            t->m_nMemberKind = round % 3;
            t->m_nDocMode = (round / 3) % 2;
            // Given the record directly, so this table is built even in rounds where the data's
            // own pointer is null.
            t->m_pYYLData = &m.record;
            tables.push_back(Hold(std::move(t)));
        }
        {
            auto t = std::make_unique<CTabBotCrossBeam>();
            t->m_pLiangData = &m.data;
            tables.push_back(Hold(std::move(t)));
        }
        {
            auto t = std::make_unique<CTabBeamAsb>();
            t->m_pAsb = &m.data.m_Asb;
            t->m_bComposite = round % 2;
            tables.push_back(Hold(std::move(t)));
        }
        // The tables share one member, so an edit made through one is part of the state that the
        // next one fills from.
        for (Held& held : tables) {
            CEasyTableWnd& table = *held.table;
            table.UpdateTable();
            for (int edit = 0; edit < 6; ++edit) RandomEdit(table, rng);
            // Edits can change which rows belong in the table, so it is filled again before the
            // addresses are checked.
            table.UpdateTable();
            for (int r = 1; r <= table.m_nHangNum; ++r)
                for (int c = 1; c <= 4; ++c)
                    if (const CETCell* cell = table.GetCell(r, c); cell && cell->BoundAddress()) {
                        const void* a = cell->BoundAddress();
                        EXPECT_TRUE(InsideBytes(a, &m.data, sizeof m.data) ||
                                    InsideBytes(a, &m.record, sizeof m.record) || InsideBytes(a, held.object, held.size))
                            << "round " << round << " row " << r << " column " << c;
                    }
            // Taken after the edits and a fill, so any difference from the next snapshot comes
            // from filling alone, such as a value that the fill itself changes again.
            const auto first = sdtest::DetailedSnapshot(table, {});
            table.UpdateTable();
            EXPECT_EQ(sdtest::DetailedSnapshot(table, {}), first) << "round " << round;
        }
        EXPECT_EQ(m.record.m_nSteelKind, 4);  // the tendon table was built
    }
}

}  // namespace prestress_table_property_test
