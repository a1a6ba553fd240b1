#pragma once
// The foundation element: one element over every node of the beam model
// that ties the nodes' vertical displacements (Uz) to the soil through the
// soil matrix [Ks] of the data object, and its load, the equivalent nodal
// loads {P} = [Ks]{W'} of the settlement from loads beside the beam.
//
// Record after the base: int32 n, then n int32 node numbers; only the node
// numbers come back from a read.

#include <vector>

#include <elemsolver/fem_element.h>
#include <elemsolver/fem_loads.h>

class CDJLData;

class CEleDiJiH2D : public CFemElement {
public:
    static constexpr int kType = 103002;

    CEleDiJiH2D() { m_nType = kType; }

    // 0 when n <= 0 or the file cannot hold n node numbers.
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    int GetNodeFreeNum() override { return 1; }
    // map[0] = 2 (Uz); 1.
    int GetNodeFreeMap(int* map) override;
    // [Ks] from the data object (n × n), its diagonal kept, and
    // {P} = [Ks]{W'}; 1.
    int GetEleStiff(double* K) override;
    // The same from the diagonal alone, as the driver assembles it: no
    // n × n matrix is made.
    int GetEleStiffDiagonal(double* d) override;
    int GetEleLamda(double* L) override;
    // [Ks] is diagonal (each node on its own soil), in global axes: the
    // driver assembles it as it assembles nodal springs.
    int IsDiagonalStiff() override { return 1; }
    int DrawDXF(int kind, DXF* dxf, float* sizes) override;
    // Each node's x and y; 1.
    int GetNodeXY(double* x, double* y);

    CDJLData* m_pData = nullptr;   // not owned
    int m_nNode = 0;               // n, the model's node count
    std::vector<int> m_pNodeNo;    // 1 … n in model order
    std::vector<double> m_pX, m_pY;
    std::vector<double> m_pArea;   // tributary foundation area per node, m²
    std::vector<double> m_pLen;    // tributary beam length per node, m
    std::vector<double> m_pP;      // {P}, the side-load equivalent loads
    std::vector<double> m_pKs;     // the diagonal of [Ks] (n), as last computed

    // Entry i of [Ks]{v} from ks = Ks[i][i] and v = v[i], as the product
    // skipping the zero entries of [Ks] forms it.
    static double KsTimes(double ks, double v) { return ks == 0.0 ? 0.0 : 0.0 + ks * v; }
};

// The foundation element's load: its {P} as equivalent nodal loads.
class CDiJiH2D_BianZaiLoad : public CFemEleLoad {
public:
    static constexpr int kType = 103001;

    CDiJiH2D_BianZaiLoad() { m_nType = kType; }

    int LoadData(std::FILE* file) override { return LoadBase(file); }
    int SaveData(std::FILE* file) override { return SaveBase(file); }
    // The element's n values of {P}; 0 for any other element.
    int GetEquLoad(CFemElement* element, double* out) override;
};
