#pragma once
// The deep beam of the deep-beam tests: b 300, h 2000, as 100, C25 with
// fc 11.9 and ft 1.27, fy 300 (code 2), and stirrups of fyv (code 1 for 270,
// else 2).

#include <type_traits>

#include <sectiondesign/pj_beam_shen.h>

namespace deep_beam_setup {

template <class Beam>
void Prepare(Beam& beam, float l0m, int loadForm = 0, float s = 0, float fyv = 270) {
    const int zj[1] = {2};
    if constexpr (std::is_same_v<Beam, PJ_BEAM_Shen_GangGong2011>)
        beam.Ini(l0m, 25, zj, 1, 0, 0.2f, loadForm, s, 100, 100);
    else
        beam.Ini(l0m, 25, zj[0], 1, 0, 0.2f, loadForm, s, 100, 100);
    Con_Prop con;
    con.fcuk = 25;
    con.fc = 11.9f;
    con.ft = 1.27f;
    beam.SetCustomCon(con);
    Rein_Prop steel;
    steel.n = 2;
    steel.fy = steel.fy1 = 300;
    steel.Es = 2e5f;
    beam.SetCustomReinZ(steel);
    Rein_Prop stirrup;
    stirrup.n = fyv == 270 ? 1 : 2;
    stirrup.fy = fyv;
    beam.SetCustomReinG(stirrup);
}

}  // namespace deep_beam_setup
