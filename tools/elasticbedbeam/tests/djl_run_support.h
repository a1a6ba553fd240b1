#pragma once
// A calculated example for the tests of the documents, figures and pages:
// the data object read from a fixture folder (or the default beam), its
// result and calculation.

#include <string>

#include <calcframe/messages.h>

#include "elasticbedbeam/djl_ji_suan.h"

struct DjlCalculated {
    CDJLData data;
    CDJLResult result;
    CDJLJiSuan calc{&data, &result};

    // The fixture folder's data file (djl-default, djl-uniform, …); an
    // empty name keeps the default beam.
    explicit DjlCalculated(const std::string& fixture = {}) {
        if (!fixture.empty()) loaded = data.LoadData(std::string(DJL_FIXTURES) + "/" + fixture + "/ZadeZuz_DJL.dat");
        data.m_nTrace = 0;
    }
    // Every position at once, as the batch shell runs it.
    int Run() {
        calcframe::ResetMessageState();
        return calc.JiSuan();
    }

    int loaded = 1;
};
