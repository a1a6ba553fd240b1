#pragma once
// The container of one 3D calculation model: mesh and element settings,
// the owned lists of points, lines, domains, line members, area members
// and substructures, four maps from ID to object (a repeated ID maps to
// the later object) and the linking, data check and binary structure file.
// Linking takes an object by position when its list's IDs are 1, 2, 3, …
// and through the maps (or a scan, first match) otherwise.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <unordered_map>
#include <vector>

#include "elemsolver/js_objects3d.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CFemDataEasy3D {
public:
    CFemDataEasy3D() { Init(); }
    virtual ~CFemDataEasy3D() { Clear(); }
    CFemDataEasy3D(const CFemDataEasy3D&) = delete;
    CFemDataEasy3D& operator=(const CFemDataEasy3D&) = delete;

    // The structure file "<work path>temp/yq_StructureData.dat": 0 for an
    // empty work path or a file that cannot be read or written.
    virtual int LoadData();
    virtual int SaveData();
    // The same layout on a stream. LoadFile reads the whole model into a
    // scratch container and appends it only when whole (0, level 201 and
    // nothing changed otherwise), then forms the maps and links: the
    // linking result.
    int LoadFile(std::FILE* file);
    int SaveFile(std::FILE* file);

    int Init();
    int Clear();
    int FemClear();
    void FormMapIDAndPtr();
    int SetPtrByID();
    int CheckIDOrder(int* out);
    int CompleteGeometryInfo();
    int CheckPtrID();
    int ShuJian(int check);
    int FindLineGouJianByLine(CJsLine3D* line, CJsLineGouJian3D** out);

    // Stored settings.
    std::int32_t m_nDivType = 0;
    std::int32_t m_eEleType2 = 70;
    std::int32_t m_eEleType3 = 160;
    std::int32_t m_eEleType4 = 164;
    std::int32_t m_nGauss = 0;
    std::int32_t m_nHammer = 0;
    double m_fBaseZ = 0.0;
    // Not stored.
    std::int32_t m_bOneDivAllowed = 0;
    std::int32_t m_nZhuCongNum = 0;
    std::unique_ptr<std::int32_t[]> m_pZhuCongGJ;  // 1-based positions in m_cMianGJ
    std::int32_t m_bLinkByID = 1;
    double m_fTol = 0.01;
    std::int32_t m_nAnalysisType = 0;

    std::vector<std::unique_ptr<CJsNode3D>> m_cNode;
    std::vector<std::unique_ptr<CJsLine3D>> m_cLine;
    std::vector<std::unique_ptr<CJsDomain3D>> m_cDomain;
    std::vector<std::unique_ptr<CJsLineGouJian3D>> m_cLineGJ;
    std::vector<std::unique_ptr<CJsMianGouJian3D>> m_cMianGJ;
    std::vector<std::unique_ptr<CJsSubStructure3D>> m_cSubStruct;

    std::unordered_map<int, CJsNode3D*> m_mapNode;
    std::unordered_map<int, CJsLine3D*> m_mapLine;
    std::unordered_map<int, CJsLineGouJian3D*> m_mapLineGJ;
    std::unordered_map<int, CJsDomain3D*> m_mapDomain;

protected:
    int SetJsLine_JsNode(int byPosition);
    int SetJsDomain_JsLines(int byPosition);
    int SetJsDomain_JsNodes(int byPosition);
    int SetJsLineGouJian_JsLine(int byPosition);
    int SetMianGouJian_JsDomain(int byPosition);
    int SetMianLoad_Host(CJsMianGouJian3D* member);
    int SetSubStruct_JsGouJian();

private:
    // The whole model of the stream into this (empty) container; 0 with the
    // section and record of the first fault.
    int ReadModel(std::FILE* file);
    int CheckFiniteNumbers();
    int CheckMemberStiffness();
    int CheckCurveDefinitions();
};
