#pragma once
// The actions of an operating condition on a gravity wall and their load
// items on the bed: which actions a combination lists (by its kind), and
// what each included action adds to the horizontal and vertical forces and
// the overturning and resisting moments about the wall's front toe, per
// metre of wall.

#include <gravitychecks/mt_action.h>
#include <gravitychecks/wending_result.h>
#include <gravitymodel/duanmian.h>
#include <gravitymodel/grqw_gongcheng.h>

namespace subsidence {

// The two differences of the bearing tool's assembly.
struct AssemblyOptions {
    bool transientMooring = true;  // "系缆力" in a transient combination with backfill in place
    bool factorPass = true;        // permanent γ 1.0, variable ψq 0.6 at the end
};

// Clears the combination and lists the actions of condition k for its kind
// (nothing but clearing for a wharf type other than 0). 1.
int AssembleChenJiangActions(int condition, const gravitymodel::CGRQWGongCheng* project,
                             const gravitymodel::CGRQWDuanMianBase* section, CGRQWWDJSActionCombination* combination,
                             const AssemblyOptions& options = {});

// Evaluates actions on the wall of one scheme (project, section and
// structure type borrowed for the object's life).
class CBedActionEvaluator {
public:
    CBedActionEvaluator(const gravitymodel::CGRQWGongCheng& project, const gravitymodel::CGRQWDuanMianBase& section,
                        int structureType)
        : project_(project), section_(section), structureType_(structureType) {}

    // The items of every included action, in list order. 1.
    int EvaluateBedActions(int condition, const CGRQWWDJSActionCombination& combination, double xToe,
                           double baseLevel, double calcLength, CDiJiYingLiResultOne& lists) const;
    // Each: 1 when the action's load type is its own (also when nothing is
    // added), else 0.
    int AddEarthPressureAction(int condition, const CGRQWWDJSActionCombination& combination, const CMTAction& action,
                               CWenDingResLoad& item, CDiJiYingLiResultOne& lists) const;
    int AddWaveAction(int condition, const CGRQWWDJSActionCombination& combination, const CMTAction& action,
                      CWenDingResLoad& item, CDiJiYingLiResultOne& lists) const;
    int AddSelfWeightAction(int condition, const CGRQWWDJSActionCombination& combination, const CMTAction& action,
                            CWenDingResLoad& item, CDiJiYingLiResultOne& lists) const;
    int AddSeismicInertiaAction(int condition, const CGRQWWDJSActionCombination& combination,
                                const CMTAction& action, CWenDingResLoad& item, CDiJiYingLiResultOne& lists) const;

    // The bearing tool's addition: the horizontal earth pressure over the
    // bed thickness into the lists' bed-thickness items.
    bool bedThicknessEarth = false;

    // The self-weight moment is about the heel (and the bed stress must be
    // taken from the heel) for a transient combination without backfill.
    static bool MomentAboutHeel(const CGRQWWDJSActionCombination& combination);

private:
    // Loads on the structure (types 5, 14, 15, 17, 29).
    void AddOtherAction(int condition, const CGRQWWDJSActionCombination& combination, const CMTAction& action,
                        CWenDingResLoad& item, double xToe, double baseLevel, double calcLength,
                        CDiJiYingLiResultOne& lists) const;

    const gravitymodel::CGRQWGongCheng& project_;
    const gravitymodel::CGRQWDuanMianBase& section_;
    int structureType_;
};

}  // namespace subsidence
