// Random bytes through every reader: nothing may crash or read out of
// bounds (the sanitizers watch), and failed loads leave their targets alone.

#include <gtest/gtest.h>

#include <random>

#include "calcframe/field_scan.h"
#include "calcframe/line_reader.h"
#include "calcframe/var_store.h"

namespace {

// Two of the four kinds share the default branch, so about half the rounds damage a valid store
// and get past the header, where plain noise would rarely reach. `seed` must not be empty, because
// its size is used as a divisor.
std::string RandomBytes(std::mt19937& random, const std::string& seed) {
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 64);
    std::string bytes;
    switch (kind(random)) {
    case 0:  // pure noise
        for (int n = length(random); n > 0; --n) bytes.push_back(static_cast<char>(byte(random)));
        break;
    case 1:  // noise from a small alphabet of record characters
        // The alphabet holds 23 characters, so the modulus keeps the literal's closing zero out of
        // reach; its letters can spell VARSTORE.
        for (int n = length(random); n > 0; --n) bytes.push_back("0123456789,.-\n\r#VARSTOE"[byte(random) % 23]);
        break;
    default: {  // a valid store with a few bytes changed or cut
        bytes = seed;
        for (int n = byte(random) % 4; n > 0; --n)
            bytes[static_cast<std::size_t>(byte(random)) % bytes.size()] = static_cast<char>(byte(random));
        // The remainder runs from 0 to the full size, so the store is cut or left whole but never
        // lengthened: with 40 bytes, a draw of 20 gives 60 % 41 = 19 bytes kept.
        bytes.resize(static_cast<std::size_t>(byte(random) * 3) % (bytes.size() + 1));
        break;
    }
    }
    return bytes;
}

}  // namespace

TEST(CfRecFuzz, RandomBytesThroughTheReaders) {
    CVarStore sample;
    sample.SetVar("a", "名", "%s", "x,\ny");
    sample.SetVar("b", "", "%d", 12);
    auto seedFile = calcframe::TextFile::ToMemory();
    sample.SaveData(seedFile.get());
    const std::string seed = seedFile->Bytes();

    // A fixed seed makes a failing round repeat on the next run.
    std::mt19937 random(20240601);
    for (int round = 0; round < 10000; ++round) {
        const std::string bytes = RandomBytes(random, seed);

        CVarStore store;
        store.SetVar("keep", "", "%d", 1);
        auto f = calcframe::TextFile::FromBytes(bytes);
        if (store.LoadData(f.get()) == 0) {
            ASSERT_EQ(store["keep"], "1");
        }

        auto lines = calcframe::TextFile::FromBytes(bytes);
        std::string line;
        int reads = 0;
        while (fgets_skip_comment(line, 20, lines.get(), "//") != 0) {
            // Each successful read must use up at least one byte, or this loop would never end;
            // the bound turns such a hang into a failure.
            ASSERT_LE(++reads, static_cast<int>(bytes.size()) + 1);
            int i = 0;
            float x = 0;
            double g = 0;
            std::string s;
            const int n = calcframe::vsscanf(line, "%d,%f,%*,%s,%g", &i, &x, &s, &g);
            ASSERT_GE(n, 0);
            // The format has five items, but "%*" stores nothing, which leaves four targets.
            ASSERT_LE(n, 4);
        }
        int a = 0, b = 0;
        calcframe::vsscanf(bytes, "%d,%d", &a, &b);
    }
}
