// The project record's defaults and its wave lengths.

#include "piermodel/pdqw_gongcheng.h"

namespace {

// Gives a new project its default levels and codes, and computes wave lengths on request.
constexpr double kLevelElevations[CPDQWGongCheng::kWaterLevels] = {2.64, 0.2, 3.68, -0.94, 0.0, 0.0};

}  // namespace

CPDQWGongCheng::CPDQWGongCheng() {
    for (int i = 0; i < kWaterLevels; ++i) ShuiWei[static_cast<std::size_t>(i)].GaoCheng = kLevelElevations[i];
    MenJi[0].SetDaiHao("MJ1");
    MenJi[1].SetDaiHao("MJ2");
}

// Depth is level minus QianYanNiMianGaoCheng: 2.64 over -10 gives 12.64.
void CPDQWGongCheng::JiSuanBoChang() {
    for (CPDQWShuiWei& level : ShuiWei) level.BoLang.JsSheJiL(level.GaoCheng - QianYanNiMianGaoCheng);
}
