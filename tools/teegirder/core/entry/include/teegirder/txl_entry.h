#pragma once
// The entry of the T-beam tool: code edition 2011 and the work path for the
// call, the beam's data and its descriptor, and the calculation shell over
// the input page and the section tools' figure and table pages. The
// shell's result.

#include "teegirder/txl_data.h"

// "MTXL", "后张法预应力T形梁计算", "ZadeZuz_TXL".
void DescribeTxl(CTXLData& data);

int RunTxlEntry(const char* workPath, const char* title);
