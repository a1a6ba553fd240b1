#pragma once
// The earth-pressure tool and a gravity-wharf host program: the host's
// project and scheme translated into the tool's data (layers, loads, water
// levels), the computed profiles written back into the scheme's
// cross-section, and the host operations the core asks through its seam.
// The host's objects are borrowed; a null project, scheme or section is
// never dereferenced.

#include "earththrust/earth_host_seam.h"
#include "earththrust/tuyali_ji_suan.h"

namespace gravitymodel {
class CGRQWDuanMian_ChenXiang;
}

namespace earththrust {

// The bed's layers in the tool's layer lists.
inline constexpr const char* kBedLayerName = "基床地层";
inline constexpr int kBedLayerTag = 5;

// The scheme's cross-section, or null.
gravitymodel::CGRQWDuanMian_ChenXiang* HostSection(gravitymodel::CGRQWFangAn* scheme);
// The cross-section's soil-layer domain holds at least one region.
bool HasSoilRegion(gravitymodel::CGRQWFangAn* scheme);
// Load groups of the project: 2 with three crane rails, else 1.
int HostGroupCount(const gravitymodel::CGRQWGongCheng* project);

// The back and front layers, the wall height and the failure-plane angle
// from the cross-section; the bed's soil records are derived from its
// materials on the way. 1; 0 (data untouched) without project or section.
int GetLayersFromModel(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, CTuYaLiData& data);
// The use-phase loads of every load group, their origin lists, the
// relieving platform, the reference levels and the five water levels.
// Loads past 30 per kind and group are dropped with a message. 1; 0
// without project or section.
int GetLoadsFromModel(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, CTuYaLiData& data);
// The construction phase into its own data object: 0 when the construction
// fill level is not above the bed bottom (data keeps its defaults), else 1.
int GetConstructionLoadsFromModel(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme,
                                  CTuYaLiData& data);

// The host program's side of the core.
class CTuYaLiHostModel : public CTuYaLiHostSeam {
public:
    void DrawHostWall(CTuYaLiData& data, CBase_SGT* canvas, int group, double x0, double y0, double scale) override;
    void DrawHostFailurePlane(CTuYaLiData& data, CBase_SGT* canvas, double x0, double y0, double scale) override;
    int WriteBackUse(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, CTuYaLiData& data,
                     CTuYaLiToolRes& result) override;
    int WriteBackConstruction(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme,
                              CTuYaLiData& buildData, CTuYaLiToolRes& result) override;
    int WriteBackSeismic(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, CTuYaLiData& data,
                         CTuYaLiToolRes& result) override;
    void GetLayersFromModel(CTuYaLiData& data) override;
    double HostLayerWidth(const CTuYaLiData& data) const override;
    int HostLoadGroupCount(const CTuYaLiData& data) const override;
    bool HostActualWallBack(const CTuYaLiData& data) const override;
    bool HostResultantFrame(const CTuYaLiData& data, double& bedBottom, double& memberBottom,
                            double& lever) const override;
    bool HostStoredResultant(const CTuYaLiData& data, int kind, int level, int group, int construction, int seismic,
                             int index, int t, int component, double& E, double& M) const override;
};

}  // namespace earththrust
