#pragma once
// One span of a continuous-beam line: the beam carrying it, the positions
// of its ends and the beams meeting it at each end. The record points at
// beams of the segment and owns none; copies point at the same beams.

#include "piermodel/pdqw_base.h"
#include "piermodel_export.h"

class CPDQWLiang;

class PIERMODEL_EXPORT CPDQWLXLXX : public CPDQWBase {
public:
    CPDQWLXLXX() = default;
    CPDQWLXLXX(const CPDQWLXLXX&) = default;
    CPDQWLXLXX& operator=(const CPDQWLXLXX&) = default;
    ~CPDQWLXLXX() override = default;

    CPDQWLiang* pLiang = nullptr;  // the span's beam, null without one
    double X1 = 0, Y1 = 0;         // the span's ends as the segment fills them
    double X2 = 0, Y2 = 0;
    CPDQWLiang* pLiangS[2] = {};   // beams meeting the start
    CPDQWLiang* pLiangE[2] = {};   // beams meeting the end
};
