// The deck member readers on arbitrary bytes: the XML elements of slabs,
// hollow-core pieces, fender parameters, fenders, berthing members and
// bollards under a read check, and the text records of slabs, pieces and
// berthing members. A record taken is written, read back and written
// again, and both writes must agree; what a reader takes is also sized,
// drawn and built, so nothing it holds may break those.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <calcframe/base_sgt.h>
#include <calcframe/text_file.h>
#include <markupio/xml_load_save.h>

#include "piermodel/pdqw_airslab.h"
#include "piermodel/pdqw_ban.h"
#include "piermodel/pdqw_huxian.h"
#include "piermodel/pdqw_kcgj.h"
#include "piermodel/pdqw_xichuanzhu.h"
#include "piermodel/read_check.h"
#include "record_round_trip.h"

using pierfuzz::RoundTrip;
using pierfuzz::TextRecord;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        pier::ReadCheck check;
        CYqXMLLoadAndSave xml{std::string_view(bytes)};
        auto canvas = CBase_SGT::NewMemDxf();
        CPDQWBan slab;
        slab.LoadData(&xml, "BAN");
        RoundTrip(slab);
        slab.CalAirSlabB(0, 0, 10000, 8000);
        slab.GetHoleRatio();
        slab.DrawPM(canvas.get(), 0, 0, nullptr, nullptr, nullptr, nullptr, 1);
        slab.FormMe_3D_B(0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        CPDQWAirSlab piece;
        piece.LoadData(&xml, "AIRSLAB");
        RoundTrip(piece);
        std::vector<double> section;
        double ix = 0, iy = 0;
        piece.ToIShaped(section, &ix, &iy, nullptr);
        piece.GetAlfa(piece.H, nullptr, nullptr);
        piece.CheckData(nullptr);
        piece.Draw(canvas.get(), 0, 0, 0, 1);
        CPDQWHuXianPara para;
        para.LoadData(&xml, "HXPARA");
        CPDQWHuXian fender;
        fender.LoadData(&xml, "HUXIAN");
        fender.DrawDM(canvas.get(), 0, 0, &para, 1);
        CPDQWKCGJ member;
        member.LoadData(&xml, "KC");
        RoundTrip(member);
        member.FormMe_3D(0, 0, 0);
        CPDQWXiChuanZhu bollard;
        bollard.LoadData(&xml, "XCZ");
        bollard.FormMe_3D(0, 0, 0);
    }
    TextRecord<CPDQWBan>(bytes);
    TextRecord<CPDQWAirSlab>(bytes);
    TextRecord<CPDQWKCGJ>(bytes);
    return 0;
}
