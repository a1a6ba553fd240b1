// The wall's data block and steel result file. Every count read is checked
// against the bytes left before anything is sized by it, and a block is
// read into a copy of the wall that replaces it only when the block reads
// whole.

#include <filesystem>

#include <calcframe/field_scan.h>

#include "../../records/src/record_lines.h"
#include "caissonrebar/caisson_wall.h"

namespace {

using caissonrebar::kMemberLineSize;
using caissonrebar::NextCount;

bool Fits(calcframe::TextFile* f, std::size_t n) { return caissonrebar::CountFits(*f, n); }

// Most strips a wall takes: with no records per strip the count costs no
// bytes, so it has a bound of its own.
constexpr std::size_t kMaxStrips = 10000;

// The finals sized S × N (lower finals N) for the records that follow.
bool SizeFinals(CGRQWRCCaissonWall& w, calcframe::TextFile* f, int S, int N) {
    const auto s = static_cast<std::size_t>(S), n = static_cast<std::size_t>(N);
    // A record takes at least two bytes, which bounds S × N. Dividing instead of multiplying keeps
    // the test free of overflow. With 100 bytes left and N = 5 the limit is 100 / 2 / 5 = 10, so
    // 11 strips are refused.
    if (s > kMaxStrips || !Fits(f, n) || (n > 0 && s > f->BytesLeft() / 2 / n)) return false;
    w.stripFinals.resize(s);
    for (auto& strip : w.stripFinals) strip.resize(n);
    w.lowerFinalsH.resize(n);
    w.lowerFinalsV.resize(n);
    return true;
}

// Must visit the records in the same order as WriteFinals, or each record after the first
// difference lands in the wrong place. The first failing record ends the reading.
template <class Read>
bool ReadFinals(CGRQWRCCaissonWall& w, Read&& read) {
    for (std::size_t i = 0; i < w.stripFinals.size(); ++i)
        for (std::size_t n = 0; n < w.lowerFinalsH.size(); ++n) {
            if (!read(w.stripFinals[i][n])) return false;
            if (i == 0 && (!read(w.lowerFinalsH[n]) || !read(w.lowerFinalsV[n]))) return false;
        }
    return true;
}

// The lower records are interleaved with those of the first strip. With two strips of two spans
// the order is strip 0 span 0, H 0, V 0, strip 0 span 1, H 1, V 1, then strip 1 span 0 and strip 1
// span 1.
template <class Write>
void WriteFinals(const CGRQWRCCaissonWall& w, Write&& write) {
    for (std::size_t i = 0; i < w.stripFinals.size(); ++i)
        for (std::size_t n = 0; n < w.lowerFinalsH.size(); ++n) {
            write(w.stripFinals[i][n]);
            if (i != 0) continue;
            write(w.lowerFinalsH[n]);
            write(w.lowerFinalsV[n]);
        }
}

}  // namespace

// The match is tested first because WriteFinals runs over each strip with the length of the lower
// H finals. The order of the parts is fixed by LoadData: version, counts, finals, settings line,
// groups and last the root block.
int CGRQWRCCaissonWall::SaveData(calcframe::TextFile* f) {
    if (!f || !FinalsMatch()) return 0;
    const int S = static_cast<int>(stripFinals.size());
    // The lower finals go with the first strip: none without strips.
    const int N = S > 0 ? static_cast<int>(lowerFinalsH.size()) : 0;
    f->Printf("%d\n", kBlockVersion);
    f->Printf("%d\n", S);
    f->Printf("%d\n", N);
    WriteFinals(*this, [f](const CMTRCSpanFinal& r) { r.SaveData(f); });
    f->Printf("%f,%d,%d,%d,%d,%f,%f,%d,%d\n", spareValue, spareFlag, equalSpans, columnConcreteGrade, spareGrade,
              allowedCrackUpper, allowedCrackLower, Groups(), oneFace);
    // The loop uses the same clamped count that went into the settings line, so a reader finds
    // exactly as many groups as announced.
    for (int g = 0; g < Groups(); ++g) {
        const auto& combs = combinations[static_cast<std::size_t>(g)];
        f->Printf("%d\n", static_cast<int>(combs.size()));
        for (const CGRQWRCCaissonWallComb& comb : combs) {
            f->Printf("%d\n", static_cast<int>(comb.phases.size()));
            for (const CGRQWRCCaissonWallPhase& phase : comb.phases) phase.SaveData(f);
        }
    }
    return CGRQWRCChenXiangGJ::SaveData(f);
}

// Returns 0 as soon as a part fails, and the wall then keeps its former state, since reading goes
// into a copy.
int CGRQWRCCaissonWall::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    const auto version = caissonrebar::NextVersion(f);
    if (!version || *version <= 0) return 0;
    CGRQWRCCaissonWall read(*this);
    const auto S = NextCount(f);
    if (!S) return 0;
    if (*S == 0 && *version <= 2) {
        // Blocks before version 3 end after a strip count of 0.
        stripFinals.clear();
        return 1;
    }
    const auto N = NextCount(f);
    if (!N || !SizeFinals(read, f, *S, *N)) return 0;
    if (!ReadFinals(read, [f](CMTRCSpanFinal& r) { return r.LoadData(f) == 1; })) return 0;

    const auto line = caissonrebar::NextLine(f, kMemberLineSize);
    if (!line) return 0;
    int groups = read.m_nCombGroups;
    {
        // The watch lives just for this scan, and a value in the line that is not finite refuses
        // the whole block.
        calcframe::NonFiniteWatch nonFinite;
        calcframe::vsscanf(*line, "%g,%d,%d,%d,%d,%g,%g,%d,%d", &read.spareValue, &read.spareFlag, &read.equalSpans,
                           &read.columnConcreteGrade, &read.spareGrade, &read.allowedCrackUpper,
                           &read.allowedCrackLower, &groups, &read.oneFace);
        if (!nonFinite.First().empty()) return 0;
    }
    // Version 1 blocks hold a single group, whatever the line or the wall's own count says.
    if (*version < 2) groups = 1;
    if (groups < 1 || groups > 2) return 0;
    read.m_nCombGroups = groups;
    for (int g = 0; g < groups; ++g) {
        const auto C = NextCount(f);
        // The bytes left are tested before the resize, so a false count cannot force a huge
        // allocation.
        if (!C || !Fits(f, static_cast<std::size_t>(*C))) return 0;
        auto& combs = read.combinations[static_cast<std::size_t>(g)];
        combs.resize(static_cast<std::size_t>(*C));
        for (CGRQWRCCaissonWallComb& comb : combs) {
            const auto P = NextCount(f);
            if (!P || !Fits(f, static_cast<std::size_t>(*P))) return 0;
            comb.phases.resize(static_cast<std::size_t>(*P));
            for (CGRQWRCCaissonWallPhase& phase : comb.phases)
                if (phase.LoadData(f) != 1) return 0;
        }
    }
    // The root block comes last: a block cut before it is refused.
    if (f->BytesLeft() == 0 || read.CGRQWRCChenXiangGJ::LoadData(f) != 1) return 0;
    // The root block may name a member kind; the groups stay as read.
    read.m_nCombGroups = groups;
    *this = std::move(read);
    return 1;
}

// Stops after the strip count when there are no strips, and after the span count when there are no
// spans. LoadSteelResData follows the same layout and reads a span count only after a strip count
// above 0.
int CGRQWRCCaissonWall::SaveSteelResData(calcframe::TextFile* f) {
    if (!f || !FinalsMatch()) return 0;
    f->Printf("%d\n", kSteelVersion);
    f->Printf("%f,%f,%d\n", m_dFaceSetting[0], m_dFaceSetting[1], m_nSteelGrade);
    const int S = static_cast<int>(stripFinals.size());
    f->Printf("%d\n", S);
    if (S <= 0) return 1;
    const int N = static_cast<int>(lowerFinalsH.size());
    f->Printf("%d\n", N);
    if (N <= 0) return 1;
    WriteFinals(*this, [f](const CMTRCSpanFinal& r) { r.SaveSteelData(f); });
    return 1;
}

int CGRQWRCCaissonWall::LoadSteelResData(calcframe::TextFile* f) {
    if (!f) return 0;
    const auto version = caissonrebar::NextVersion(f);
    if (!version || *version <= 0) return 0;
    CGRQWRCCaissonWall read(*this);
    auto line = caissonrebar::NextLine(f, kMemberLineSize);
    if (!line) return 0;
    {
        calcframe::NonFiniteWatch nonFinite;
        calcframe::vsscanf(*line, "%g,%g,%d", &read.m_dFaceSetting[0], &read.m_dFaceSetting[1], &read.m_nSteelGrade);
        if (!nonFinite.First().empty()) return 0;
    }
    const auto S = NextCount(f);
    if (!S) return 0;
    // With no strips N stays 0, so the lower finals are emptied together with the strips.
    int N = 0;
    if (*S > 0) {
        const auto n = NextCount(f);
        if (!n) return 0;
        N = *n;
    }
    if (!SizeFinals(read, f, *S, N)) return 0;
    if (!ReadFinals(read, [f](CMTRCSpanFinal& r) { return r.LoadSteelData(f) == 1; })) return 0;
    *this = std::move(read);
    return 1;
}

// Closing counts as part of saving: text may still be buffered until then, so a failed close turns
// a good result into 0.
int CGRQWRCCaissonWall::SaveSteelResData(const char* path) {
    if (!path) return 0;
    auto f = calcframe::TextFile::Open(path, "wt");
    if (!f) return 0;
    const int result = SaveSteelResData(f.get());
    return f->Close() ? result : 0;
}

int CGRQWRCCaissonWall::LoadSteelResData(const char* path) {
    std::error_code ec;
    // The error_code form of exists keeps a file system error from throwing; it then counts as not
    // found.
    if (!path || !std::filesystem::exists(path, ec)) return 0;
    auto f = calcframe::TextFile::Open(path, "rt");
    if (!f) return 0;
    return LoadSteelResData(f.get());
}
