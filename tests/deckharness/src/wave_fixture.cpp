// The wave fixture: a round pile of 0.8 m in 14 m of water crossing still
// water, a wave of 8 s and 2 m, a current of 0.8 m/s, and a deck beam
// 0.6 m above the water level.

#include "deck_files.h"
#include "deckharness/registry.h"

namespace {

bool WriteWave(const std::string& folder, std::ostream& err) {
    deckharness::WaveInput in;
    in.member = {0.8, 1.0, 2, -12.0, 2.0, -12.0, 4.0, 0.0};
    in.wave = {8.0, 2.0, 10.25, 0.0};
    in.current = {1.5, 0.8, 1.025, 0, 1};
    in.uplift = {-12.0, 2.6, 80.0, 2.5, 7.0, 5.0};
    if (deckharness::WriteWaveFile(folder + "/wave.txt", in)) return true;
    err << "cannot write wave.txt\n";
    return false;
}

const deckharness::RegisterFixture kWaveFixture("wave", WriteWave);

}  // namespace
