// The members' text records: golden records of every class read and written
// back, the line round trip, and the refusals of bad host files.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <calcframe/text_file.h>

#include "spacekernel/cad_database.h"
#include "spacekernel/gou_jian3d.h"

namespace {

// Checks that the text records of six member classes survive reading and writing byte for byte,
// that values reach the right fields, and that a refused record changes nothing. Corpus reads a
// golden file in binary mode, so line ends are not translated before the comparison. Load and Save
// work on files in memory, and RoundTrip chains them. A record holds references as numbers rather
// than pointers, so the last test plays the host: it loads, sets the pointers, and only then adds
// the triangle to the document.
std::string Corpus(const char* name) {
    std::ifstream in(std::string(MEMBERS_CORPUS_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Save(CGouJian3D& member) {
    auto out = calcframe::TextFile::ToMemory();
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void. After a failure
    // the bytes written so far are still returned.
    EXPECT_EQ(member.SaveData(out.get()), 1);
    return out->Bytes();
}

// Hands back LoadData's result unchecked, since some callers expect 1 and the refusal cases expect
// 0.
int Load(CGouJian3D& member, const std::string& bytes) {
    auto in = calcframe::TextFile::FromBytes(bytes);
    return member.LoadData(in.get());
}

template <class Member>
std::string RoundTrip(const std::string& golden) {
    Member m;
    EXPECT_EQ(Load(m, golden), 1);
    // Loading fills the reference numbers but not the border pointers, so the list gets one empty
    // entry per reference before saving. The test is for the exact type and is decided at compile
    // time, so the other classes need not have these fields.
    if constexpr (std::is_same_v<Member, CGjTriMesh>) m.m_aBorderPt.resize(m.m_aBorderRef1.size());  // resolved by the host
    return Save(m);
}

TEST(MembersRecord, GoldenRecordsOfEveryClassReadAndWriteBackByteExact) {
    EXPECT_EQ(RoundTrip<CGjPoint3D>(Corpus("point.txt")), Corpus("point.txt"));
    EXPECT_EQ(RoundTrip<CGjLine3D>(Corpus("line.txt")), Corpus("line.txt"));
    EXPECT_EQ(RoundTrip<CGjTri3D>(Corpus("triangle.txt")), Corpus("triangle.txt"));
    EXPECT_EQ(RoundTrip<CGjPolygon3D>(Corpus("polygon.txt")), Corpus("polygon.txt"));
    EXPECT_EQ(RoundTrip<CGjTriMesh>(Corpus("mesh.txt")), Corpus("mesh.txt"));
    EXPECT_EQ(RoundTrip<CGjTriSolid>(Corpus("solid.txt")), Corpus("solid.txt"));
}

TEST(MembersRecord, FieldsLandWhereTheLayoutPutsThem) {
    CGjPoint3D point;
    ASSERT_EQ(Load(point, Corpus("point.txt")), 1);
    EXPECT_EQ(point.m_nUserData1, 7);
    // 16777217 is (1 << 24) | 1, which is type 1 with serial 1.
    EXPECT_EQ(point.m_dwGouJianID, 16777217u);
    EXPECT_EQ(point.m_dwGouJianNO, 3u);
    EXPECT_EQ(point.m_nUserData2, -2);
    EXPECT_EQ(point.m_nUserData3, 9);
    EXPECT_EQ(point.m_Pt.z, 3.25);
    EXPECT_EQ(point.GetV(), 0.5);
    EXPECT_EQ(point.m_dNormal[2], 1.0);

    CGjTri3D tri;
    std::string twoValues = Corpus("triangle.txt");
    // The golden text holds the user value twice. Only the first occurrence is replaced, so the
    // two differ and the expectation below shows which one wins. If the text were absent, find
    // would give npos and replace would throw.
    twoValues.replace(twoValues.find("0.700000\n"), 9, "0.300000\n");  // base line 2 only
    ASSERT_EQ(Load(tri, twoValues), 1);
    EXPECT_EQ(tri.m_nPtRef1[1], 2);
    EXPECT_EQ(tri.m_nPtRef2[2], 30);
    EXPECT_EQ(tri.m_dUserValue, 0.7);  // the later of the two values

    CGjTriMesh mesh;
    ASSERT_EQ(Load(mesh, Corpus("mesh.txt")), 1);
    EXPECT_EQ(mesh.m_aTriRef2, (std::vector<int>{21, 22}));  // pairs are (second, first)
    EXPECT_EQ(mesh.m_aTriRef1, (std::vector<int>{1, 2}));
    EXPECT_EQ(mesh.m_aBorderRef2, (std::vector<int>{31}));
    EXPECT_EQ(mesh.m_strTexture, "grass.bmp");
    EXPECT_EQ(mesh.m_dUserValue, 0.1);

    CGjPolygon3D poly;
    ASSERT_EQ(Load(poly, Corpus("polygon.txt")), 1);
    EXPECT_EQ(poly.m_aPtRef1, (std::vector<int>{1, 2, 3, 4}));  // pairs are (first, second)
    EXPECT_EQ(poly.m_aPtRef2, (std::vector<int>{11, 12, 13, 14}));

    CGjTriSolid solid;
    ASSERT_EQ(Load(solid, Corpus("solid.txt")), 1);
    EXPECT_EQ(solid.GetVolumn(), 12.5);
    EXPECT_EQ(solid.m_aTriRef2, (std::vector<int>{5, 6, 7}));
}

TEST(MembersRecord, LineRoundTripKeepsReferencesMidpointAndLength) {
    CGjPoint3D a, b;
    b.m_Pt = CDPoint(1.0 / 3.0, 2.0, 2.0);
    CGjLine3D line;
    line.m_nStartRef1 = 4;
    line.m_nStartRef2 = -1;
    line.m_nEndRef1 = 8;
    line.m_nEndRef2 = 9;
    line.m_pStartPt = &a;
    line.m_pEndPt = &b;
    // Type 128 with serial 42. Read as a signed 32-bit number this is -2147483606, and loading has
    // to turn it back into the same bits.
    line.m_dwGouJianID = 0x8000002Au;  // a type byte above 127 saves as a negative number
    line.OnCalcParameters();
    CGjLine3D back;
    ASSERT_EQ(Load(back, Save(line)), 1);
    EXPECT_EQ(back.m_nStartRef1, 4);
    EXPECT_EQ(back.m_nStartRef2, -1);
    EXPECT_EQ(back.m_nEndRef1, 8);
    EXPECT_EQ(back.m_nEndRef2, 9);
    // The midpoint x is (0 + 1/3) / 2 = 1/6. The record's text rounds it, so the tolerance is half
    // a unit of the sixth decimal.
    EXPECT_NEAR(back.m_MidPt.x, 1.0 / 6.0, 5e-7);
    EXPECT_NEAR(back.m_dLength, line.m_dLength, 5e-7);
    EXPECT_EQ(back.m_dwGouJianID, 0x8000002Au);
}

TEST(MembersRecord, TextureNameStopsAtTheCommaAndStatusKeepsItsLowByte) {
    CGjTriMesh mesh;
    mesh.m_strTexture = "a,b";
    mesh.m_byteStatus = 1;
    std::string bytes = Save(mesh);
    // 257 is 0x101, so keeping the low byte gives 1.
    bytes.replace(bytes.find(",1,"), 3, ",257,");  // status 257 in the file
    CGjTriMesh back;
    ASSERT_EQ(Load(back, bytes), 1);
    EXPECT_EQ(back.m_strTexture, "a");
    EXPECT_EQ(back.m_byteStatus, 1);
}

// A line only a loaded member's own text can reach.
const char* const kLoadedPoint = "1,0,16777217,0,0,0,0\n1,1,1,0.3\n1,2,3,4,5,6,7\n";

// Each case first loads a good record and then a bad one into the same member. The old id and
// values must still be there, so LoadData may not store fields as it goes: it has to accept the
// whole record first.
TEST(MembersRecord, RefusedRecordsLeaveTheMemberAsItWas) {
    const std::string point = Corpus("point.txt");
    const std::string mesh = Corpus("mesh.txt");
    // The 300 digits stand in the second line, after a first line that is valid by itself.
    const std::string tooLong = "1,0,1,0,0,0,0\n1,1,1," + std::string(300, '1') + "\n0,0,0,0,0,0,0\n";
    struct Case {
        const char* what;
        std::string bytes;
        bool isMesh;
    } cases[] = {
        {"cut short", point.substr(0, point.find('\n', point.find('\n') + 1) + 1), false},
        {"line longer than 255", tooLong, false},
        {"not finite", "1,0,5,0,0,0,0\n1,1,1,0.3\nnan,0,0,0,0,0,0\n", false},
        {"negative count", "0,0,5,0,0,0,0\n1,1,1,0.3\n-1\n0\nx,0\n0,0,0,0\n", true},
        {"count beyond the bytes", "0,0,5,0,0,0,0\n1,1,1,0.3\n1000\n1,2\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.isMesh) {
            CGjTriMesh m;
            ASSERT_EQ(Load(m, mesh), 1);
            EXPECT_EQ(Load(m, c.bytes), 0);
            // 805306369 is (48 << 24) | 1, the id from the good mesh record; the bad ones carry 5.
            EXPECT_EQ(m.m_dwGouJianID, 805306369u);
            EXPECT_EQ(m.m_aTriRef1.size(), 2u);
        } else {
            CGjPoint3D m;
            ASSERT_EQ(Load(m, kLoadedPoint), 1);
            EXPECT_EQ(Load(m, c.bytes), 0);
            EXPECT_EQ(m.m_dwGouJianID, 16777217u);
            EXPECT_EQ(m.m_Pt.x, 1.0);
            EXPECT_EQ(m.m_fColor[0], 1.0f);
        }
    }
    CGjPoint3D none;
    EXPECT_EQ(none.SaveData(nullptr), 0);
    EXPECT_EQ(none.LoadData(nullptr), 0);
}

class TestDocument : public CYqCADDataBase {};

TEST(MembersRecord, LoadedTrianglesAreRecomputedWhenAddedAfterTheHostResolvesThem) {
    // Points and a triangle saved with the calculated flag set; the record
    // holds neither the area nor the points' links.
    TestDocument doc;
    doc.UndoInit();
    const CDPoint at[3] = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}};
    std::string pointRecords[3];
    for (int i = 0; i < 3; ++i) {
        CGjPoint3D p;
        p.m_Pt = at[i];
        p.m_dwGouJianID = (1u << 24) | std::uint32_t(i + 1);
        // Saved as calculated on purpose: the flag describes the member that was saved, not the
        // one that will be loaded.
        p.m_bParamsCalculated = 1;
        pointRecords[i] = Save(p);
    }
    CGjPoint3D a, b, c;
    CGjTri3D source;
    source.m_pPt[0] = &a;
    source.m_pPt[1] = &b;
    source.m_pPt[2] = &c;
    a.m_Pt = at[0];
    b.m_Pt = at[1];
    c.m_Pt = at[2];
    source.OnCalcParameters();
    source.m_bParamsCalculated = 1;
    source.m_dwGouJianID = (16u << 24) | 1u;
    const std::string triRecord = Save(source);

    CGjPoint3D* points[3];
    for (int i = 0; i < 3; ++i) {
        points[i] = new CGjPoint3D;
        ASSERT_EQ(Load(*points[i], pointRecords[i]), 1);
        doc.AddGouJian(points[i]);
    }
    auto* tri = new CGjTri3D;
    ASSERT_EQ(Load(*tri, triRecord), 1);
    // Loading drops the saved flag. Left at 1, it would claim an area and corner links that the
    // record does not hold.
    EXPECT_EQ(tri->m_bParamsCalculated, 0);
    // The pointers must be set before AddGouJian, because adding runs the calculation that needs
    // the corners.
    for (int i = 0; i < 3; ++i) tri->m_pPt[i] = points[i];  // the host resolves the references
    doc.AddGouJian(tri);
    EXPECT_EQ(tri->GetArea(), 2.0);
    EXPECT_EQ(tri->m_bParamsCalculated, 1);
    // Comes after the triangle is added, since its calculation links it to the three points. Each
    // point then has one triangle, with normal (0,0,1), to take its own normal from.
    doc.CalPointNormal();
    for (CGjPoint3D* p : points) {
        EXPECT_EQ(p->m_dNormal[0], 0.0);
        EXPECT_EQ(p->m_dNormal[2], 1.0);
    }
}

}  // namespace
