#pragma once
// Lines the calculation documents of every member kind share.

namespace beamdoc {

inline constexpr const char* kDoubleRule = "===========================================================\n";
inline constexpr const char* kRule = "\n-----------------------------------------------------------\n";
inline constexpr const char* kEndLine = "\nEND========================================================\n";
// The colour mark of a failure text: the control byte and "06".
inline constexpr const char* kFail = "\x01" "06";
// Prestressed members are checked with the given steel, never designed:
// their document and prompt say so.
inline constexpr const char* kPrestressCheckOnly = "预应力构件仅验算已知配筋，不进行配筋设计。";

}  // namespace beamdoc
