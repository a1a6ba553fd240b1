#pragma once
// Keys of the variable stores the beam design driver reads and writes. The
// code objects leave their results under these names; a key spelt wrong
// reads as an empty text, so every use goes through these constants.

namespace beamkeys {

// Bending store of a section record.
inline constexpr const char* kChaoJM = "Wan.bChaoJM";
inline constexpr const char* kChaoJinXia = "Wan.bChaoJinXia";
inline constexpr const char* kChaoJinShang = "Wan.bChaoJinShang";
inline constexpr const char* kGouZaoXia = "Wan.bGouZaoXia";
inline constexpr const char* kGouZaoShang = "Wan.bGouZaoShang";
inline constexpr const char* kAsXiaText = "Wan.RTF.AsXia";
inline constexpr const char* kAsShangText = "Wan.RTF.AsShang";
inline constexpr const char* kRouMin = "Wan.rou_min";
inline constexpr const char* kRouMinLa = "Wan.rou_min_la";

// Shear and torsion store of a section record.
inline constexpr const char* kJNChaoJM = "JianNiu.bChaoJM";
inline constexpr const char* kJNGouZao = "JianNiu.bGouZao";
inline constexpr const char* kJNAvText = "JianNiu.RTF.Av";
inline constexpr const char* kJNAsvText = "JianNiu.RTF.Asv";
inline constexpr const char* kJNRouMin = "JianNiu.rou_min";
inline constexpr const char* kJNAv = "JianNiu.Av";
inline constexpr const char* kJNAvt = "JianNiu.Avt";
inline constexpr const char* kJNAvt2 = "JianNiu.Avt2";

// Envelope totals of the second-moment pass.
inline constexpr const char* kAsHuaLanZong = "Wan.RTF.AsHuaLanZong";
inline constexpr const char* kAsShangZong = "Wan.RTF.AsShangZong";
inline constexpr const char* kAsXiaZong = "Wan.RTF.AsXiaZong";

// Verdicts of the selection ("PJManZu": 0 satisfied, 1 not).
inline constexpr const char* kPJManZuTitle = "配筋是否满足：0:满足,1:不满足";
inline constexpr const char* kXiaPJManZu = "Wan.Xia.PJManZu";
inline constexpr const char* kShangPJManZu = "Wan.Shang.PJManZu";
inline constexpr const char* kHuaLanPJManZu = "Wan.HuaLan.PJManZu";
inline constexpr const char* kShang1PJManZu = "Wan.Shang1.PJManZu";
inline constexpr const char* kShang2PJManZu = "Wan.Shang2.PJManZu";
inline constexpr const char* kShang3PJManZu = "Wan.Shang3.PJManZu";
inline constexpr const char* kYYLTopPJManZu = "Wan.YYLTop.PJManZu";
inline constexpr const char* kYYLBotPJManZu = "Wan.YYLBot.PJManZu";
inline constexpr const char* kGuJinPJManZu = "Wan.GuJin.PJManZu";
inline constexpr const char* kYaoPJManZu = "Wan.Yao.PJManZu";

}  // namespace beamkeys
