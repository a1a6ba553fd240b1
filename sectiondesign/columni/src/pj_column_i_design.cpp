// The design entry of I sections: the bending and axial areas per face,
// then the face, whole-section and maximum ratios.

#include <algorithm>
#include <cmath>

#include <calcframe/typed_format.h>

#include "sectiondesign/pj_column_i.h"

void PJ_COLUMN_I_GangGong2011::PianLaYa() {
    Ini_CJCX();
    varWan.SetVar("Zhu.Wan.bGouZaoYa_Y", "受压构件竖向压边构造配筋", "%d", 0);
    varWan.SetVar("Zhu.Wan.bGouZaoLa_Y", "受拉构件竖向拉边构造配筋", "%d", 0);
    varWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 0);
    varWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 0);
    float areaF = 0;
    Get_JMArea(sectionType, areaF);
    const double area = areaF;

    double bending = 0;
    double total = 0;
    double face = 0;
    if (Mx != 0) {
        Dan_PianLaYa(b, h, l0, Mx, N, &bending, nullptr);
        Dan_ZhouLaYa(b, h, l0, N, &total, nullptr);
        face = std::max(bending, total / 2);
    } else {
        Dan_ZhouLaYa(b, h, l0, N, &total, nullptr);
        face = total / 2;
    }

    // The whole-section rule compares with both faces as they stand after
    // the face rule, and never lowers a face below it.
    const auto wholeSection = [&](const char* faceKey, const char* faceDescription) {
        const double both = 2 * face;
        // With a ratio of 0.006 and an area of 200000 mm², the section needs 1200 mm²; two faces
        // of 500 mm² give 1000, so each face becomes 600.
        if (rouMinInput * area > both) {
            bGZPJ[1] = 1;
            SetMsg(4, calcframe::FormatTyped("全截面纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", both / area * 100,
                                             rouMinInput * 100));
            face = std::max(face, rouMinInput * area / 2);
            varWan.SetVar("Zhu.Wan.bGouZao_All", "全部纵筋构造配筋", "%d", 1);
            // The face flag that may have been set just before is withdrawn, so that one minimum
            // alone is reported as governing.
            varWan.SetVar(faceKey, faceDescription, "%d", 0);
        }
    };
    if (N <= 0) {
        if (rou_min_one * area > face) {
            bGZPJ[0] = 1;
            SetMsg(3, calcframe::FormatTyped("单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", face / area * 100,
                                             rou_min_one * 100));
            face = rou_min_one * area;
            varWan.SetVar("Zhu.Wan.bGouZaoYa_Y", "受压构件竖向压边构造配筋", "%d", 1);
        }
        wholeSection("Zhu.Wan.bGouZaoYa_Y", "受压构件竖向压边构造配筋");
    } else {
        if (rou_min_la * area > face) {
            bGZPJ[0] = 1;
            SetMsg(3, calcframe::FormatTyped("x向单边纵筋构造配筋:Us=%.3f%%   <   Us_min=%.3f%%\n", face / area * 100,
                                             rou_min_la * 100));
            face = rou_min_la * area;
            varWan.SetVar("Zhu.Wan.bGouZaoLa_Y", "受拉构件竖向拉边构造配筋", "%d", 1);
        }
        // In tension the whole-section minimum depends on a seismic grade; with N at or below zero
        // it applies without one.
        if (seismicGrade != 0) wholeSection("Zhu.Wan.bGouZaoLa_Y", "受拉构件竖向拉边构造配筋");
    }

    const double both = 2 * face;
    // Exceeding the maximum is recorded but does not cap the area: Asx still receives the full
    // demand.
    if (rou_max_all * area < both) {
        bCJCX[2] = 1;
        SetMsg(2, calcframe::FormatTyped("全截面纵筋超筋 Us=%.3f%% > Us_max=%.3f%%\n", both / area * 100,
                                         rou_max_all * 100));
        varWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 1);
    }
    Asx = face;
}
