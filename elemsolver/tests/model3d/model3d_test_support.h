#pragma once
// Byte-level helpers of the 3D model tests: records built by hand in
// little-endian order, and streams over bytes in memory.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace model3d_test {

// Appends little-endian fields, as the record layouts list them.
class Bytes {
public:
    Bytes& I(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int k = 0; k < 4; ++k) s_.push_back(static_cast<char>((u >> (8 * k)) & 0xFF));
        return *this;
    }
    Bytes& D(double v) {
        std::uint64_t u = 0;
        std::memcpy(&u, &v, 8);
        for (int k = 0; k < 8; ++k) s_.push_back(static_cast<char>((u >> (8 * k)) & 0xFF));
        return *this;
    }
    Bytes& Text(const std::string& t) {
        s_ += t;
        return *this;
    }
    const std::string& str() const { return s_; }

private:
    std::string s_;
};

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A read stream over a copy of the bytes (an empty one reads nothing).
class ReadStream {
public:
    explicit ReadStream(std::string bytes) : bytes_(std::move(bytes)) {
        if (bytes_.empty()) bytes_.push_back('\0'), empty_ = true;
        file_.reset(fmemopen(bytes_.data(), empty_ ? 0 : bytes_.size(), "rb"));
        if (empty_ && !file_) file_.reset(std::tmpfile());
    }
    std::FILE* get() const { return file_.get(); }

private:
    std::string bytes_;
    bool empty_ = false;
    File file_;
};

// What a writer puts on a stream.
template <class Write>
std::string Written(Write write) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* f = open_memstream(&buffer, &size);
    write(f);
    std::fclose(f);
    std::string out(buffer, size);
    std::free(buffer);
    return out;
}

}  // namespace model3d_test

#include <vector>

#include "elemsolver/js_objects3d.h"

namespace model3d_test {

// Points, lines and domains linked by hand (IDs from 1 in creation order).
class Sketch {
public:
    CJsNode3D* Node(double x, double y, double z) {
        auto n = std::make_unique<CJsNode3D>();
        n->m_nID = static_cast<int>(nodes.size()) + 1;
        n->m_fx = x;
        n->m_fy = y;
        n->m_fz = z;
        nodes.push_back(std::move(n));
        return nodes.back().get();
    }
    CJsLine3D* Straight(CJsNode3D* a, CJsNode3D* b) { return Line(a, b, 0); }
    // A curved line through a third point (its geometry completed).
    CJsLine3D* Through(CJsNode3D* a, CJsNode3D* b, double tx, double ty, double tz, int type = 1) {
        CJsLine3D* l = Line(a, b, type);
        l->m_fThirdPt[0] = tx;
        l->m_fThirdPt[1] = ty;
        l->m_fThirdPt[2] = tz;
        l->GetArcInfoby3P();
        return l;
    }
    // An arc given by its centre (the shorter arc unless an angle is given).
    CJsLine3D* About(CJsNode3D* a, CJsNode3D* b, double cx, double cy, double cz, double angle = -1.0) {
        CJsLine3D* l = Line(a, b, 1);
        l->m_bByCenter = 1;
        l->m_fCenter[0] = cx;
        l->m_fCenter[1] = cy;
        l->m_fCenter[2] = cz;
        l->m_fArcAngle = angle;
        l->GetArcInfoby3P();
        return l;
    }
    CJsLine3D* Line(CJsNode3D* a, CJsNode3D* b, int type) {
        auto l = std::make_unique<CJsLine3D>();
        l->m_nID = static_cast<int>(lines.size()) + 1;
        l->m_nNodeID[0] = a->m_nID;
        l->m_nNodeID[1] = b->m_nID;
        l->m_pNode[0] = a;
        l->m_pNode[1] = b;
        l->m_nLineType = type;
        l->m_bArc = type == 1 ? 1 : 0;
        lines.push_back(std::move(l));
        return lines.back().get();
    }
    // A domain over the lines, its boundary points in the given order.
    CJsDomain3D* Domain(int type, std::vector<CJsLine3D*> bounds, std::vector<CJsNode3D*> loop = {},
                        double tol = 0.01) {
        auto d = std::make_unique<CJsDomain3D>();
        d->m_nID = static_cast<int>(domains.size()) + 1;
        d->m_nDomainType = type;
        d->m_fTol = tol;
        for (CJsLine3D* l : bounds) d->m_cLineID.push_back(l->m_nID);
        d->m_cLine = std::move(bounds);
        d->m_cNode = std::move(loop);
        domains.push_back(std::move(d));
        return domains.back().get();
    }

    std::vector<std::unique_ptr<CJsNode3D>> nodes;
    std::vector<std::unique_ptr<CJsLine3D>> lines;
    std::vector<std::unique_ptr<CJsDomain3D>> domains;
};

}  // namespace model3d_test
