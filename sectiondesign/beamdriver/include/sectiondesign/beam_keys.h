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

// Tension ("La") and compression ("Ya") side sources of the code rules,
// mapped onto the bottom and top keys after a design.
inline constexpr const char* kChaoJinLa = "Wan.bChaoJinLa";
inline constexpr const char* kChaoJinYa = "Wan.bChaoJinYa";
inline constexpr const char* kGouZaoLa = "Wan.bGouZaoLa";
inline constexpr const char* kGouZaoYa = "Wan.bGouZaoYa";
inline constexpr const char* kAsText = "Wan.RTF.As";
inline constexpr const char* kAs1Text = "Wan.RTF.As1";
inline constexpr const char* kKsaiText = "Wan.RTF.Ksai";
inline constexpr const char* kRouMinYa = "Wan.rou_min_ya";
inline constexpr const char* kLieFengText = "Wan.RTF.LieFeng";
inline constexpr const char* kStressText = "Wan.RTF.Stress";
inline constexpr const char* kChaoStress = "Wan.bChaoStress";
inline constexpr const char* kDeleted = "删除";  // description of a retired key

// Shear and torsion texts of the documents and prompts.
inline constexpr const char* kJNType = "JianNiu.strType";
inline constexpr const char* kJNJieMian = "JianNiu.RTF.JieMian";
inline constexpr const char* kJNPanDuan = "JianNiu.RTF.PanDuan";
inline constexpr const char* kJNAstText = "JianNiu.RTF.Ast";
inline constexpr const char* kJNAvtShang = "JianNiu.RTF.AvtShang";
inline constexpr const char* kJNAvtXia = "JianNiu.RTF.AvtXia";
inline constexpr const char* kJNAstShang = "JianNiu.RTF.AstShang";
inline constexpr const char* kJNAstXia = "JianNiu.RTF.AstXia";
inline constexpr const char* kJNAvSh = "JianNiu.RTF.Av.sh";

// Texts of the bar selection.
inline constexpr const char* kXJShangZJ = "XuanJin.RTF.ShangZJ";
inline constexpr const char* kXJXiaZJ = "XuanJin.RTF.XiaZJ";
inline constexpr const char* kXJHuaLanZJ = "XuanJin.RTF.HuaLanZJ";
inline constexpr const char* kXJYaoJin = "XuanJin.RTF.YaoJin";
inline constexpr const char* kXJGuJin = "XuanJin.RTF.GuJin";
inline constexpr const char* kXJYYLTopZJ = "XuanJin.RTF.YYLTopZJ";
inline constexpr const char* kXJYYLBotZJ = "XuanJin.RTF.YYLBotZJ";

// Envelope totals of the second-moment pass.
inline constexpr const char* kAsHuaLanZong = "Wan.RTF.AsHuaLanZong";
inline constexpr const char* kAsShangZong = "Wan.RTF.AsShangZong";
inline constexpr const char* kAsXiaZong = "Wan.RTF.AsXiaZong";
inline constexpr const char* kTopAsZong1 = "Wan.RTF.TopAsZong1";
inline constexpr const char* kTopAsZong2 = "Wan.RTF.TopAsZong2";
inline constexpr const char* kTopAsZong3 = "Wan.RTF.TopAsZong3";
inline constexpr const char* kTopApZong = "Wan.RTF.TopApZong";
inline constexpr const char* kBotApZong = "Wan.RTF.BotApZong";
inline constexpr const char* kJNAvZong = "JianNiu.RTF.AvZong";
inline constexpr const char* kJNDieHJieMian = "JianNiu.RTF.DieHJieMian";
inline constexpr const char* kJNAsYaoZong = "JianNiu.RTF.AsYaoZong";
inline constexpr const char* kJNAsShangYiYuanNeiZong = "JianNiu.RTF.AsShangYiYuanNeiZong";
inline constexpr const char* kJNAsXiaYiYuanNeiZong = "JianNiu.RTF.m_fAsXiaYiYuanNeiZong";
inline constexpr const char* kJNAvShangYiYuanZong = "JianNiu.RTF.AvShangYiYuanZong";
inline constexpr const char* kJNAvXiaYiYuanZong = "JianNiu.RTF.AvXiaYiYuanZong";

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
