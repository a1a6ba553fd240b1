#pragma once
// The super element: a stiffness read entry by entry from a block file
// rather than formed element by element. It stands either for a condensed
// substructure (six freedoms per point, the symmetric skyline of the
// boundary matrix) or for a soil matrix that couples the vertical freedom
// of its points (a symmetric skyline or a full matrix stored column after
// column). Block k of the file holds S doubles from byte (k - 1) * S * 8.
//
// The points are the substructure's boundary nodes (not owned); the model
// binds a node of its own to each point (CFemBase::SetSuperEleNode).

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "elemsolver/fem_element.h"
#include "elemsolver/fem_fun.h"
#include "elemsolver/fem_loads.h"
#include "elemsolver/fem_node.h"
#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CEleSuper3D : public CFemElement {
public:
    CEleSuper3D() { m_nType = FEM_TYPE_SUPER_ELEMENT; }

    // The record holds the tag and the id alone.
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    int IsSuperEle() override { return 1; }
    // Entry (i, j) by 1-based element freedoms (six per point).
    double get_ee_ij(int i, int j) override;
    int GetNodeFreeNum() override { return 6; }
    int GetNodeFreeMap(int* out) override;
    // The (nodes * 6)^2 matrix from get_ee_ij, opening the recorded stiffness
    // file when none is open (and closing it again); 0 when it cannot be
    // read whole.
    int GetEleStiff(double* K) override;
    int GetEleLamda(double*) override { return 0; }
    // The outline through the points and the label "SuperElement".
    int DrawDXF(int flag, DXF* drawing, float* scales) override;

    // Releases earlier arrays, closes the file and takes the layout of the
    // stored matrix: blocks, doubles per block, skyline addresses
    // [0..equations] and block bounds [0..blocks]. Equations are points * 6,
    // or the point count for a soil matrix. 0 when memory runs out.
    int Prepare(int blocks, elemsolver::SkylineAddress blockSize, const elemsolver::SkylineAddress* addresses,
                const int* bounds);
    // With memory: the one block of the matrix is copied into the cache (0
    // with an error when there is more than one block). Without: the named
    // file is opened for reading (0 with a message box when it cannot be).
    int OpenStiffFile(const std::string& name, const double* memory);
    // Closes the file and forgets the cached block; the layout stays.
    void CloseStiffFile();
    // Forgets the cached block, releases the arrays and closes the file.
    void ClearMemery();
    // Coordinates of the points; 1.
    int GetNodeXYZ(double* x, double* y, double* z);

    double get_ee_ij_up(int i, int j);
    double get_ee_ij_Soil(int i, int j);
    double get_ee_ij_Soil_symmetry(int i, int j);
    double get_ee_ij_Soil_unsymmetry(int i, int j);

    // Whether the stored matrix is a symmetric skyline (read with i <= j).
    bool StoredSymmetric() const { return m_nSoil == 0 || m_nSymmetrySoil != 0; }
    int PointCount() const { return static_cast<int>(m_points.size()); }
    int EquationCount() const { return m_nSoil ? PointCount() : PointCount() * 6; }
    // True after a block could not be read whole since the file was opened.
    bool ReadFailed() const { return m_bReadFailed; }
    bool HasOpenFile() const { return m_file != nullptr; }

    std::vector<CFemNode*> m_points;  // boundary points in order; not owned
    std::vector<int> m_nodeNumbers;   // bound model node per point (1-based)
    std::string m_strStiffFile;       // full path of the stiffness file
    int m_nSuperNum = 0;              // n of "yq_tempsub<n>.stf"
    int m_nSoil = 0;                  // nonzero: soil matrix on the vertical freedoms
    int m_nBandLimit = 0;             // column-height limit of a soil matrix (0: none)
    int m_nSymmetrySoil = 1;          // 1 symmetric skyline, 0 full by columns

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    // The block holding column j (1-based); 0 when none does.
    int BlockOfColumn(int j) const;
    // Brings block k into the cache; false on a short or failed read.
    bool LoadBlock(int k);
    double CacheAt(long long index);

    int m_nBlockNum = 0;
    elemsolver::SkylineAddress m_nBlockSize = 0;
    std::vector<elemsolver::SkylineAddress> m_address;
    std::vector<int> m_blockBounds;
    int m_nCachedBlock = -1;
    std::unique_ptr<std::FILE, FileCloser> m_file;
    std::vector<double> m_cache;
    bool m_bReadFailed = false;
};

// The condensed load of a substructure: the same values for every element.
class ELEMSOLVER_EXPORT CSuper3D_EqLoad : public CFemEleLoad {
public:
    CSuper3D_EqLoad() { m_nType = FEM_TYPE_ELEMENT_LOAD; }

    // The element-load record alone (tag, id, load case).
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    // Copies the values into out; 1.
    int GetEquLoad(CFemElement* element, double* out) override;
    // Takes a copy of count values; 0 when memory runs out.
    int Prepare(int count, const double* values);

    std::vector<double> m_values;
};
