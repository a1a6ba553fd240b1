#pragma once
// Line reading shared by the pile records and the exchange files.

#include <string>
#include <vector>

#include <calcframe/text_file.h>

#include "piercalc/pile_exchange.h"

class CJsBase_Zhuang;

namespace pile_records {

inline constexpr int kLineBytes = 490;
inline constexpr int kForceRecordLines = 4;
// Most combinations a pile holds.
inline constexpr int kMaxCombinations = 10000;

// The next data line; false at the end, noted with the current check.
bool ReadLine(calcframe::TextFile* f, std::string& line, const char* what);
// Notes the record as refused at the line just read; false.
bool Refused(calcframe::TextFile* f, const char* what);
// Lines the reader has not taken yet.
int LinesLeft(const calcframe::TextFile* f);
// A combination count within 0 and what the lines left can hold.
bool CheckCombinations(calcframe::TextFile* f, int count, int recordsPerCombination, const char* what);
// New entries default records, surplus entries removed.
void Resize(std::vector<CPaiJiaNeiLiData>& set, int count);
// Record j of the set, a default record beyond its end.
void WriteRecordAt(calcframe::TextFile* f, const std::vector<CPaiJiaNeiLiData>& set, int j);

enum class SupportRead { kTaken, kUnselected, kRefused };
// The support record read into `pile`, which holds what was read before a
// refusal: an unselected pile takes only its two flags.
SupportRead ReadSupport(CJsBase_Zhuang& pile, calcframe::TextFile* f);

}  // namespace pile_records
