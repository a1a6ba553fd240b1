/*
 * Answers section design and crack calls with preset numbers, so that tests can check what a span
 * sends and what it stores. Each method copies the inputs into a SeenCall, appends it to calls and
 * uses the new entry's index k to pick its answers from row k % 3. The three positions of a span
 * thus map to rows 0, 1 and 2, and a second direction starts again at row 0. Since the index
 * follows the length of calls, a test that must begin at row 0 takes a fresh driver.
 */
#pragma once
// A section driver with fixed answers that records what each call saw.

#include <string>
#include <vector>

#include "caissonrebar/section_driver.h"
#include "caissonrebar/section_fields.h"

namespace cr_test {

// Fields that a call does not supply keep their defaults: the axial forces are set by column calls
// and the bars by crack calls.
struct SeenCall {
    int mode = -1;
    double moment = 0;
    double serviceMoment = 0;
    double shear = 0;
    double axial = 0;
    double serviceAxial = 0;
    double edge[2] = {0, 0};
    double barsArea[2] = {0, 0};
    std::string barsText[2];
};

class FakeDriver final : public caissonrebar::ISectionDriver {
public:
    int DesignBeam(CLiangJMData& data, CLiangJMResult& result) const override {
        using namespace caissonrebar::beamfields;
        SeenCall seen = Seen(CalcMode(data), DesignMoment(data), ServiceMoment(data), DesignShear(data),
                             BarEdge(data, 0), BarEdge(data, 1));
        calls.push_back(seen);
        const int k = static_cast<int>(calls.size()) - 1;
        AreaFirst(result) = areas[k % 3][0];
        AreaSecond(result) = areas[k % 3][1];
        Stirrups(result) = 7.5f;
        ShearFlag(result) = 0;
        // The beam design publishes its minimum ratio and ksi as named numbers, which the span
        // reads back. The column design writes neither.
        Numbers(result).SetVar(kRhoMin, "", "%.4f", rhoMin);
        Numbers(result).SetVar(kKsi, "", "%.3f", 0.125);
        return codes[k % 3];
    }
    int CrackBeam(CLiangJMData& data, CLiangJMResult& result) const override {
        using namespace caissonrebar::beamfields;
        SeenCall seen = Seen(CalcMode(data), DesignMoment(data), ServiceMoment(data), DesignShear(data),
                             BarEdge(data, 0), BarEdge(data, 1));
        for (int i = 0; i < 2; ++i) {
            seen.barsArea[i] = ChosenBars(result, i).m_dArea;
            seen.barsText[i] = ChosenBars(result, i).m_szOneEdgePJ;
        }
        calls.push_back(seen);
        const int k = static_cast<int>(calls.size()) - 1;
        // The base 1000 marks a beam answer and 2000 a column answer; k added to it ties a stored
        // row to its call.
        Ate(result) = 1000 + k;
        RhoTe(result) = 0.02;
        SigmaS(result) = 150;
        Wmax(result) = widths[k % 3];
        return 1;
    }
    int DesignColumn(CZhuJMData& data, CZhuJMResult& result) const override {
        using namespace caissonrebar::columnfields;
        SeenCall seen = Seen(CalcMode(data), DesignMoment(data), ServiceMoment(data), DesignShear(data),
                             BarEdge(data, 0), BarEdge(data, 1));
        seen.axial = DesignAxial(data);
        calls.push_back(seen);
        const int k = static_cast<int>(calls.size()) - 1;
        AreaFirst(result) = areas[k % 3][0];
        AreaSecond(result) = areas[k % 3][1];
        Stirrups(result) = 7.5;
        ShearFlag(result) = 0;
        return codes[k % 3];
    }
    int CrackColumn(CZhuJMData& data, CZhuJMResult& result) const override {
        using namespace caissonrebar::columnfields;
        SeenCall seen = Seen(CalcMode(data), DesignMoment(data), ServiceMoment(data), DesignShear(data),
                             BarEdge(data, 0), BarEdge(data, 1));
        seen.serviceAxial = ServiceAxial(data);
        for (int i = 0; i < 2; ++i) {
            seen.barsArea[i] = ChosenBars(result, i).m_dArea;
            seen.barsText[i] = ChosenBars(result, i).m_szOneEdgePJ;
        }
        calls.push_back(seen);
        const int k = static_cast<int>(calls.size()) - 1;
        Ate(result) = 2000 + k;
        RhoTe(result) = 0.03;
        SigmaS(result) = 160;
        Wmax(result) = widths[k % 3];
        return 1;
    }

    double areas[3][2] = {{100, 200}, {300, 400}, {500, 600}};
    // Used by the two design methods; the crack checks return 1 regardless.
    int codes[3] = {1, 1, 1};
    double widths[3] = {0.1, 0.2, 0.3};
    // Zero leaves the preset areas unchanged by the span's minimum-steel step.
    double rhoMin = 0.0;
    // Mutable because the interface's methods are const but must still record.
    mutable std::vector<SeenCall> calls;

private:
    static SeenCall Seen(int mode, double m, double ms, double v, double e0, double e1) {
        SeenCall s;
        s.mode = mode;
        s.moment = m;
        s.serviceMoment = ms;
        s.shear = v;
        s.edge[0] = e0;
        s.edge[1] = e1;
        return s;
    }
};

}  // namespace cr_test
