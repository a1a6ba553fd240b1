#pragma once
// Base of every design-code class (beam and column rules): the named-result
// stores and the note protocol. After a calculation the owner calls
// Out_Message with the open document; the object writes its exceeded-limit
// notes (Out_CJCX) and its detailing notes (Out_GZPJ) when it has any.

#include <calcframe/text_file.h>
#include <calcframe/var_store.h>

#include "sectiondesign_export.h"

class SECTIONDESIGN_EXPORT PJ_GouJian {
public:
    PJ_GouJian() = default;
    PJ_GouJian(const PJ_GouJian&) = default;
    PJ_GouJian& operator=(const PJ_GouJian&) = default;
    virtual ~PJ_GouJian() = default;

    // Whether a limit was exceeded, and the notes saying which.
    virtual int if_CJCX() { return 0; }
    virtual void Out_CJCX(calcframe::TextFile* /*f*/) {}
    // Whether reinforcement was set by a detailing (minimum) rule, and the
    // notes saying which.
    virtual int if_GZPJ() { return 0; }
    virtual void Out_GZPJ(calcframe::TextFile* /*f*/) {}

    // Writes the exceeded-limit notes, then the detailing notes, each when
    // its test holds. Subclasses change what is written through the four
    // hooks only.
    virtual void Out_Message(calcframe::TextFile* f) final;

    CVarStore varWan;      // flexure results ("Wan." keys; columns "Zhu.")
    CVarStore varJianNiu;  // shear and torsion results ("JianNiu." keys)
    CVarStore varSpare1;
    CVarStore varSpare2;
};
