#pragma once
// What both six-point hoisting tools compile in: the members the hoisting
// parameter table reads from the pile, the sketch canvas, the heading of
// the calculation document and the checks made before a calculation.

#include <memory>
#include <string>

#include <calcframe/base_sgt.h>
#include <piercalc/six_point_data.h>
#include <piercalc/six_point_tables.h>

class CRTF;

namespace pilehoistkit {

// A wall thickness that is not above this is taken as missing (the page
// tests "not above 0", the document "below 0.00001").
inline constexpr double kPageWallLimit = 0.0;
inline constexpr double kDocumentWallLimit = 0.00001;
// The wall shown, and the wall a core-fillable pile gets, when it is missing.
inline constexpr double kMissingWallMm = 20.0;

inline constexpr const char* kWallTooThickText = "桩几何参数不合适，壁厚过大!";

// Sets the table's data pointer and its copies of the pile: length, type,
// wall thickness (outer − inner)/2 (20 mm when not above `wallLimit`, and a
// core-fillable pile then gets the inner diameter outer − 40), the section
// count (change points + 1) and the section lengths (the first change's
// distance, then the differences of consecutive ones). `showPileLength`
// shows the row "桩长(m)" and the pile rows.
void SetTableMembers(CTab6DDParam& table, C6DDData& data, bool showPileLength, double wallLimit);

// A new sketch drawing: text style "HZ" ("txt", "hztxt", height 0, width
// factor 0.75), its tables and the default line types.
std::unique_ptr<CBase_SGT> NewSketchCanvas();

// Registers the module's hoisting picture `id` (a "BITMAP" resource) as
// the toolkit's image of that name: 1, or 0 when the module lacks it.
int RegisterHoistPicture(int id);

// "\n", a line of 67 "-", "计算项目: <caption>", the line again.
void WriteDocumentHeading(CRTF& writer, const std::string& caption);

// A core-fillable pile whose inner diameter is below 0.001 mm leaves no
// core: the box kWallTooThickText is shown and false returned.
bool WallLeavesACore(const C6DDData& data);

// The first value of the hoisting arrangement a calculation cannot take,
// as a message naming its row; "" when none. A value that is not finite, a
// lifting point outside (0, L], a sling not above 0, a unit weight not
// above 0, and for the single-case data (`singleCase`) a hoisting height
// not above 0, the current state's pile angle outside 0…90 and a negative
// immersed length.
std::string ArrangementFault(const C6DDData& data, bool singleCase);
// The first hoisting case of the multi-case data a calculation cannot
// take, naming the case: H not above 0, a negative immersed length, an
// angle step not above 0, angles outside 0…90, values not finite.
std::string CaseFault(const C6DDDataMGK& data);

}  // namespace pilehoistkit
