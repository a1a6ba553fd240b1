// The host's cross-section as the tool's layers: the soils the failure
// wedge behind the structure cuts, split at the cover slab, over the bed's
// layers; in front of the wall the bed's layers when the bed is sunk.

#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/grqw_gongcheng.h>

#include "earththrust/tyl_host_model.h"
#include "host_section.h"

namespace earththrust {

namespace {

constexpr double kCutTolerance = 0.0001;

// Splits the first layer that the level cuts strictly (layer tops counted
// down from the top elevation) into two of the same soil.
void SplitAt(CTuYaLiTuCeng& list, double top, double level) {
    double layerTop = top;
    for (std::size_t i = 0; i < list.layers.size(); ++i) {
        const double bottom = layerTop - list.layers[i].thickness;
        if (layerTop - level > kCutTolerance && level - bottom > kCutTolerance) {
            CStdTuCeng lower = list.layers[i];
            list.layers[i].thickness = layerTop - level;
            lower.thickness = level - bottom;
            list.layers.insert(list.layers.begin() + static_cast<std::ptrdiff_t>(i) + 1, lower);
            return;
        }
        layerTop = bottom;
    }
}

// The bed's back (SoilA) and front (SoilB) records of each layer from its
// material: wall friction a third of the friction angle.
void DeriveBedSoils(gravitymodel::CGRQWJiChuang& bed) {
    for (std::size_t i = 0; i < 2; ++i) {
        const gravitymodel::CMTMaterial_TL& m = bed.Material[i];
        for (gravitymodel::CMTBZDC* record : {&bed.SoilA[i], &bed.SoilB[i]}) {
            record->Name = m.Name;
            record->GamaAbove = m.GamaAbove;
            record->GamaBelow = m.GamaBelow;
            record->GamaSat = m.GamaSat;
            record->CAbove = m.CAbove;
            record->CBelow = m.CBelow;
            record->FaiAbove = m.FaiAbove;
            record->FaiBelow = m.FaiBelow;
            record->DeltaAbove = m.FaiAbove / 3.0;
            record->DeltaBelow = m.FaiBelow / 3.0;
        }
    }
}

void AppendBedLayers(CTuYaLiTuCeng& list, const gravitymodel::CGRQWJiChuang& bed,
                     const std::array<gravitymodel::CMTBZDC, 2>& records, bool noCohesion) {
    const std::size_t count = bed.TwoLayers ? 2 : 1;
    for (std::size_t i = 0; i < count; ++i) {
        CStdTuCeng layer;
        static_cast<gravitymodel::CMTBZDC&>(layer) = records[i];
        layer.Name = kBedLayerName;
        layer.thickness = bed.Thickness[i];
        layer.tag = kBedLayerTag;
        if (noCohesion) layer.CAbove = layer.CBelow = 0.0;
        list.layers.push_back(layer);
    }
}

}  // namespace

gravitymodel::CGRQWDuanMian_ChenXiang* HostSection(gravitymodel::CGRQWFangAn* scheme) {
    return scheme ? scheme->DuanMian.get() : nullptr;
}

bool HasSoilRegion(gravitymodel::CGRQWFangAn* scheme) {
    const gravitymodel::CGRQWDuanMian_ChenXiang* section = HostSection(scheme);
    return section && !section->DiCeng.SoilDomain.Layers.empty();
}

int HostGroupCount(const gravitymodel::CGRQWGongCheng* project) {
    return project && project->BaseInfo.RailCount == 3 ? 2 : 1;
}

int GetLayersFromModel(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, CTuYaLiData& data) {
    gravitymodel::CGRQWDuanMian_ChenXiang* section = HostSection(scheme);
    if (!project || !section) return 0;
    gravitymodel::CGRQWJiChuang& bed = section->JiChuang;
    data.wallHeight = section->TopLevel - bed.GetGCBottom();

    CTuYaLiTuCeng& back = data.backLayers;
    back.layers.clear();
    back.waterDepth = -10000.0;
    data.failureAngle = back.FromDomainDiCeng(section->DiCeng.SoilDomain, MainBackX(*section), section->BedTopLevel,
                                              data.wallAngle, data.seismic);

    const gravitymodel::CGRQWGaiBan& slab = section->GaiBan;
    SplitAt(back, project->BaseInfo.WharfTop, slab.GetTopBG());
    if (slab.IsHave()) SplitAt(back, project->BaseInfo.WharfTop, slab.BottomY);

    DeriveBedSoils(bed);
    AppendBedLayers(back, bed, bed.SoilA, false);
    data.frontLayers.layers.clear();
    if (bed.GetGCBottom() < section->SeabedLevel) AppendBedLayers(data.frontLayers, bed, bed.SoilB, true);
    return 1;
}

}  // namespace earththrust
