// The rectangular caisson's input check.

#include <algorithm>
#include <cstdio>

#include "gravitymodel/chenxiang_juxing.h"

namespace gravitymodel {

namespace {

// The result holds at most 255 bytes plus the terminator, since snprintf cuts longer text. The
// arguments go through C varargs, so each must match its specifier; the calls here pass ints for
// %d.
template <class... Args>
std::string Format(const char* format, Args... args) {
    char text[256];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

}  // namespace

// Gathers every finding instead of stopping at the first, and appends without clearing the lists.
// Both exits return 0, so a caller must look at the two lists to learn the outcome.
int CGRQWChenXiang_JuXing::CheckData(std::vector<std::string>& errors, std::vector<std::string>& warnings) const {
    const double clearHeight = m_H - m_tDB;
    if (m_JQJ_SX > m_JQJ_DBB) errors.push_back("错误:竖向加强角尺寸不应大于底板加强角宽度!");

    // The clamp keeps the indices below inside the per-row arrays; a zero or negative count skips
    // the loop.
    const int rows = std::clamp(m_nHQ, 0, kMaxCells);
    for (int i = 0; i < rows; ++i) {
        const double width = m_HQB[static_cast<std::size_t>(i)];
        // Haunches stand on both sides of a cell, hence the doubling: a 0.2 haunch needs a width
        // of at least 0.4.
        if (2 * m_JQJ_SX > width || 2 * m_JQJ_DBB > width) errors.push_back(Format("错误:横腔%d宽度过小!", i + 1));
        if (2 * m_JQJ_SX > m_ZQB || 2 * m_JQJ_DBB > m_ZQB) errors.push_back(Format("错误:横腔%d长度过小!", i + 1));
        // With one fill for all rows, entry 0 is tested against each row, so a fault there is
        // reported once per row.
        const CGRQWChenXiangTianLiao& fill = m_TianLiao[static_cast<std::size_t>(m_bTLSame ? 0 : i)];
        if (clearHeight < fill.ServiceHeight[0] + fill.ServiceHeight[1])
            errors.push_back(Format("错误:横腔%d内使用期填料高度不能高于沉箱顶!", i + 1));
        if (clearHeight < fill.ConstructionHeight[0] + fill.ConstructionHeight[1])
            errors.push_back(Format("错误:横腔%d内施工期填料高度不能高于沉箱顶!", i + 1));
    }

    // The base must hold both toes and, if a chamber exists on either side, the chamber's sum as
    // well. An exact fit passes.
    double needed = m_ToeQ.m_Len + m_ToeH.m_Len;
    if (m_bDLQLeft || m_bDLQRight) needed += 2 * m_DLQ[1] + m_DLQ[0] + m_DLQ[3];
    if (m_B < needed) errors.push_back("错误:沉箱底宽过小!");

    if (m_ToeQ.m_HRoot < m_ToeQ.m_HEnd) warnings.push_back("警告:前趾根部高不应小于端部高!");
    if (m_ToeH.m_HRoot < m_ToeH.m_HEnd) warnings.push_back("警告:后趾根部高不应小于端部高!");

    const bool innerCorbels = m_bNT_ZGQ || m_bNT_HGQ;
    if (innerCorbels) {
        if (2 * m_NTInner.Width < m_JQJ_SX) errors.push_back("错误:竖向加强角不能越过牛腿!");
        if (m_NTInner.EndHeight > m_NTInner.RootHeight) errors.push_back("错误:内壁牛腿端部高不能大于根部高!");
    }
    if (m_bNT_QB && m_NT_QB.EndHeight > m_NT_QB.RootHeight) errors.push_back("错误:前壁牛腿端部高不能大于根部高!");
    if (m_bNT_HB && m_NT_HB.EndHeight > m_NT_HB.RootHeight) errors.push_back("错误:后壁牛腿端部高不能大于根部高!");

    // Corbel and toe share the outer face of one wall, so their root heights together must fit
    // into the height; a missing corbel counts as 0.
    if ((m_bNT_QB ? m_NT_QB.RootHeight : 0.0) + m_ToeQ.m_HRoot > m_H)
        errors.push_back("错误:前壁外侧牛腿根部高与前趾根部高之和不能大于沉箱高度!");
    if ((m_bNT_HB ? m_NT_HB.RootHeight : 0.0) + m_ToeH.m_HRoot > m_H)
        errors.push_back("错误:后壁外侧牛腿根部高与后趾根部高之和不能大于沉箱高度!");
    if (m_JQJ_DBH + m_tDB + (innerCorbels ? m_NTInner.RootHeight : 0.0) > m_H)
        errors.push_back("错误:内隔墙牛腿根部高与底板厚度及底板加强角高度之和不能大于沉箱高度!");

    if (!m_bOpens) return 0;
    for (std::size_t n = 0; n < m_OpenSizes.size(); ++n) {
        const CGRQWCXOpen& size = m_OpenSizes[n];
        // The limit is half the shorter side: an opening 0.6 by 0.4 takes a chamfer of up to 0.2.
        if (size.Chamfer > std::min(size.Height, size.Width) / 2)
            errors.push_back(Format("错误: 编号为%d的孔洞倒角尺寸过大!", static_cast<int>(n) + 1));
    }
    const int columns = std::clamp(m_nZQ, 0, kMaxCells);
    // A segment fails when it has openings that leave its span or height.
    auto fails = [&](const CGRQWWallOpens& wall, int segment, double span) {
        const CGRQWCXOpens& list = wall.GetOpens(segment);
        return list.HasOpens && !list.CheckData(span, clearHeight, m_OpenSizes);
    };
    if (m_OpensQB.HasOpens) {
        // Cells along the length all span m_ZQB, so for an alike set one test speaks for the rest.
        // The min keeps zero columns at zero tests.
        const int tested = m_OpensQB.AllAlike ? std::min(columns, 1) : columns;
        for (int j = 0; j < tested; ++j)
            if (fails(m_OpensQB, j, m_ZQB)) errors.push_back(Format("错误:前壁第%d个腔的开孔超出腔边界!", j + 1));
    }
    for (int k = 0; k < std::min(columns - 1, kMaxCells); ++k) {
        const CGRQWWallOpens& wall = m_OpensHGQ[static_cast<std::size_t>(k)];
        if (!wall.HasOpens) continue;
        // No shortcut for alike sets here: the rows may differ in width, so the same openings can
        // fit one and overrun another.
        for (int l = 0; l < rows; ++l)
            if (fails(wall, l, m_HQB[static_cast<std::size_t>(l)]))
                errors.push_back(Format("错误:横隔墙%d第%d个腔的开孔超出腔边界!", k + 1, l + 1));
    }
    for (int k = 0; k < std::min(rows - 1, kMaxCells); ++k) {
        const CGRQWWallOpens& wall = m_OpensZGQ[static_cast<std::size_t>(k)];
        if (!wall.HasOpens) continue;
        const int tested = wall.AllAlike ? std::min(columns, 1) : columns;
        for (int j = 0; j < tested; ++j)
            if (fails(wall, j, m_ZQB)) errors.push_back(Format("错误:纵隔墙%d第%d个腔的开孔超出腔边界!", k + 1, j + 1));
    }
    return 0;
}

}  // namespace gravitymodel
