#pragma once
// The steps of the host translation, one file each.

namespace gravitymodel {
class CGRQWDuanMian_ChenXiang;
class CGRQWGongCheng;
}  // namespace gravitymodel

class CZhengTiWenDingData;

namespace stabilityarc_host {

// Breast wall, cover slab (when the section has one) and caisson body as
// rigid fill regions, then the bed in one or two layers.
void AddStructureRegions(CZhengTiWenDingData& data, const gravitymodel::CGRQWDuanMian_ChenXiang& section);
// The ground line from the breast-wall top down the structure front and on
// over the key points in front of the wall, reversed to run from the sea.
void BuildGroundLine(CZhengTiWenDingData& data, const gravitymodel::CGRQWDuanMian_ChenXiang& section);
// Each route's project loads, the construction-time list and the crane loads.
void CopyHostLoads(CZhengTiWenDingData& data, const gravitymodel::CGRQWGongCheng& project,
                   const gravitymodel::CGRQWDuanMian_ChenXiang& section);

}  // namespace stabilityarc_host
