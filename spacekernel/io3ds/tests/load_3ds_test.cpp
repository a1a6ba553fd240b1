/*
 * Tests the loader on files from the exporter and on chunk trees built by hand. The exported bytes
 * in kGolden hold two mesh objects and serve the round trip, scaling, index choice and mutation
 * tests. The hand-built files add what the exporter does not write: foreign chunks, cameras, lists
 * in reverse order, non-ASCII names and broken lengths or counts. Results are read from a
 * RecordingScene, whose meshes also check each index as it arrives.
 */
#include <gtest/gtest.h>

#include <random>

#include <winport/text_file.h>

#include "io3ds_test_support.h"
#include "scratch_folder.h"

namespace {

using namespace io3ds_test;

// Runs bodies through the real exporter and returns the file's bytes; the scratch folder is needed
// because write3DS only writes to a path.
Bytes Write(const std::vector<Bytes>& bodies) {
    std::vector<CExport3DS::Body> spans(bodies.begin(), bodies.end());
    winport_test::ScratchFolder dir;
    EXPECT_EQ(CExport3DS().write3DS(dir.File("f.3ds"), spans), 1);
    std::string f;
    winport::ReadFileBytes(dir.File("f.3ds"), f);
    return Bytes(f.begin(), f.end());
}

const std::vector<std::array<double, 3>> kCorners{{0.1, 0.2, 0.3}, {1e5 / 3, -2, 3}, {-4, 5.5, 6}, {7, 8, 9}};
// Initialised after kCorners because it stands below it in the same file; moving it above would
// build the bodies from an empty list.
const Bytes kGolden = Write({MakeBody(3, kCorners, {{0, 1, 2}, {3, 2, 1}}), MakeBody(4, kCorners, {{2, 3, 0}})});

TEST(Load3DS, GivesBackTheBodiesVerticesRoundedToFloatAndTheirCorners) {
    winport_test::ScratchFolder dir;
    const std::string path = dir.File("g.3ds");
    ASSERT_TRUE(winport::WriteFileAtomic(path, std::string(kGolden.begin(), kGolden.end())));
    RecordingScene scene;
    FileSys::load3ds(path.c_str(), -1, &scene);
    ASSERT_EQ(scene.Names(), (std::vector<std::string>{"3", "4"}));
    const RecordedMesh& m = *scene.meshes[0];
    ASSERT_EQ(m.vertexCount, 4);
    // With scale 1 and offsets 0 the loader's double arithmetic changes nothing, so exact equality
    // with the rounded value is expected.
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(m.vertices[i][k], static_cast<float>(kCorners[i][k]));
    EXPECT_EQ(m.faces, (std::vector<std::array<int, 3>>{{0, 1, 2}, {3, 2, 1}}));
    EXPECT_EQ(scene.meshes[1]->faces, (std::vector<std::array<int, 3>>{{2, 3, 0}}));
}

TEST(Load3DS, ScalesAndOffsetsInTheBodiesAxes) {
    RecordingScene scene;
    scene.m_dScale = 2;
    // Three different offsets, so exchanged axes would show: corner (7, 8, 9) gives (7 − 1)·2, (8
    // − 2)·2 and (9 − 3)·2, all 12.
    scene.m_dOffsetX = 1;
    scene.m_dOffsetY = 2;
    scene.m_dOffsetZ = 3;
    FileSys::Parse3ds(kGolden, 0, &scene);
    ASSERT_EQ(scene.meshes.size(), 1u);
    EXPECT_EQ(scene.meshes[0]->vertices[3], (std::array<float, 3>{12, 12, 12}));
}

TEST(Load3DS, AnIndexPicksOneMeshObject) {
    for (auto [index, names] : std::vector<std::pair<int, std::vector<std::string>>>{
             {-1, {"3", "4"}}, {0, {"3"}}, {1, {"4"}}, {5, {}}, {-2, {}}}) {
        RecordingScene scene;
        // Only −1 means all; 5 is past the last object and −2 matches no number, so both make
        // nothing.
        EXPECT_EQ(FileSys::Parse3ds(kGolden, index, &scene), static_cast<int>(names.size()));
        EXPECT_EQ(scene.Names(), names) << index;
    }
}

Bytes MeshObject(const std::string& name, const Bytes& mesh) { return Chunk(0x4000, Concat({Text(name), {0}, mesh})); }

// The ten-byte chunk ahead of the editor has to be skipped by its length before the editor is
// found.
Bytes File(const Bytes& objects) { return Chunk(0x4D4D, Concat({Chunk(0x0002, {3, 0, 0, 0}), Chunk(0x3D3D, objects)})); }

// A one-triangle mesh chunk: vertex list, face list, in either order.
Bytes TriangleMesh(bool facesFirst = false) {
    Bytes vertices{3, 0};
    // The nine floats 0 to 8 make the file's vertices (0, 1, 2), (3, 4, 5) and (6, 7, 8).
    for (int k = 0; k < 9; ++k) {
        float v = static_cast<float>(k);
        auto bits = std::bit_cast<std::uint32_t>(v);
        for (int s = 0; s < 4; ++s) vertices.push_back(static_cast<std::uint8_t>(bits >> (8 * s)));
    }
    // A count of 1, then corners 0, 1, 2 and flags 0, each as two bytes with the low one first.
    const Bytes faces{1, 0, 0, 0, 1, 0, 2, 0, 0, 0};
    const Bytes v = Chunk(0x4110, vertices), f = Chunk(0x4120, faces);
    return Chunk(0x4100, facesFirst ? Concat({f, v}) : Concat({v, f}));
}

TEST(Load3DS, SkipsObjectsThatAreNotMeshesWithoutCountingThem) {
    const Bytes camera = Chunk(0x4000, Concat({Text("cam"), {0}, Chunk(0x4700, Bytes(32, 0))}));
    const Bytes file = File(Concat({camera, MeshObject("box", TriangleMesh(true))}));
    RecordingScene scene;
    // Index 0 reaches the box only if the camera before it was not counted.
    FileSys::Parse3ds(file, 0, &scene);
    ASSERT_EQ(scene.Names(), (std::vector<std::string>{"box"}));
    // The file's (6, 7, 8) arrives with its last two values exchanged, and so does the face (0, 1,
    // 2).
    EXPECT_EQ(scene.meshes[0]->vertices[2], (std::array<float, 3>{6, 8, 7}));
    EXPECT_EQ(scene.meshes[0]->faces[0], (std::array<int, 3>{0, 2, 1}));
}

TEST(Load3DS, CountsAreUnsignedSixteenBits) {
    // 40000 is above 32767, so a count or corner read as signed would turn negative.
    std::vector<std::array<double, 3>> many(40000, {1, 2, 3});
    RecordingScene scene;
    FileSys::Parse3ds(Write({MakeBody(1, many, {{39999, 0, 1}})}), -1, &scene);
    ASSERT_EQ(scene.meshes.size(), 1u);
    EXPECT_EQ(scene.meshes[0]->vertexCount, 40000);
    EXPECT_EQ(scene.meshes[0]->faces[0], (std::array<int, 3>{39999, 0, 1}));
}

TEST(Load3DS, NamesArriveInUtf8) {
    RecordingScene scene;
    FileSys::Parse3ds(File(MeshObject("\xB2\xE2", TriangleMesh())), -1, &scene);  // GBK 测
    EXPECT_EQ(scene.Names(), (std::vector<std::string>{"测"}));
}

TEST(Load3DS, AMissingFileLeavesTheSceneUntouched) {
    RecordingScene scene;
    FileSys::load3ds("/nonexistent/folder/x.3ds", -1, &scene);
    // A null path must return before any attempt to read.
    FileSys::load3ds(nullptr, -1, &scene);
    FileSys::laodobj("/nonexistent/folder/x.obj", &scene);
    EXPECT_TRUE(scene.meshes.empty());
}

TEST(Load3DS, HostileObjectsAreSkipped) {
    const Bytes good = MeshObject("good", TriangleMesh());
    // Changes only the declared length of a copy; the content keeps its real size, so the two
    // disagree.
    auto lengthOf = [](Bytes chunk, std::uint32_t length) {
        Put(chunk, 2, length, 4);
        return chunk;
    };
    Bytes countPast = TriangleMesh();
    // Offset 12 is the vertex count, behind the mesh header and the list header of 6 bytes each.
    Put(countPast, 12, 4, 2);  // four vertices in a list of three
    Bytes indexPast = TriangleMesh();
    // Skips the mesh header, the 44-byte vertex list, the face list's header and count, and
    // corners a and b; 3 is the first index out of range.
    Put(indexPast, 6 + 44 + 6 + 2 + 4, 3, 2);  // corner c = 3 of 3 vertices
    const Bytes noFaces = Chunk(0x4100, Chunk(0x4110, Bytes{0, 0}));
    const Bytes noVertices = Chunk(0x4100, Chunk(0x4120, Bytes{0, 0}));

    struct Case {
        const char* name;
        Bytes objects;
        std::vector<std::string> loaded;
    };
    // In most rows a good object follows the bad one, to show that the search goes on. A zero
    // length leaves no way to find the next chunk, so there the good one is lost too. The name
    // limit counts the zero: 79 letters fill the 80 bytes exactly, 80 letters leave no room for
    // it.
    const Case cases[] = {
        {"length 0 ends the editor", Concat({lengthOf(MeshObject("bad", TriangleMesh()), 0), good}), {}},
        {"length past the parent", Concat({good, lengthOf(MeshObject("bad", TriangleMesh()), 5000)}), {"good"}},
        {"mesh past its object", Concat({MeshObject("bad", lengthOf(TriangleMesh(), 500)), good}), {"good"}},
        {"unterminated name", Concat({Chunk(0x4000, Text("bad")), good}), {"good"}},
        {"name of 80 bytes", Concat({MeshObject(std::string(80, 'n'), TriangleMesh()), good}), {"good"}},
        {"name of 79 bytes", MeshObject(std::string(79, 'n'), TriangleMesh()), {std::string(79, 'n')}},
        {"count past the bytes", Concat({MeshObject("bad", countPast), good}), {"good"}},
        {"index past the vertices", Concat({MeshObject("bad", indexPast), good}), {"good"}},
        {"no face list", Concat({MeshObject("bad", noFaces), good}), {"good"}},
        {"no vertex list", Concat({MeshObject("bad", noVertices), good}), {"good"}},
        {"refused by the scene", Concat({MeshObject("refused", TriangleMesh()), good}), {"good"}},
    };
    for (const Case& c : cases) {
        RecordingScene scene;
        scene.refused = {"refused"};
        FileSys::Parse3ds(File(c.objects), -1, &scene);
        EXPECT_EQ(scene.Names(), c.loaded) << c.name;
    }
}

TEST(Load3DS, ASceneThatAsksForFewerItemsGetsNoMore) {
    struct Small : RecordingScene {
        // The file offers 4 vertices and 2 faces but the mesh reports 2 and 0; the loader must
        // stop at the mesh's counts, or the recorder's checks fail.
        IMesh* CreateMesh(const char* name, int, int) override { return RecordingScene::CreateMesh(name, 2, 0); }
    } scene;
    FileSys::Parse3ds(kGolden, 0, &scene);
    ASSERT_EQ(scene.meshes.size(), 1u);
    EXPECT_EQ(scene.meshes[0]->vertices[1][1], -2.0f);
}

TEST(Load3DS, RandomMutationsNeverCrashNorPassABadIndex) {
    std::mt19937 rng(3);
    // Both bounds are inclusive, hence the − 1.
    std::uniform_int_distribution<std::size_t> at(0, kGolden.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255), edits(1, 8);
    for (int round = 0; round < 10000; ++round) {
        Bytes file = kGolden;
        // Overwrites one to eight bytes, wherever they fall: headers, counts, names or
        // coordinates.
        for (int e = edits(rng); e > 0; --e) file[at(rng)] = static_cast<std::uint8_t>(byte(rng));
        // Every seventh round also cuts the file to a random shorter length, possibly zero.
        if (round % 7 == 0) file.resize(at(rng));
        RecordingScene scene;  // its meshes check every index they get
        // The index runs through −1, 0 and 1, so loading all objects and picking either one are
        // exercised in turn.
        FileSys::Parse3ds(file, round % 3 - 1, &scene);
    }
}

}  // namespace
