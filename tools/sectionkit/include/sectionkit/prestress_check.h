#pragma once
// The reals of the section tools' prestress records that no input table
// holds: a damaged or edited file may carry ±1e308 there, which the loss
// and anticrack formulas turn into infinities.

#include <string>

#include <sectiondesign/yyl_data.h>

namespace sectionkit {

// The refusal of the first real of the record that is not a tool value
// ("…的值无效", toolframe::FirstFieldFault), or empty when all are.
std::string PrestressRecordFault(const CBeamYYLData& record);
std::string PrestressRecordFault(const CColuYYLData& record);

}  // namespace sectionkit
