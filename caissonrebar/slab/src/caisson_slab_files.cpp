// The slab's data block and steel result file. Every count read is checked
// against the bytes left before anything is sized by it, and a block is
// read into a copy of the slab that replaces it only when it reads whole.

#include <filesystem>

#include <calcframe/field_scan.h>

#include "../../records/src/record_lines.h"
#include "caissonrebar/caisson_slab.h"

// Writes and reads the slab as sequential text, so each loader must follow its writer's order
// exactly. The data block holds the finals, the settings line, the groups with their combinations
// and spans, the toe finals and last the root's data. The steel file holds only face settings,
// grade and the finals' steel records. Loaders work on a copy and assign it at the end, so an
// early return leaves the slab untouched. The steel file does not record whether there is a toe,
// so the slab's flag must be right before it is loaded.
int CGRQWRCCaissonSlab::SaveData(calcframe::TextFile* f) {
    if (!f) return 0;
    // The two lists are written in pairs under one count, so only rows present in both are stored.
    const std::size_t rows = std::min(m_FinalTrans.size(), m_FinalLong.size());
    f->Printf("%d\n", kBlockVersion);
    f->Printf("%d\n", static_cast<int>(rows));
    for (std::size_t k = 0; k < rows; ++k) {
        m_FinalTrans[k].SaveData(f);
        m_FinalLong[k].SaveData(f);
    }
    f->Printf("%d,%d,%f,%d\n", bHasToe, bOutAsv, dWlim, Groups());
    for (int g = 0; g < Groups(); ++g) {
        const auto& combs = m_Combs[static_cast<std::size_t>(g)];
        f->Printf("%d\n", static_cast<int>(combs.size()));
        for (const CGRQWRCCaissonSlabComb& comb : combs) {
            f->Printf("%d\n", static_cast<int>(comb.m_Spans.size()));
            for (const CGRQWRCCaissonSlabSpan& span : comb.m_Spans) span.SaveData(f);
            // The toe's blocks depend on the flag written in the settings line above, which tells
            // the loader whether to expect them.
            if (bHasToe) comb.m_Toe.SaveData(f);
        }
    }
    if (bHasToe) {
        m_ToeFinalTrans.SaveData(f);
        m_ToeFinalLong.SaveData(f);
    }
    return CGRQWRCChenXiangGJ::SaveData(f);
}

int CGRQWRCCaissonSlab::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    const auto version = caissonrebar::NextVersion(f);
    if (!version || *version <= 0) return 0;
    // Everything below reads into this copy; any return 0 simply drops it.
    CGRQWRCCaissonSlab read(*this);
    const auto n = caissonrebar::NextCount(f);
    if (!n || !caissonrebar::CountFits(*f, static_cast<std::size_t>(*n))) return 0;
    read.m_FinalTrans.resize(static_cast<std::size_t>(*n));
    read.m_FinalLong.resize(static_cast<std::size_t>(*n));
    for (int k = 0; k < *n; ++k)
        if (read.m_FinalTrans[k].LoadData(f) != 1 || read.m_FinalLong[k].LoadData(f) != 1) return 0;

    const auto line = caissonrebar::NextLine(f, caissonrebar::kMemberLineSize);
    if (!line) return 0;
    int groups = 0;
    {
        // The watch must exist before the scan, as it is asked afterwards whether a number was not
        // finite.
        calcframe::NonFiniteWatch nonFinite;
        // Three fields are enough, as a version-1 line has no group count. If a version-2 line
        // lacks it, groups stays 0 and the range check below refuses the block.
        if (calcframe::vsscanf(*line, "%d,%d,%g,%d", &read.bHasToe, &read.bOutAsv, &read.dWlim, &groups) < 3)
            return 0;
        if (!nonFinite.First().empty()) return 0;
    }
    if (*version < 2) groups = 1;
    if (groups < 1 || groups > 2) return 0;
    read.m_nCombGroups = groups;
    for (int g = 0; g < groups; ++g) {
        const auto C = caissonrebar::NextCount(f);
        if (!C || !caissonrebar::CountFits(*f, static_cast<std::size_t>(*C))) return 0;
        // A stored count of 0 empties the group.
        auto& combs = read.m_Combs[static_cast<std::size_t>(g)];
        // Fresh combinations are assigned, not resized, so no span or toe of the slab's former
        // data remains in them.
        combs.assign(static_cast<std::size_t>(*C), CGRQWRCCaissonSlabComb());
        for (CGRQWRCCaissonSlabComb& comb : combs) {
            const auto S = caissonrebar::NextCount(f);
            if (!S || !caissonrebar::CountFits(*f, static_cast<std::size_t>(*S))) return 0;
            comb.m_Spans.resize(static_cast<std::size_t>(*S));
            for (CGRQWRCCaissonSlabSpan& span : comb.m_Spans)
                if (span.LoadData(f) != 1) return 0;
            // The flag is the one just read from the block, not the one this slab had before.
            if (read.bHasToe && comb.m_Toe.LoadData(f) != 1) return 0;
        }
    }
    if (read.bHasToe && (read.m_ToeFinalTrans.LoadData(f) != 1 || read.m_ToeFinalLong.LoadData(f) != 1)) return 0;
    // The root block comes last: a block cut before it is refused.
    if (f->BytesLeft() == 0 || read.CGRQWRCChenXiangGJ::LoadData(f) != 1) return 0;
    // Set again after the root's load, so that the count from this block's settings line stands
    // whatever the root block left in the member.
    read.m_nCombGroups = groups;
    *this = std::move(read);
    return 1;
}

int CGRQWRCCaissonSlab::SaveSteelResData(calcframe::TextFile* f) {
    if (!f) return 0;
    const std::size_t rows = std::min(m_FinalTrans.size(), m_FinalLong.size());
    f->Printf("%d\n", kSteelVersion);
    f->Printf("%f,%f,%d\n", m_dFaceSetting[0], m_dFaceSetting[1], m_nSteelGrade);
    f->Printf("%d\n", static_cast<int>(rows));
    // Without rows the toe's records are left out too; the loader skips them under the same
    // condition.
    if (rows == 0) return 1;
    for (std::size_t k = 0; k < rows; ++k) {
        m_FinalTrans[k].SaveSteelData(f);
        m_FinalLong[k].SaveSteelData(f);
    }
    if (bHasToe) {
        m_ToeFinalTrans.SaveSteelData(f);
        m_ToeFinalLong.SaveSteelData(f);
    }
    return 1;
}

int CGRQWRCCaissonSlab::LoadSteelResData(calcframe::TextFile* f) {
    if (!f) return 0;
    const auto version = caissonrebar::NextVersion(f);
    if (!version || *version <= 0) return 0;
    CGRQWRCCaissonSlab read(*this);
    const auto line = caissonrebar::NextLine(f, caissonrebar::kMemberLineSize);
    if (!line) return 0;
    {
        calcframe::NonFiniteWatch nonFinite;
        calcframe::vsscanf(*line, "%g,%g,%d", &read.m_dFaceSetting[0], &read.m_dFaceSetting[1], &read.m_nSteelGrade);
        if (!nonFinite.First().empty()) return 0;
    }
    const auto n = caissonrebar::NextCount(f);
    if (!n || !caissonrebar::CountFits(*f, static_cast<std::size_t>(*n))) return 0;
    // Resizing keeps the finals already in the copy, and the steel is read on top of them. A
    // shorter count drops the last rows, and 0 empties both lists.
    read.m_FinalTrans.resize(static_cast<std::size_t>(*n));
    read.m_FinalLong.resize(static_cast<std::size_t>(*n));
    if (*n > 0) {
        for (int k = 0; k < *n; ++k)
            if (read.m_FinalTrans[k].LoadSteelData(f) != 1 || read.m_FinalLong[k].LoadSteelData(f) != 1) return 0;
        // The flag comes from the slab itself. With a toe set, a file written without toe records
        // runs out of matching data here.
        if (read.bHasToe &&
            (read.m_ToeFinalTrans.LoadSteelData(f) != 1 || read.m_ToeFinalLong.LoadSteelData(f) != 1))
            return 0;
    }
    *this = std::move(read);
    return 1;
}

int CGRQWRCCaissonSlab::SaveSteelResData(const char* path) {
    if (!path) return 0;
    auto f = calcframe::TextFile::Open(path, "wt");
    if (!f) return 0;
    const int result = SaveSteelResData(f.get());
    // Success also needs a good close, because buffered text may fail to reach the disk only then.
    // Opening for writing has already emptied an existing file, so a failure does not bring its
    // old content back.
    return f->Close() ? result : 0;
}

int CGRQWRCCaissonSlab::LoadSteelResData(const char* path) {
    std::error_code ec;
    // The overload with an error code reports a failed lookup as not existing instead of throwing.
    if (!path || !std::filesystem::exists(path, ec)) return 0;
    auto f = calcframe::TextFile::Open(path, "rt");
    if (!f) return 0;
    return LoadSteelResData(f.get());
}
