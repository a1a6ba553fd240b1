#pragma once
// The result of an irregular-slab calculation: the finite-element driver
// with its model data and solution, the contour object of nodal moments and
// displacements, the edge and mid-span moment records, the long-term
// stiffness factor and the largest displacement. The result file holds the
// records; three companions beside it ("<path>.h2d", ".fem", ".chg") hold
// the model, its data and the contour object.

#include <memory>
#include <string>
#include <vector>

#include <calcframe/chang.h>
#include <calcframe/js_result_base.h>

#include "irregularslab/yxb_moments.h"

class CFemDataEasy2D;
class CFemEasyH2D;

class CYxbData;

// Slots of a contour node's values (CChangNode::Value).
inline constexpr int kChangContour = 1;
inline constexpr int kChangMx = 2;
inline constexpr int kChangMy = 3;
inline constexpr int kChangMxy = 4;
inline constexpr int kChangDisplacement = 5;  // characteristic, mm

class CYxbResult : public CJsResultBase {
public:
    static constexpr const char* kTag = "Yq_ZadeZuz_50_YiXingBan_Result_V1.0";

    CYxbResult();
    ~CYxbResult() override;
    CYxbResult(const CYxbResult&) = delete;
    CYxbResult& operator=(const CYxbResult&) = delete;

    int bModified() override { return 0; }
    // Reads the result file and its three companions into a scratch result
    // and takes it only when the tag and every companion read (the largest
    // displacement found again from the contour): 1; else 0, nothing
    // changed.
    int LoadData(const std::string& path) override;
    // Writes the result file and its companions, each whole (built in
    // memory, then replaced atomically): 1; 0 when any of them could not
    // be made or written.
    int SaveData(const std::string& path) override;

    // Driver and model data empty and linked, contour object and records
    // empty, long-term stiffness factor 1.
    void Reset();
    // The long-term stiffness factor of the other result.
    void CopyFactor(const CYxbResult* other);
    // The record body after the tag: 0 for a null file, a rejected tag, a
    // count the file cannot hold or a record cut short (nothing changed).
    int LoadData(calcframe::TextFile* file);
    int SaveData(calcframe::TextFile* file);
    // The companions of the stem in the order ".h2d", ".fem", ".chg": the
    // first that cannot be read ends the call with 0.
    int LoadFem(const std::string& stem);
    // The companions' bytes ("wb", "wt", "wb" contents); false when one
    // could not be made.
    bool FemBytes(std::string& h2d, std::string& fem, std::string& chg);
    // FindMaxima; 1.
    int Evaluate();
    // The largest displacement (0 when every node's is negative), the
    // position text of every node within (|largest| + 1)·10⁻⁴ of it, and
    // for concrete the empty crack search.
    void FindMaxima();

    CYxbData* m_pData = nullptr;  // not owned
    std::unique_ptr<CFemEasyH2D> m_pDriver;
    std::unique_ptr<CFemDataEasy2D> m_pModel;
    std::unique_ptr<CChang> m_pChang;
    std::vector<CYxbBianPeiJin> m_aEdge;
    std::vector<CYxbKuaZhongPeiJin> m_aMidSpan;
    float m_fLongTermFactor = 1.0f;
    float m_fMaxDisplacement = 0.0f;
    float m_fMaxCrack = 0.0f;  // no crack width is computed
    int m_nCrackKind = 0;
    std::vector<std::string> m_aDisplacementAt;
    std::vector<std::string> m_aCrackAt;

private:
    // Takes the other result's contents (not its data pointer).
    void TakeFrom(CYxbResult& other);
};

