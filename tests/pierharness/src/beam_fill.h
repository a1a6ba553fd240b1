#pragma once
// How the design program fills a beam calculation from a segment, as the
// harness plays it. The beam's line is the segment's continuous-beam line
// of one axis (transverse: GetHengLiangLXL, longitudinal:
// GetZongLiangLXL), one record per span:
// - span k copies the record's beam (CopyInfo); a record without a beam
//   gives a span without one (m_bHaveLiang 0); its axis distance m_fZXJJ
//   is the record's length;
// - the supports are the n + 1 nodes of the line: at an axis crossing the
//   cap there (CopyZMInfo) with one pile entry per pile standing on it,
//   each taking the model pile, the pile's own calculation data, its
//   section across the beam (Get_PdQwZhuangCS: direction 1 for a
//   transverse beam, 0 for a longitudinal one) and ZhuangJsData_to_Liang;
//   a node without a cap (a short-axis point) has no piles;
// - panel 2k is the slab ending at span k's beam (upper side), panel
//   2k + 1 the slab starting at it (lower side), each CopyBanInfo with the
//   slab's number (list index + 1); a side without a slab has no panel
//   (m_bHaveBan 0);
// then ResetData_All and every support's Js_Ky. Everything else keeps the
// data's defaults; a longitudinal beam on the first axis is a front edge
// beam.

#include <vector>

#include <piercalc/js_base_liang.h>
#include <piercalc/js_base_zhuang.h>
#include <piermodel/pdqw_jiegouduan.h>

namespace pierharness {

// Fills `beam` (kind 0 or 3 on transverse axis `axis`, kind 1 on
// longitudinal axis `axis`); `piles` holds the calculation data of every
// pile of the segment. False when the axis has no beam line.
bool FillBeam(CJsBase_Liang& beam, int kind, int axis, CPDQWJieGouDuan& segment,
              const std::vector<CJsBase_Zhuang>& piles);

// The precast length of span k worked by hand from the caps, the beam's
// overhangs and the end forms.
double HandPrecastLength(const CJsBase_Liang& beam, int k);

}  // namespace pierharness
