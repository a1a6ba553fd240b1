#pragma once
// The members document of the harness: the axes of a segment, its short-
// axis points, caps, beams and cross beams, and the two crane states, as
// the design program keeps them, with their XML form (root "PierMembers",
// each list an element with NUM and one element per member).

#include <string>
#include <vector>

#include <piermodel/pdqw_duanzhouxian.h>
#include <piermodel/pdqw_liang.h>
#include <piermodel/pdqw_mjstate.h>
#include <piermodel/pdqw_zhouxian.h>
#include <piermodel/pdqw_zhuangmao.h>

namespace pierharness {

struct MembersDocument {
    CPDQWZhouXian longitudinal;  // "ZZX": along the wharf, from the front line
    CPDQWZhouXian transverse;    // "HZX": the bents
    std::vector<CPDQWDuanZhouXian> points;  // "DZXS"/"DZX"
    std::vector<CPDQWZhuangMao> caps;       // "ZMS"/"ZM"
    std::vector<CPDQWLiang> beams;          // "LS"/"L": IDS, IDE index caps
    std::vector<CPDQWLiang> crossBeams;     // "XHLS"/"XHL": IDS, IDE index beams
    CPDQWMJState cranes[2];                 // "MenJi1", "MenJi2"

    // The plan position (m) of a cap's node.
    void CapNode(const CPDQWZhuangMao& cap, double& x, double& y) const;
    // The cap a beam rests on at its start or end, null when out of range.
    const CPDQWZhuangMao* Cap(int index) const;
    const CPDQWLiang* Beam(int index) const;
    // Each beam's support elevations from the tops of its caps.
    void SetSupportLevels();
};

// Writes the document; false when the file cannot be written.
bool SaveMembers(MembersDocument& doc, const std::string& path);
// Reads a document under the caller's read check; lists stop at their first
// fault. false when the root is missing.
bool LoadMembers(const std::string& bytes, MembersDocument& doc);

}  // namespace pierharness
