#pragma once
// Leader dimensions kept as data, set up once and drawn (or mirrored) into
// a work drawing: the tick-marked line leader ending in a circle with the
// bar mark, and the leader from a row of dots.

#include <string>
#include <vector>

#include <spacekernel/dpoint.h>

#include "quaydraw_export.h"

namespace quaydraw {

class CMTWorkDraw;
struct LeaderDimTestAccess;

class QUAYDRAW_EXPORT CMTDrawLeaderDimBase {
public:
    virtual ~CMTDrawLeaderDimBase();
    virtual void Draw(CMTWorkDraw& drawing) const = 0;

    std::string m_strText1;  // line leader: the mark in its circle; dot leader: along the leader
    std::string m_strText2;  // line leader: the label; dot leader: the mark at the leader end
    double m_fLabelX = 800.0;
    double m_fLabelY = 800.0;
    CDPoint m_StartPt;
};

class QUAYDRAW_EXPORT CMTDrawLineLeaderDim : public CMTDrawLeaderDimBase {
public:
    void SetStartPt(const CDPoint& point, int startTick);
    // The label position relative to the leader start.
    double GetLabel_X() const;
    double GetLabel_Y() const;
    // The start point moved by the sum of the spacings along the direction.
    CDPoint GetLabelPt() const;
    void Draw(CMTWorkDraw& drawing) const override;

    std::string m_strText3;  // a second label line; sets the label further out
    std::vector<double> m_aSpacing;
    int m_nDirection = 1;  // 0: ticks along x, other: along y
    double m_fExtension = 0.0;
    std::string m_strAlign;  // "TR", "TC", "TL", "BL", "BC", "BR" or ""
    int m_nManual = 0;       // 0: the label shape follows the alignment code
    int m_nStartTick = 0;
    double m_fAngle = 135.0;  // leader angle, degrees

private:
    friend struct LeaderDimTestAccess;
    void CalLabelShape(double& labelX, double& labelY, double* angle) const;
};

class QUAYDRAW_EXPORT CMTDrawDotLeaderDim : public CMTDrawLeaderDimBase {
public:
    void SetStartPt(const CDPoint& point);
    void Draw(CMTWorkDraw& drawing) const override;
    // The leader, then its mirror image about the horizontal through the
    // label end raised by k·r (k 2 with a text, else 1; r half the leader
    // dot diameter), drawn with the text as its mark.
    void Draw_Mirror(CMTWorkDraw& drawing, const std::string& text) const;

    double m_fRunX = 500.0;
    double m_fRiseY = 200.0;
    std::vector<CDPoint> m_aDots;
};

}  // namespace quaydraw
