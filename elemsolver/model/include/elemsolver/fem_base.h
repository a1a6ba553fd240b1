#pragma once
// The finite-element model: it owns the coordinate systems, nodes, elements
// and master-slave relations, holds the settings of the calculation, checks
// the data, numbers and solves the equations of every load case and keeps
// the solutions. Problem models derive from it and supply element creation
// (LoadElement) and node binding (SetNodeInElement).
//
// Equation numbers are 1-based and stored per node position in the nodes
// (-1: no equation). After Calculate the skyline addresses m_address and the
// load and result vectors m_loads stay; case c (1-based) of m_loads occupies
// entries (c - 1) * neq .. c * neq - 1.
//
// Temporary files live in the solver's private work folder under the work
// path recorded at construction; TempFilePath names a file there.

#include <cstdio>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "elemsolver/fem_coordinate.h"
#include "elemsolver/fem_element.h"
#include "elemsolver/fem_fun.h"
#include "elemsolver/fem_loads.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/fem_transforms.h"
#include "elemsolver/fem_zhucong.h"
#include <winport/large_memory.h>

#include "elemsolver_export.h"

using FemElementList = std::vector<std::unique_ptr<CFemElement>>;
class ElementNodeLists;
namespace elemsolver {
class ElementsByBlock;
}

// One column c of the sparse store: 0-based row r <= c -> entry (r, c) of
// the upper triangle.
using _StiffOneColumn = std::map<int, double>;

// The soil stiffness file a caller provides for a soil super element.
inline constexpr char kFemSoilStiffFileName[] = "Yq_TempFStiff.stf";

// The container's six temporary file names (basenames in the work folder).
inline constexpr int kFemTempFileCount = 6;

class ELEMSOLVER_EXPORT CFemBase : public CFemFun {
public:
    CFemBase();
    // Calls Clear.
    ~CFemBase() override;
    CFemBase(const CFemBase&) = delete;
    CFemBase& operator=(const CFemBase&) = delete;

    // ---- Overridable operations ------------------------------------------
    // Small-pivot warning naming the first node and position that carry the
    // equation; 0 (nothing reported) when none does.
    int Out_ErrorU_Msg(int equation, double* diagonal) override;
    // 1 when the node is null or no element uses it (empty element list).
    virtual int IfGuLiDian(CFemNode* node);
    // The data check: the first error is reported (level 201) and gives 0.
    virtual int CheckData();
    // Binds each element's stored node numbers to the node objects after a
    // load; 0 with an error on a number outside 1..node count.
    virtual int SetNodeInElement() = 0;
    // Reads count element records, each of the class GetNextType names,
    // and appends them to m_elements; 0 on an unknown tag or a bad record.
    virtual int LoadElement(int count, std::FILE* file) = 0;
    // Binary model file: appends the file's objects (LoadData) or writes
    // the model (SaveData). 0 on a bad, short or failed read or write; a
    // failed load leaves the container as it was.
    virtual int LoadData(std::FILE* file);
    virtual int SaveData(std::FILE* file);
    // Calculate(0, 0, 0) checks, numbers, assembles and solves every load
    // case; 1 on success, 0 on failure (reported). A super element condenses
    // the model into it; an iteration pointer (or solve mode 2) runs
    // IterCalculate.
    virtual int Calculate(CFemElement* superElement, CFemEleLoad* superLoad, int* iteration);
    // Result file: case count, equation count, the load and result vectors.
    // LoadResult gives 0 and changes nothing on another case count or a bad
    // file.
    virtual int LoadResult(std::FILE* file);
    virtual int SaveResult(std::FILE* file);

    // ---- Container --------------------------------------------------------
    // Deletes every object, empties the boundary nodes, releases the work
    // arrays and results, and removes the temporary files when
    // m_nDeleteTempFile is 1.
    void Clear();
    // The 1-based number of the first coordinate system whose angles each
    // lie within 1e-7 of these; appends one when none does.
    int AddOneCoordinate(double precession, double nutation, double spin);
    // The first relation that lists the node as a slave, or null.
    CFemZhuCongGuanXi* GetZhuCongGuanXi(CFemNode* node);
    // Appends the elements that use the node; 1 when out is then not empty.
    int GetDianSElement(CFemNode* node, std::vector<CFemElement*>& out);
    // Node displacements (global axes) from the solved cases combined with
    // one factor per case (null: the model's own factors). Every element
    // gets the same combination for its end forces. 0, changing nothing,
    // when no solution matches the node equation numbers.
    int Out_Disp(const double* factors);
    // Support reactions of node nodeNumber (1-based) in the node's axes:
    // the end forces of the elements at the node minus its loads, for the
    // combination of the last Out_Disp. 0 with out[0..n-1] cleared for a
    // number outside 1..N, a node without supports, or forces that cannot
    // be computed.
    int GetNodeZhiFanLi(int nodeNumber, double* out);
    // Lists the displacements of every node in use (level 0); returns 1.
    int Disp_NodeWeiYi();
    // The transformations of the kernel over this model's lists.
    int GetNodeR(CFemNode* node, double* out, int n, const int* dofMap);
    int GetNodeQ(CFemNode* node, double* out, int n, const int* dofMap);
    int GetNodeT(CFemNode* node, double* out, int n, const int* dofMap);
    int GetEleT(CFemElement* element, double* out);
    FemModelLists Lists() const { return {m_nodes, m_coordinates, m_relations}; }

    // Load cases. The factor store always holds one factor per case: a new
    // count keeps the common factors and sets new ones to 0.
    void SetLoadCaseNum(int count);
    int GetLoadCaseNum() const { return m_nLoadCaseNum; }
    std::span<double> LoadCaseFactors() { return m_caseFactors; }
    // The combination the elements were given by the last Out_Disp.
    std::span<const double> AppliedFactors() const { return m_appliedFactors; }

    // ---- Identifier field of 100 bytes in front of a caller's records ---
    // Writes the identifier (GBK, cut to 99 bytes at a character boundary)
    // followed by zero bytes; 0 on a failed write.
    int SetBiaoShi(std::FILE* file, const char* identifier);
    // Reads the field and compares its first bytes with the identifier; a
    // mismatch is reported (level 201) and gives 0, as does a short read.
    int CheckBiaoShi(std::FILE* file, const char* identifier);

    // ---- Calculation pipeline --------------------------------------------
    int IterCalculate(int* iteration);
    int Prepare();
    int Form_Freedom_ID();
    int Form_m();
    int Form_col();
    // The block size of this solve (see m_nBlockSize).
    elemsolver::SkylineAddress SolveBlockSize() const;
    // Column height of equations[index] among the element's numbered
    // equations.
    int Find_Half_Band(int count, const int* equations, int index);
    int Form_Stiff(std::FILE* unused);
    int Form_Load();
    int IfBlock_Have_Gived_Disp(int block);
    int Deal_Gived_Disp(std::FILE* unused);
    int Solve_One_Block(int* iteration);
    int Solve_Muti_Block(int* iteration);
    int Get_Max_EleFreedomNumber();
    int Get_Max_EleFreedomNumber_NoSuperEle();
    // Removes the kernel's temporary files from the work folder; 1.
    int DeleteTempFile();
    // Removes the stiffness block files from the work folder.
    void RemoveBlockFiles();
    // Path of a named temporary file in the private work folder ("" when
    // the folder cannot be made).
    std::string TempFilePath(const std::string& name);
    // Text dumps of the equation numbers and skyline addresses; 1.
    int Output_ID(std::FILE* file);
    int Output_m(std::FILE* file);

    // ---- Super elements, condensation, unsymmetric and sparse paths ------
    // Defined with the super element. Until then the pipeline's hand-over
    // points (Calculate with a super element or the symmetric switch off,
    // super elements in Form_m and Form_Stiff) stop with error 201 and 0.
    int CondenseNew(int retained, CFemElement* superElement, CFemEleLoad* superLoad);
    int Condense(int retained, CFemElement* superElement, CFemEleLoad* superLoad);
    int Solve_not_symmetry_multifile();
    int Form_Stiff_UnSymmetry();
    int sum_pile_stiff_super(int block, CFemElement* superElement, int count, int* equations, double* upper,
                             double* lower, int* bounds, elemsolver::SkylineAddress* addresses, int* columnTops);
    int SetSuperEleNode(CFemElement* superElement);
    // Adds a super element's entries to block `block` of the symmetric
    // store, closing its stiffness file before it returns.
    int sum_symmetri_super(int block, CFemElement* superElement, int count, int* equations, double* store, int* bounds,
                           elemsolver::SkylineAddress* addresses, int* columnTops);
    int sum_symmetri_super_up(int block, CFemElement* superElement, int count, int* equations, double* store,
                              int* bounds, elemsolver::SkylineAddress* addresses, int* columnTops);
    int sum_symmetri_super_soil(int block, CFemElement* superElement, int count, int* equations, double* store,
                                int* bounds, elemsolver::SkylineAddress* addresses, int* columnTops);
    // The column-height limit of a super element in the skyline layout
    // (0: none); 1, or 0 on failure.
    int GetSuperEleBandLimit(CFemElement* superElement, int& limit);
    int PrePare_New();
    int Form_Stiff_New();
    int sum_symmetri_New(double* K, int count, int* equations, _StiffOneColumn* columns);
    int Deal_Gived_Disp_New();
    int gived_disp_symmetri_New(int equation, double value, int neq, _StiffOneColumn* columns,
                                int loadCases, double* loads);
    int Calculate_New();
    int Calculate_New_Test(int useInCore, int, int, int);

    // ---- Settings ---------------------------------------------------------
    int m_nNodeFreeNum = 6;                        // n, freedoms per node (1..6)
    int m_nFreedomMap[kFemMaxNodeFreedoms] = {0, 1, 2, 3, 4, 5};  // global freedom per position
    int m_nSymmetry = 1;        // 1 symmetric skyline; 0 unsymmetric path
    int m_nRenumber = 0;        // nonzero: profile-reducing node order
    // Doubles per block of the skyline store. Left at the default, a
    // symmetric profile that fits the kernel's in-core budget
    // (elemsolver::FitsInCore) is solved whole in core instead, writing no
    // block files; a size set by the caller is kept.
    static constexpr elemsolver::SkylineAddress kDefaultBlockSize = 1000000;
    elemsolver::SkylineAddress m_nBlockSize = kDefaultBlockSize;
    std::string m_strTempFile[kFemTempFileCount] = {
        "yq_temp.stf", "yq_temp02.stf", "yq_temp03.stf", "yq_stiffII.scr", "yq_stiffInv.scr", ""};
    double m_fCoordTol = 0.01;  // for the problem models
    int m_nSuperAsOrdinary = 0;  // nonzero: super elements assembled like others
    int m_nSolveMode = 1;        // 1 solve once; 2 iterative re-solution
    int m_nDeleteTempFile = 1;   // 1: Clear removes the temporary files

    // ---- Objects, in model order ------------------------------------------
    FemCoordinateList m_coordinates;
    FemNodeList m_nodes;
    FemElementList m_elements;
    FemRelationList m_relations;
    std::vector<CFemNode*> m_boundaryNodes;  // kept by condensation; not owned

    // ---- Results and work arrays ------------------------------------------
    int m_nEquationNum = 0;          // neq
    int m_nBlockNum = 0;             // B
    std::vector<elemsolver::SkylineAddress> m_address;  // skyline addresses m[0..neq]
    std::vector<int> m_blockBounds;  // b[0..B]
    std::vector<int> m_columnTops;   // t[0..neq]
    std::vector<int> m_blockTops;    // T[0..B]
    std::vector<int> m_firstBlocks;  // F[0..B]
    // The store's buffers and the pivots sit on large pages where the system
    // offers them (first touch of a store of many megabytes), made zeroed:
    // fresh pages are first touched by the assembly, not by a fill.
    using WorkArray = winport::LargeArray<double>;
    WorkArray m_block;     // one block of the store
    WorkArray m_block2;    // the second block buffer
    WorkArray m_diagonal;  // pivots D[0..neq]
    std::vector<double> m_loads;      // load and result vectors, case after case
    std::vector<double> m_savedLoads;  // solve mode 2
    std::vector<_StiffOneColumn> m_sparseColumns;  // sparse path

private:
    int AddElementStiffness(CFemElement& element, int block, std::vector<int>& equations,
                            std::vector<double>& K, std::vector<double>& work);
    // Adds the springs of those of the nodes (listed in model order) with
    // an equation in the block.
    int AddNodeSprings(int block, const std::vector<CFemNode*>& springNodes);
    // Adds the diagonals of the diagonal elements to the block's
    // equations: into the symmetric store, or into both unsymmetric ones.
    int AddDiagonalElements(int block, const std::vector<CFemElement*>& diagonal, bool symmetric);
    std::vector<CFemElement*> DiagonalElements();
    // The largest element matrix the assembly forms: super elements only
    // when assembled as ordinary ones, diagonal elements never.
    int Get_Max_EleFreedomNumber_Coupled();
    int SolveBlocks(int* iteration, bool inCore);
    // Form_Freedom_ID and Form_m on the elements as read once for both (none:
    // the renumbering reads them itself); FormAddresses first takes the
    // numbered equations into the lists.
    int NumberFreedoms(const ElementNodeLists* lists);
    int FormAddresses(ElementNodeLists& lists);
    int CheckAndPrepare();
    void ReleaseWorkArrays();
    // Gives back the store's buffers and the pivots.
    void FreeStore();
    // The store's buffer (and the second one), of `blockDoubles` each, and
    // the pivots, all zero; what they held before is given back first.
    void MakeStore(std::size_t blockDoubles, bool secondBuffer);

    int m_nLoadCaseNum = 1;
    bool m_storeZeroed = false;  // the store is as Prepare zeroed it; Form_Stiff need not clear it again
    // The blocked assembly's element lists for the present numbering and
    // blocks: made by Prepare from its own lists, else by Form_Stiff; gone
    // with the blocks.
    std::unique_ptr<elemsolver::ElementsByBlock> m_blockElements;
    std::vector<double> m_caseFactors = std::vector<double>(1, 0.0);
    std::vector<double> m_appliedFactors;
};
