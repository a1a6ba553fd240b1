/*
 * Serves single entries of a stored stiffness matrix from a one-block cache that is refilled from
 * the block file on demand. Prepare must come first, as it sizes the cache and copies the layout;
 * OpenStiffFile then supplies a file or a matrix in memory. Each lookup finds the block of its
 * column, loads it if needed and computes the place inside it. Lookups return 0.0 on a read error,
 * so GetEleStiff relies on the shared m_bReadFailed flag to tell a failure from a true zero.
 */
#include "elemsolver/ele_super3d.h"

#include <sys/types.h>

#include <algorithm>
#include <new>

#include <winport/message_box.h>

#include "calcframe/dxf_3d.h"
#include "calcframe/messages.h"

namespace {

void ShowBox(const char* text) { winport::MessageBox(nullptr, text, "提示", winport::MB_OK); }

}  // namespace

int CEleSuper3D::LoadData(std::FILE* file) { return LoadBase(file); }

int CEleSuper3D::SaveData(std::FILE* file) { return SaveBase(file); }

int CEleSuper3D::GetNodeFreeMap(int* out) {
    for (int k = 0; k < 6; ++k) out[k] = k;
    return 1;
}

int CEleSuper3D::Prepare(int blocks, elemsolver::SkylineAddress blockSize, const elemsolver::SkylineAddress* addresses,
                         const int* bounds) {
    // This also empties the element's own tables, so addresses and bounds must not point into
    // them. m_points and m_nSoil have to be set beforehand because EquationCount() decides how
    // many addresses are copied.
    ClearMemery();
    if (blocks < 1 || blockSize < 1) return 0;
    try {
        m_nodeNumbers.assign(m_points.size(), 0);
        m_cache.assign(static_cast<std::size_t>(blockSize), 0.0);
        m_blockBounds.assign(bounds, bounds + blocks + 1);
        m_address.assign(addresses, addresses + EquationCount() + 1);
    } catch (const std::bad_alloc&) {
        ClearMemery();
        return 0;
    }
    // Set last: after a failed allocation the block count stays 0 and BlockOfColumn finds no
    // block.
    m_nBlockNum = blocks;
    m_nBlockSize = blockSize;
    return 1;
}

int CEleSuper3D::OpenStiffFile(const std::string& name, const double* memory) {
    CloseStiffFile();
    m_bReadFailed = false;
    if (memory) {
        if (m_nBlockNum != 1) {
            tell_error1(201, "超级单元刚度矩阵用内存方式,只适用于仅有一块的情况 !");
            return 0;
        }
        m_strStiffFile.clear();
        // The caller's array must hold a full block of m_cache.size() doubles.
        std::copy_n(memory, m_cache.size(), m_cache.begin());
        // Marking block 1 as cached is what makes the memory form work: LoadBlock returns at once
        // and never looks for a file.
        m_nCachedBlock = 1;
        return 1;
    }
    m_strStiffFile = name;
    m_file.reset(std::fopen(name.c_str(), "rb"));
    if (!m_file) {
        ShowBox("没有找到地基刚度阵文件，程序退出!");
        return 0;
    }
    return 1;
}

void CEleSuper3D::CloseStiffFile() {
    m_file.reset();
    // The cached block belongs to the closed source; keeping its number would serve old values
    // after another file is opened.
    m_nCachedBlock = -1;
}

void CEleSuper3D::ClearMemery() {
    CloseStiffFile();
    m_nBlockNum = 0;
    m_nBlockSize = 0;
    m_address.clear();
    m_blockBounds.clear();
    m_cache.clear();
    m_nodeNumbers.clear();
}

int CEleSuper3D::GetNodeXYZ(double* x, double* y, double* z) {
    for (std::size_t k = 0; k < m_points.size(); ++k) {
        x[k] = m_points[k]->m_x;
        y[k] = m_points[k]->m_y;
        z[k] = m_points[k]->m_z;
    }
    return 1;
}

int CEleSuper3D::BlockOfColumn(int j) const {
    // A bound is the last column of its block: with bounds 0, 4, 9, column 4 lies in block 1 and
    // column 5 in block 2.
    for (int k = 1; k <= m_nBlockNum; ++k)
        if (m_blockBounds[static_cast<std::size_t>(k - 1)] < j && j <= m_blockBounds[static_cast<std::size_t>(k)])
            return k;
    return 0;
}

bool CEleSuper3D::LoadBlock(int k) {
    if (k == m_nCachedBlock) return true;
    // A block that cannot be read whole leaves nothing cached: no entry of
    // a stale or partly read block is ever returned.
    m_nCachedBlock = -1;
    const auto count = static_cast<std::size_t>(m_nBlockSize);
    const off_t offset = static_cast<off_t>(k - 1) * m_nBlockSize * static_cast<off_t>(sizeof(double));
    if (!m_file || fseeko(m_file.get(), offset, SEEK_SET) != 0 ||
        std::fread(m_cache.data(), sizeof(double), count, m_file.get()) != count) {
        m_bReadFailed = true;
        return false;
    }
    m_nCachedBlock = k;
    return true;
}

double CEleSuper3D::CacheAt(long long index) {
    if (index < 0 || index >= static_cast<long long>(m_cache.size())) {
        m_bReadFailed = true;  // the layout does not fit the blocks
        return 0.0;
    }
    return m_cache[static_cast<std::size_t>(index)];
}

double CEleSuper3D::get_ee_ij_up(int i, int j) {
    // Only the upper triangle is stored, so callers must order the indices; i > j gives 0.0, not
    // the mirrored entry.
    if (i < 1 || j < i || j >= static_cast<int>(m_address.size())) return 0.0;
    const int k = BlockOfColumn(j);
    if (k == 0) return 0.0;
    const std::size_t column = static_cast<std::size_t>(j);
    if (m_address[column] - m_address[column - 1] < j - i + 1) return 0.0;  // above the skyline
    if (!LoadBlock(k)) return 0.0;
    const elemsolver::SkylineAddress base =
        m_address[static_cast<std::size_t>(m_blockBounds[static_cast<std::size_t>(k - 1)])];
    // A column is stored downwards and ends with its diagonal at address m_address[j], counted
    // from 1. With addresses 0, 1, 3, 6 in one block, entry (2, 3) is at 6 + 2 - 0 - 3 - 1 = 4,
    // just before the diagonal at 5.
    return CacheAt(m_address[column] + i - base - j - 1);
}

double CEleSuper3D::get_ee_ij_Soil_symmetry(int i, int j) { return get_ee_ij_up(i, j); }

double CEleSuper3D::get_ee_ij_Soil_unsymmetry(int i, int j) {
    const int points = PointCount();
    if (i < 1 || i > points) return 0.0;
    const int k = BlockOfColumn(j);
    if (k == 0 || !LoadBlock(k)) return 0.0;
    const long long column = j - m_blockBounds[static_cast<std::size_t>(k - 1)] - 1;
    // Full columns of points values follow each other: with 4 points, row 2 of the block's third
    // column (column = 2) is at 2 + 8 - 1 = 9.
    return CacheAt(i + column * points - 1);
}

double CEleSuper3D::get_ee_ij_Soil(int i, int j) {
    return m_nSymmetrySoil ? get_ee_ij_Soil_symmetry(i, j) : get_ee_ij_Soil_unsymmetry(i, j);
}

double CEleSuper3D::get_ee_ij(int i, int j) {
    if (!m_nSoil) return get_ee_ij_up(i, j);
    // Only the vertical freedom of each point (3, 9, 15, ...) is stiff.
    if (i % 3 != 0 || j % 3 != 0 || i % 6 == 0 || j % 6 == 0) return 0.0;
    // Turns a freedom into its point: 3 gives 1, 9 gives 2 and 15 gives 3.
    const int pi = i / 6 + 1, pj = j / 6 + 1;
    if (pi > PointCount() || pj > PointCount()) {
        ShowBox("读取超级单元单刚时越界");
        return 0.0;
    }
    const double value = get_ee_ij_Soil(pi, pj);
    // A tiny or negative diagonal is only reported; the value is still returned unchanged.
    if (pi == pj && value < 0.00001) {
        tell_error2(0, "isoil=%d,  jsoil=%d, kij=%8.4e\n", pi, pj, value);
        tell_error2(0, "错误!\n");
    }
    return value;
}

int CEleSuper3D::GetEleStiff(double* K) {
    // Opens the file only when there is neither a file nor a cached block. A matrix given in
    // memory has no file but a cached block, and a source opened by the caller is left open at the
    // end.
    const bool opened = !m_file && m_nCachedBlock < 0;
    if (opened && !OpenStiffFile(m_strStiffFile, nullptr)) return 0;
    m_bReadFailed = false;
    // For a symmetric skyline the smaller index is passed first, so both triangles of K are filled
    // from the upper one; a full soil matrix is read as it stands.
    const int n = GetNumFreedom();
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            K[static_cast<std::size_t>(i - 1) * n + j - 1] =
                StoredSymmetric() ? get_ee_ij(std::min(i, j), std::max(i, j)) : get_ee_ij(i, j);
    const bool whole = !m_bReadFailed;
    if (opened) CloseStiffFile();
    return whole ? 1 : 0;
}

int CEleSuper3D::DrawDXF(int flag, DXF* drawing, float* scales) {
    const std::size_t count = m_points.size();
    std::vector<double> x(count), y(count), z(count);
    GetNodeXYZ(x.data(), y.data(), z.data());
    if (flag) return 1;
    auto* dxf = dynamic_cast<CDXF_3D*>(drawing);
    if (!dxf || count == 0) return 0;
    dxf->m_fSetting = 1.0f;
    auto mm = [](double v) { return static_cast<float>(v * 1000.0); };
    double cx = 0.0, cy = 0.0, cz = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        // The modulo joins the last point back to the first and closes the outline.
        const std::size_t next = (i + 1) % count;
        dxf->Draw_Pline(mm(x[i]), mm(y[i]), mm(z[i]), mm(x[next]), mm(y[next]), mm(z[next]), 50.0f, 50.0f, 1.0f);
        cx += x[i];
        cy += y[i];
        cz += z[i];
    }
    // The text height is 250 * scales[1]; the label sits at the mean of the points, shifted back
    // by one height, and is left out at heights of 1 or less.
    const float height = scales[1] * 100.0f / 2.0f * 5.0f;
    if (height > 1.0f) {
        const auto n = static_cast<double>(count);
        dxf->Draw_Text(mm(cx / n) - height, mm(cy / n) - height, mm(cz / n) - height, height, 0.0f, "SuperElement");
    }
    return 1;
}

int CSuper3D_EqLoad::LoadData(std::FILE* file) { return LoadBase(file); }

int CSuper3D_EqLoad::SaveData(std::FILE* file) { return SaveBase(file); }

int CSuper3D_EqLoad::GetEquLoad(CFemElement*, double* out) {
    // Writes m_values.size() doubles, so out must have room for all the values given to Prepare.
    std::copy(m_values.begin(), m_values.end(), out);
    return 1;
}

int CSuper3D_EqLoad::Prepare(int count, const double* values) {
    try {
        // A negative count is treated as zero and leaves an empty load.
        m_values.assign(values, values + std::max(count, 0));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return 1;
}
