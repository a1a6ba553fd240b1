/*
 * Gathers into one list the messages of six checks run on every segment of every platform in
 * data.ZT. Five of them fill a shared vector, which take copies out after each call. CheckZMPB
 * gives plain strings instead, so these are wrapped here into the same message type.
 */
#include "scheme_checks.h"

#include <string>

#include <piermodel/pdqw_jiegouduan.h>

namespace pierharness {

std::vector<CPDQWCheckMsg> SchemeChecks(CPDQWFAData& data) {
    std::vector<CPDQWCheckMsg> all;
    const auto take = [&all](const std::vector<CPDQWCheckMsg>& msgs) {
        all.insert(all.end(), msgs.begin(), msgs.end());
    };
    for (auto& platform : data.ZT)
        for (std::size_t k = 0; k < platform->JGD.size(); ++k) {
            CPDQWJieGouDuan& seg = *platform->JGD[k];
            const std::string prefix = platform->GetBH() + "-结构段" + std::to_string(k + 1);
            std::vector<CPDQWCheckMsg> msgs;
            seg.CheckZhuangMao(prefix, msgs);
            take(msgs);
            std::vector<std::string> texts;
            int errors = 0, warnings = 0;
            seg.CheckZMPB(texts, errors, &warnings);
            for (std::size_t i = 0; i < texts.size(); ++i) {
                CPDQWCheckMsg m;
                m.text = texts[i];
                // The tag is read from the text: rfind at position 0 matches only a leading "错误：",
                // giving 0 for an error, and other texts get 1.
                m.tag = texts[i].rfind("错误：", 0) == 0 ? 0 : 1;
                all.push_back(m);
            }
            seg.CheckZhuang(prefix, msgs);
            take(msgs);
            seg.CheckHengLiang(prefix, msgs);
            take(msgs);
            seg.CheckBan(prefix, msgs, data.TopLevel);
            take(msgs);
            msgs.clear();
            seg.CheckKCGJ(prefix, msgs);
            take(msgs);
        }
    return all;
}

}  // namespace pierharness
