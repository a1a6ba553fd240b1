#pragma once
// What the earth-pressure core asks of the host model: the host-mode parts
// of the input sketch, the write-back of the profiles into the host's
// section and the number of load groups. The host-mode entries set an
// implementation on the data object.

class CBase_SGT;
class CTuYaLiData;
class CTuYaLiToolRes;

namespace gravitymodel {
class CGRQWGongCheng;
class CGRQWFangAn;
}  // namespace gravitymodel

class CTuYaLiHostSeam {
public:
    virtual ~CTuYaLiHostSeam() = default;

    // The host's section as the wall of the input sketch.
    virtual void DrawHostWall(CTuYaLiData& data, CBase_SGT* canvas, int group, double x0, double y0, double scale) = 0;
    // The failure plane from the wall back at the bed level to the ground,
    // with its angle.
    virtual void DrawHostFailurePlane(CTuYaLiData& data, CBase_SGT* canvas, double x0, double y0, double scale) = 0;
    virtual int WriteBackUse(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme,
                             CTuYaLiData& data, CTuYaLiToolRes& result) = 0;
    virtual int WriteBackConstruction(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme,
                                      CTuYaLiData& buildData, CTuYaLiToolRes& result) = 0;
    virtual int WriteBackSeismic(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme,
                                 CTuYaLiData& data, CTuYaLiToolRes& result) = 0;
    // Builds the data's back and front layers from the host's section again.
    virtual void GetLayersFromModel(CTuYaLiData& data) = 0;
    // Width (m) of the layer lines of the result figure: past the rear end
    // of the host's bed and past the relieving platform.
    virtual double HostLayerWidth(const CTuYaLiData& data) const = 0;
    // Load groups of the host's use phase: 2 with three crane rails, else 1.
    virtual int HostLoadGroupCount(const CTuYaLiData& data) const = 0;

    // ---- what the document reads of the host ----
    // The section's wall-back choice is the actual wall back.
    virtual bool HostActualWallBack(const CTuYaLiData& data) const = 0;
    // The levels of the resultants: the bed bottom, the main member's
    // bottom, and the lever of vertical pressure about the front toe (the
    // earth-pressure x at the member's bottom less the toe's x). False
    // without a section or main member.
    virtual bool HostResultantFrame(const CTuYaLiData& data, double& bedBottom, double& memberBottom,
                                    double& lever) const = 0;
    // The stored profile of the kind (section profile kinds 0-6), water
    // level, load group, phase, seismic state and index: its resultant E and
    // moment M down to calculation level t for the component (0 as stored,
    // 1 horizontal, 2 vertical). False when it does not exist, has no key
    // points or no pressure.
    virtual bool HostStoredResultant(const CTuYaLiData& data, int kind, int level, int group, int construction,
                                     int seismic, int index, int t, int component, double& E, double& M) const = 0;
};
