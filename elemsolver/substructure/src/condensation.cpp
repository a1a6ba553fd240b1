// Static condensation of the model onto its first equations (the six
// freedoms of each boundary node): the condensed stiffness goes to the
// super element's block file in the work folder, the condensed load of the
// first load case to its equivalent load.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <winport/text_file.h>

#include "elemsolver/ele_super3d.h"
#include "elemsolver/fem_base.h"
#include "elemsolver/fem_messages.h"

namespace {

using File = winport::FilePtr;

constexpr char kCondenseFailed[] = "静力凝聚时出错 !";

bool WriteBlockAt(std::FILE* file, const double* data, elemsolver::SkylineAddress S, int k) {
    // Blocks are numbered from 1 and all have the same length: with S = 1000, block 3 starts at
    // byte 16000. The cast comes first so that the product is formed in off_t and not in int.
    const off_t offset = static_cast<off_t>(k - 1) * S * static_cast<off_t>(sizeof(double));
    // Flushing after each block makes a full disk show up here, as a false result, instead of at a
    // later close whose result nobody tests.
    return fseeko(file, offset, SEEK_SET) == 0 &&
           std::fwrite(data, sizeof(double), static_cast<std::size_t>(S), file) == static_cast<std::size_t>(S) &&
           std::fflush(file) == 0;
}

bool ReadBlockAt(std::FILE* file, double* data, elemsolver::SkylineAddress S, int k) {
    // Must stay the same formula as in WriteBlockAt, since blocks written there are read back
    // here. A short read counts as a failure.
    const off_t offset = static_cast<off_t>(k - 1) * S * static_cast<off_t>(sizeof(double));
    return fseeko(file, offset, SEEK_SET) == 0 &&
           std::fread(data, sizeof(double), static_cast<std::size_t>(S), file) == static_cast<std::size_t>(S);
}

// Opens a file of the work folder for writing and reading.
File OpenWork(CFemBase& model, const std::string& name, std::string& path) {
    // The path is handed back even when fopen fails, so callers can name the file in a message.
    // Mode "wb+" empties an existing file of that name.
    path = model.TempFilePath(name);
    return File(path.empty() ? nullptr : std::fopen(path.c_str(), "wb+"));
}

// The boundary nodes must carry equations 1..retained, six per node in
// list order, for the super element's points to match its freedoms.
bool BoundaryFirst(const CFemBase& model, int retained) {
    // Each boundary node keeps all six freedoms, so retained must equal six times their number:
    // two nodes need exactly 12. At least one node is required.
    if (retained < 6 || retained > model.m_nEquationNum || model.m_nNodeFreeNum != 6 ||
        static_cast<int>(model.m_boundaryNodes.size()) * 6 != retained)
        return false;
    // Equation numbers start at 1: the second node (k = 1) must carry 7 to 12, so its freedom p =
    // 2 has to be equation 9. A fixed or renumbered boundary freedom fails the test.
    for (std::size_t k = 0; k < model.m_boundaryNodes.size(); ++k)
        for (int p = 0; p < 6; ++p)
            if (model.m_boundaryNodes[k]->m_nEq[p] != static_cast<int>(k) * 6 + p + 1) return false;
    return true;
}

// Steps shared by both condensations: check, preparation, the model's
// blocks assembled into "yq_temp.stf" and its loads formed.
File AssembleIntoModelFile(CFemBase& model, int retained, std::string& modelPath) {
    // BoundaryFirst looks at the equation numbers only after CheckData and Prepare have succeeded.
    if (!model.CheckData() || !model.Prepare()) return nullptr;
    if (!BoundaryFirst(model, retained)) {
        tell_js_msg(201, "静力凝聚时边界节点的六个自由度必须排在最前 !");
        return nullptr;
    }
    // The file is created before the assembly, so an unusable work folder is reported before the
    // long computation starts.
    File file = OpenWork(model, model.m_strTempFile[0], modelPath);
    if (!file) {
        tell_js_msg(201, "创建分块刚度阵文件时出错，文件名为：%s !", modelPath.c_str());
        return nullptr;
    }
    if (!model.Form_Stiff(nullptr)) {
        Fails("形成刚度阵时出错 !");
        return nullptr;
    }
    if (!model.Form_Load()) {
        Fails("形成荷载向量时出错 !");
        return nullptr;
    }
    // The assembly leaves one block in memory or several in block files;
    // the condensation reads them all from the model file.
    const elemsolver::SkylineAddress S = model.m_nBlockSize;
    // Starts at zero because a single block held in memory may be shorter than S; the rest of the
    // written block is then zeros.
    std::vector<double> block(static_cast<std::size_t>(S), 0.0);
    for (int k = 1; k <= model.m_nBlockNum; ++k) {
        if (model.m_nBlockNum == 1)
            std::copy_n(model.m_block.begin(), std::min(model.m_block.size(), block.size()), block.begin());
        else if (!model.ReadStiffFile(block.data(), S, k))
            file.reset();
        // A failed ReadStiffFile has reset the file, so this one test covers both read and write
        // errors.
        if (!file || !WriteBlockAt(file.get(), block.data(), S, k)) {
            Fails("刚度矩阵保存到文件中时出错，请检查磁盘空间是否已满 !");
            return nullptr;
        }
        // Each block file goes as soon as its copy is written, which keeps the disk from holding
        // the whole matrix twice.
        if (model.m_nBlockNum > 1) std::remove(model.TempFilePath(elemsolver::FemBlockFileName(k)).c_str());
    }
    return file;
}

// Step shared by both: the boundary nodes become the super element's
// points, the condensed load its equivalent load (owned by the element).
int FinishSuperElement(CFemBase& model, CEleSuper3D& super, CSuper3D_EqLoad& load, int blocks,
                       elemsolver::SkylineAddress S, const elemsolver::SkylineAddress* addresses, const int* bounds,
                       const std::string& stiffPath) {
    // The points must be set before super.Prepare, which takes the number of addresses to copy
    // from the point count.
    super.m_points = model.m_boundaryNodes;
    if (!super.Prepare(blocks, S, addresses, bounds)) return Fails(kCondenseFailed);
    super.m_strStiffFile = stiffPath;
    model.m_nEquationNum = super.PointCount() * 6;
    // Boundary equations come first, so the leading PointCount() * 6 values of m_loads are exactly
    // the condensed load.
    if (!load.Prepare(model.m_nEquationNum, model.m_loads.data())) return Fails(kCondenseFailed);
    // Ownership passes only here, after both Prepare calls have succeeded; on an earlier failure
    // the load still belongs to the caller. It must therefore have no other owner afterwards.
    super.m_loads.emplace_back(&load);
    // The container now stands for the condensed matrix alone.
    for (auto* blocks : {&model.m_blockBounds, &model.m_columnTops, &model.m_blockTops, &model.m_firstBlocks})
        blocks->clear();
    for (auto* buffer : {&model.m_block, &model.m_block2, &model.m_diagonal}) buffer->clear();
    return 1;
}

struct Targets {
    CEleSuper3D* super;
    CSuper3D_EqLoad* load;
};

Targets CheckTargets(CFemElement* superElement, CFemEleLoad* superLoad) {
    // A null pointer and an object of another class both give null, so the callers need one test
    // for each target before touching any file.
    return {dynamic_cast<CEleSuper3D*>(superElement), dynamic_cast<CSuper3D_EqLoad*>(superLoad)};
}

}  // namespace

// Condenses by block elimination. With b for the boundary and i for the interior equations, the
// result is Kbb - Kbi * inv(Kii) * Kib, with the load reduced likewise. Kii is copied to a file
// and factorized, the coupling columns are solved against it group by group, and the last step
// combines these solutions with the assembled matrix. Work files carry the data between steps, so
// memory needs stay near two blocks of S doubles.
int CFemBase::CondenseNew(int retained, CFemElement* superElement, CFemEleLoad* superLoad) {
    const Targets targets = CheckTargets(superElement, superLoad);
    if (!targets.super || !targets.load) return Fails(kCondenseFailed);
    // The names must be set before AssembleIntoModelFile, which opens entry 0. The result name
    // comes from m_nSuperNum: number 3 gives "yq_tempsub3.stf". Super elements sharing a work
    // folder need different numbers, or the later one overwrites the matrix of the earlier.
    m_strTempFile[0] = "yq_temp.stf";
    m_strTempFile[2] = "yq_tempsub" + std::to_string(targets.super->m_nSuperNum) + ".stf";
    m_strTempFile[3] = "yq_stiffII.dat";
    m_strTempFile[4] = "yq_stiffInv.dat";
    std::string modelPath, kiiPath, inversePath, couplingPath, outPath;
    File model = AssembleIntoModelFile(*this, retained, modelPath);
    if (!model) return 0;

    // With n = 30 equations and nb = 12 retained, ni = 18 interior equations are eliminated.
    const int n = m_nEquationNum, B = m_nBlockNum, nb = retained, ni = n - nb;
    const elemsolver::SkylineAddress S = m_nBlockSize;
    // These pointers look into the model's own arrays, which must not be resized while they are in
    // use; FinishSuperElement clears the bounds and column tops only after the last use.
    const int* b = m_blockBounds.data();
    const elemsolver::SkylineAddress* m = m_address.data();
    const int* t = m_columnTops.data();
    std::vector<double> buf, data;
    try {
        buf.assign(static_cast<std::size_t>(S), 0.0);
        data.assign(static_cast<std::size_t>(S), 0.0);
    } catch (const std::bad_alloc&) {
        return Fails(kCondenseFailed);
    }
    // The model file is closed before its name is removed, since some platforms refuse to delete
    // an open file. An empty path means that no name was obtained.
    auto removeWorkFiles = [&] {
        model.reset();
        for (const std::string* path : {&modelPath, &inversePath, &kiiPath})
            if (!path->empty()) std::remove(path->c_str());
    };

    int Bi = 0, G = 0, Bb = 0;
    std::vector<int> bi, ti, Ti, Fi, groups, bb;
    std::vector<elemsolver::SkylineAddress> mi, mb;
    File kii = OpenWork(*this, m_strTempFile[3], kiiPath);
    File inverse = OpenWork(*this, m_strTempFile[4], inversePath);
    File coupling = OpenWork(*this, "yq_stiffKbi.dat", couplingPath);
    // The order of this chain matters: FormKiiMatrix fills Bi, bi and mi, from which the next call
    // builds ti, Ti and Fi, and tri_symmetri needs them all. Because && stops at the first
    // failure, each data() pointer is taken after its vector has been filled. With no interior
    // equation (ni = 0) the condensation fails.
    bool done = ni >= 1 && kii && inverse && coupling &&
                FormKiiMatrix(model.get(), kii.get(), B, n, S, b, m, t, buf.data(), data.data(), nb, Bi, bi, mi) &&
                get_blk_free_assist_info(Bi, ni, bi.data(), mi.data(), ti, Ti, Fi) &&
                GetKibInvBlockInfo(groups, G, S, ni, nb) &&
                tri_symmetri(kii.get(), Bi, ni, S, bi.data(), mi.data(), ti.data(), Ti.data(), Fi.data(),
                             m_diagonal.data(), buf.data(), data.data());
    for (int g = 1; done && g <= G; ++g) {
        // Group g covers columns groups[g-1] + 1 to groups[g]: bounds 0, 5, 12 give the second
        // group 7 columns.
        const int columns = groups[static_cast<std::size_t>(g)] - groups[static_cast<std::size_t>(g - 1)];
        // The coupling columns of the group are formed in data as right-hand sides and solved in
        // place against the factorized Kii, so the block written to the inverse file holds the
        // solutions.
        done = FormAssumedLoad(model.get(), buf.data(), data.data(), B, S, b, groups.data(), m, t, g, nb, n) &&
               WriteBlockAt(coupling.get(), data.data(), S, g) &&
               back_symmetri(kii.get(), Bi, ni, S, bi.data(), mi.data(), ti.data(), Ti.data(), Fi.data(),
                             m_diagonal.data(), columns, data.data(), buf.data(), &g, &G) &&
               WriteBlockAt(inverse.get(), data.data(), S, g);
    }
    coupling.reset();
    // Kii is not needed after the last back substitution; it is closed here so that its file can
    // be removed below.
    kii.reset();
    File out;
    if (done) {
        // The layout of the boundary matrix is worked out before the output is opened. Opening it
        // only after the earlier steps succeeded keeps a failure there from emptying an existing
        // result file.
        done = FormKbbBlockInfo(Bb, bb, mb, S, nb) != 0;
        out = OpenWork(*this, m_strTempFile[2], outPath);
        if (done && !out) {
            tell_js_msg(201, "创建分块刚度阵文件时出错，文件名为：%s !", outPath.c_str());
            removeWorkFiles();
            if (!couplingPath.empty()) std::remove(couplingPath.c_str());
            return 0;
        }
    }
    // Reduces m_loads in place along with the matrix; FinishSuperElement later copies its first nb
    // values.
    done = done && stiff_load_condense_muti_block_new(model.get(), inverse.get(), out.get(), B, G, n, S, b, m, t,
                                                      m_blockTops.data(), m_firstBlocks.data(), groups.data(),
                                                      buf.data(), data.data(), 1, m_loads.data(), nb, Bb,
                                                      bb.data(), mb.data());
    // Closing writes out what is still buffered, so the super element can later read the complete
    // file by its path.
    out.reset();
    inverse.reset();
    removeWorkFiles();
    if (!couplingPath.empty()) std::remove(couplingPath.c_str());
    if (!done) return Fails(kCondenseFailed);
    return FinishSuperElement(*this, *targets.super, *targets.load, Bb, S, mb.data(), bb.data(), outPath);
}

// Reaches the same kind of result as CondenseNew without splitting off Kii: the whole matrix is
// copied to a file with a widened profile, the interior equations are eliminated there, and the
// leading blocks become the super element's file.
int CFemBase::Condense(int retained, CFemElement* superElement, CFemEleLoad* superLoad) {
    const Targets targets = CheckTargets(superElement, superLoad);
    if (!targets.super || !targets.load) return Fails(kCondenseFailed);
    m_strTempFile[0] = "yq_temp.stf";
    m_strTempFile[1] = "yq_temp02.stf";
    m_strTempFile[2] = "yq_tempsub" + std::to_string(targets.super->m_nSuperNum) + ".stf";
    std::string modelPath, widenedPath, outPath;
    File model = AssembleIntoModelFile(*this, retained, modelPath);
    if (!model) return 0;
    const int n = m_nEquationNum, nb = retained;
    const elemsolver::SkylineAddress S = m_nBlockSize;
    std::vector<double> buf, data;
    try {
        buf.assign(static_cast<std::size_t>(S), 0.0);
        data.assign(static_cast<std::size_t>(S), 0.0);
    } catch (const std::bad_alloc&) {
        return Fails(kCondenseFailed);
    }
    int Bc = 0;
    std::vector<int> bc, tc, tops, Tc, Fc;
    std::vector<elemsolver::SkylineAddress> mc;
    File widened = OpenWork(*this, m_strTempFile[1], widenedPath);
    // As in CondenseNew, each step uses the tables filled by the one before: first the widened
    // layout Bc, bc, mc and tc, then Tc and Fc, then the elimination, which also reduces m_loads.
    bool done = widened &&
                stiff_condense_muti_block_prepare(model.get(), widened.get(), m_nBlockNum, n, S, m_blockBounds.data(),
                                                  m_address.data(), m_columnTops.data(), buf.data(), data.data(), Bc,
                                                  bc, mc, tc) &&
                get_blk_free_assist_info(Bc, n, bc.data(), mc.data(), tops, Tc, Fc) &&
                stiff_load_condense_muti_block(widened.get(), Bc, n, S, bc.data(), mc.data(), tc.data(), Tc.data(),
                                               Fc.data(), buf.data(), data.data(), 1, m_loads.data(), nb);
    // The boundary columns 1..nb lie in the first blocks of the widened
    // profile; they are copied as they stand.
    const int blocks = done ? Get_ini_block(nb, bc.data(), Bc) : 0;
    File out;
    if (done) {
        out = OpenWork(*this, m_strTempFile[2], outPath);
        if (!out) {
            tell_js_msg(201, "创建分块刚度阵文件时出错，文件名为：%s !", outPath.c_str());
            return 0;
        }
    }
    // Whole blocks are copied, so the last one may carry interior columns too. With nb = 12 and
    // bounds 0, 7, 15, columns 13 to 15 come along in block 2; they are never addressed, because
    // super.Prepare keeps addresses only up to equation 12.
    for (int k = 1; done && k <= blocks; ++k)
        done = ReadBlockAt(widened.get(), buf.data(), S, k) && WriteBlockAt(out.get(), buf.data(), S, k);
    out.reset();
    if (!done) return Fails(kCondenseFailed);
    return FinishSuperElement(*this, *targets.super, *targets.load, blocks, S, mc.data(), bc.data(), outPath);
}
