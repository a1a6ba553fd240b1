// The site, profile, machine and ship readers on arbitrary bytes: the
// elements of the standard stratum, the profiles and a machine under a
// read check, and the text records of the water levels, water, wind,
// seismic data, geology, standard stratum, machine, ship and ship loads. A
// text record taken is written, read back and written again, and both
// writes must agree; the wave lengths of the levels taken and the layers
// of the profiles taken are then computed, and what is taken is drawn.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <calcframe/base_sgt.h>
#include <calcframe/text_file.h>
#include <markupio/xml_load_save.h>

#include "piermodel/pdqw_cbhz.h"
#include "piermodel/pdqw_dmx.h"
#include "piermodel/pdqw_gongcheng.h"
#include "piermodel/pdqw_liuji.h"
#include "piermodel/read_check.h"
#include "record_round_trip.h"

using pierfuzz::RoundTrip;
using pierfuzz::TextRecord;

namespace {

// The layers of a vertical pile through the middle of the soil profile and
// of a raking one through its start.
void FormLayers(const CPDQWDMX_KZD& soil, const CPDQWDMX& excavation, const CPDQWDMX& backfill) {
    CPDQWBZZK hole;
    const double middle = soil.Get_Xi(0) + soil.Get_XAll() / 2;
    soil.FormDiCeng(middle, soil.Get_XsY(middle, 0) + 1, hole, 1, 0);
    soil.FormDiCeng(soil.X0, soil.Y0 + 10, soil.X0 + 5, soil.Y0 - 30, hole, excavation, backfill);
    soil.Get_YsX(soil.Y0, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        pier::ReadCheck check;
        CYqXMLLoadAndSave xml{std::string_view(bytes)};
        auto canvas = CBase_SGT::NewMemDxf();
        CPDQWBZDC_CS stratum;
        stratum.LoadData(&xml, "BZDC");
        stratum.GetPxsi(stratum.HouDu);
        CPDQWDMX_KZD soil;
        soil.LoadData(&xml, "TRPM");
        CPDQWDMX excavation, backfill;
        excavation.LoadData(&xml, "KWPM");
        backfill.LoadData(&xml, "HTPM");
        FormLayers(soil, excavation, backfill);
        soil.DrawMe(canvas.get(), 0, 0, "天然面");
        backfill.DrawMe(canvas.get(), 0, 0, 1, "回填面");
        CPDQWLiuJi machine;
        machine.LoadData(&xml, "LJ");
        machine.DrawMe(canvas.get(), 0, 0);
    }
    {
        auto in = calcframe::TextFile::FromBytes(bytes);
        CPDQWGongCheng project;
        for (CPDQWShuiWei& level : project.ShuiWei) {
            if (level.LoadData(in.get()) != 1) break;
            RoundTrip(level);
        }
        project.JiSuanBoChang();
        project.Water.LoadData(in.get());
        project.Water.Calfv();
    }
    TextRecord<CPDQWWater>(bytes);
    TextRecord<CPDQWWind>(bytes);
    TextRecord<CPDQWDiZhen>(bytes);
    TextRecord<CPDQWDiZhi>(bytes);
    TextRecord<CPDQWBZDC_CS>(bytes);
    TextRecord<CPDQWLiuJi>(bytes);
    TextRecord<pier::CPDQWShip>(bytes);
    TextRecord<pier::CPDQW_CBHZ>(bytes);
    return 0;
}
