// Fuzz target: the soil records (geology, terrain line, section soil model)
// from arbitrary bytes, and the geometry built on what was read.

#include <cstddef>
#include <cstdint>
#include <string>

#include <calcframe/messages.h>
#include <calcframe/text_file.h>

#include "gravitymodel/geo_terrain.h"
#include "gravitymodel/geology.h"
#include "gravitymodel/section_soil.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    using namespace gravitymodel;
    {
        auto f = calcframe::TextFile::FromBytes(bytes);
        CMTDiZhi geology;
        geology.Load_Data(f.get());
        CSoilLayerDomain domain;
        geology.TransToSoilLayerDomain(domain);
        CMTDiZhiPouMian section;
        geology.GenPouMian(section);
        CMTBZZK hole;
        section.GenAnyZKData(0.0, hole);
    }
    {
        auto f = calcframe::TextFile::FromBytes(bytes);
        CMTGeoTerrain line;
        line.Load_Data(f.get());
        line.Get_XsY(1.0);
    }
    {
        auto f = calcframe::TextFile::FromBytes(bytes);
        CDMDiCeng model;
        model.LoadData(f.get());
        model.GetVolume(-1.0);
    }
    // Messages are kept until a calculation clears them: one left from an
    // input would look like a leak to the fuzzer and cost a leak check.
    calcframe::ResetMessageState();
    return 0;
}
