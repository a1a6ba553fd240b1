// The member readers on arbitrary bytes: the XML elements of axes, short-
// axis points, caps, beams and crane states under a read check, and the
// text records of caps, beams and cranes. A record taken is written, read
// back and written again, and both writes must agree; what a reader takes
// is also built in 3D, so nothing it holds may break the builders.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <calcframe/text_file.h>
#include <markupio/xml_load_save.h>

#include "piermodel/pdqw_duanzhouxian.h"
#include "piermodel/pdqw_liang.h"
#include "piermodel/pdqw_menji.h"
#include "piermodel/pdqw_mjstate.h"
#include "piermodel/pdqw_zhouxian.h"
#include "piermodel/pdqw_zhuangmao.h"
#include "piermodel/read_check.h"
#include "record_round_trip.h"

using pierfuzz::RoundTrip;
using pierfuzz::TextRecord;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        pier::ReadCheck check;
        CYqXMLLoadAndSave xml{std::string_view(bytes)};
        CPDQWZhouXian axes;
        axes.LoadData(&xml, "ZZX");
        axes.GetJianJu(0, axes.GetNum());
        CPDQWDuanZhouXian point;
        point.LoadData(&xml, "DZX");
        CPDQWZhuangMao cap;
        cap.LoadData(&xml, "ZM");
        RoundTrip(cap);
        cap.FormMe_3D(0, 0, 0);
        CPDQWLiang beam;
        beam.LoadData(&xml, "HL");
        RoundTrip(beam);
        beam.FormMe_3D_L(0, 0, 0, &cap, &cap, 0);
        CPDQWMJState state;
        state.LoadData(&xml, "MenJi1");
        state.IsGuiDaoValid(axes.GetNum());
    }
    TextRecord<CPDQWZhuangMao>(bytes);
    TextRecord<CPDQWLiang>(bytes);
    TextRecord<CPDQWMenJi>(bytes);
    return 0;
}
