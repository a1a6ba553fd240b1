// The segment's data checks and their messages.

#include <gtest/gtest.h>

#include <quaytables/double_rect.h>
#include <piermodel/pdqw_jiegouduan.h>

#include "segment/segment_support.h"

namespace {

TEST(PmSegmentCheck, EmptySegmentMissesEveryInnerCap) {
    CPDQWJieGouDuan seg;
    // The list starts with three entries, yet holds exactly 36 after the call, so CheckZhuangMao()
    // empties it first. The 36 are the crossings of six inner transverse and six inner
    // longitudinal axes.
    std::vector<CPDQWCheckMsg> msgs(3);
    EXPECT_EQ(seg.CheckZhuangMao("JGD1", msgs), 36);
    ASSERT_EQ(msgs.size(), 36u);
    EXPECT_EQ(msgs[0].text, "警告：JGD1横轴(1)和纵轴(A)交点处无桩帽!");
    // Tag 1 marks a warning and tag 0 an error.
    EXPECT_EQ(msgs[0].tag, 1);
    EXPECT_EQ(msgs[35].text, "警告：JGD1横轴(6)和纵轴(F)交点处无桩帽!");
    // The other checks of an empty segment: every inner transverse axis.
    EXPECT_EQ(seg.CheckZhuang("JGD1", msgs), 0);
    EXPECT_EQ(seg.CheckHengLiang("", msgs), 6);
    EXPECT_EQ(msgs[0].text, "错误：横轴(1)上布置的横梁不完整!");
    EXPECT_EQ(msgs[0].tag, 0);
    // Unlike the checks before it, CheckKCGJ() keeps what the list holds. Its six messages follow
    // the six about beams, so its first one is msgs[6].
    EXPECT_EQ(seg.CheckKCGJ("JGD1", msgs), 6);
    EXPECT_EQ(msgs.size(), 12u);  // appended
    EXPECT_EQ(msgs[6].text, "错误：横轴1上没有靠船构件!");
    std::vector<std::string> texts;
    // The counts start at -1 to show that the check really writes the zeros.
    int errors = -1, warnings = -1;
    EXPECT_EQ(seg.CheckZMPB(texts, errors, &warnings), 1);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(warnings, 0);
}

TEST(PmSegmentCheck, FramedSegmentPasses) {
    CPDQWJieGouDuan seg;
    pm_test::FrameSegment(seg);
    std::vector<CPDQWCheckMsg> msgs;
    EXPECT_EQ(seg.CheckZhuangMao("", msgs), 0);
    EXPECT_EQ(seg.CheckZhuang("", msgs), 0);
    EXPECT_EQ(seg.CheckHengLiang("", msgs), 0);
    std::vector<std::string> texts;
    int errors = -1;
    // The pointer for the warning count may be null when the caller does not need it.
    EXPECT_EQ(seg.CheckZMPB(texts, errors, nullptr), 1);
    EXPECT_TRUE(texts.empty());
}

TEST(PmSegmentCheck, CapOffsetWithinHalfItsSize) {
    CPDQWJieGouDuan seg;
    CPDQWZhuangMao cap;
    cap.L = 2.0;
    // Half of L is 1.0, and an offset of exactly that is still accepted. The step to 1.001 is the
    // first one refused.
    cap.XOFF = 1.0;
    seg.AddZhuangMao(1, 1, &cap);
    std::vector<std::string> texts;
    EXPECT_EQ(seg.CheckZMPos(texts), 1);
    seg.ZM[0]->XOFF = 1.001;
    EXPECT_EQ(seg.CheckZMPos(texts), 0);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "错误：桩帽(1-A)不能偏移出轴线");
    // CheckZMPB stops there and leaves the counts alone.
    texts.clear();
    // These are values the check would not produce here, so finding them unchanged proves that it
    // returned before counting.
    int errors = 7, warnings = 8;
    EXPECT_EQ(seg.CheckZMPB(texts, errors, &warnings), 0);
    EXPECT_EQ(errors, 7);
    EXPECT_EQ(warnings, 8);
    EXPECT_EQ(texts.size(), 1u);
    // The offset is still 1.001, but a cap with BV set is passed over.
    seg.ZM[0]->BV = 1;  // never named
    texts.clear();
    EXPECT_EQ(seg.CheckZMPos(texts), 1);
}

TEST(PmSegmentCheck, OverlappingCaps) {
    CPDQWJieGouDuan seg;
    CPDQWZhuangMao wide;
    // Neighbours overlap twice, A with B and B with C, yet the axis is reported once.
    wide.B = 6.0;  // 5.2 m between axes A, B, C
    for (int j : {1, 2, 3}) seg.AddZhuangMao(j, 2, &wide);
    std::vector<std::string> texts;
    EXPECT_EQ(seg.CheckZMOverlap(texts), 0);
    EXPECT_EQ(texts, (std::vector<std::string>{"错误：横轴线2上的桩帽出现重叠"}));

    CPDQWJieGouDuan along;
    CPDQWZhuangMao longCap;
    // Half the length is 7.5 m, more than the 7 m bay. Each cap therefore also draws a warning
    // about its size, besides the shared error for the overlap.
    longCap.L = 15.0;  // 7 m between transverse axes: reaches the neighbours
    along.AddZhuangMao(2, 2, &longCap);
    along.AddZhuangMao(2, 3, &longCap);
    texts.clear();
    EXPECT_EQ(along.CheckZMOverlap(texts), 0);
    EXPECT_EQ(texts, (std::vector<std::string>{"错误：纵轴线B上的桩帽出现重叠"}));
    texts.clear();
    EXPECT_EQ(along.CheckZMSize(texts), 0);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "警告：桩帽(2-B)尺寸过大已跨越多根轴线");
    int errors = 0, warnings = 0;
    texts.clear();
    // Overlaps count as errors and oversize as warnings. The result is 0 because of the single
    // error.
    EXPECT_EQ(along.CheckZMPB(texts, errors, &warnings), 0);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(warnings, 2);
    // With BV set on both caps nothing is left to compare, and the same layout passes.
    for (auto& c : along.ZM) c->BV = 1;
    texts.clear();
    EXPECT_EQ(along.CheckZMPB(texts, errors, &warnings), 1);

    // Short-axis caps: among themselves and against the long axes.
    CPDQWJieGouDuan points;
    // The short axes lie 1.0 and 1.5 m beyond axis B, which is at 7.0 m. With caps 2.5 m wide they
    // cover 6.75 to 9.25 and 7.25 to 9.75, and the cap on B covers 5.75 to 8.25. All three
    // overlap: one message for the short-axis pair and one for each of them against B.
    points.AddDuanZhouXian(1, 2, 2, 1.0);
    points.AddDuanZhouXian(1, 2, 2, 1.5);
    CPDQWZhuangMao cap;
    points.AddZhuangMao(0, &cap);
    points.AddZhuangMao(1, &cap);
    points.AddZhuangMao(2, 2, &cap);
    texts.clear();
    EXPECT_EQ(points.CheckZMOverlap(texts), 0);
    EXPECT_EQ(texts, (std::vector<std::string>{"错误：短轴线上的桩帽其他短轴线上的桩帽出现重叠",
                                               "错误：横轴(2)上短轴线桩帽与长轴线上的桩帽出现重叠",
                                               "错误：横轴(2)上短轴线桩帽与长轴线上的桩帽出现重叠"}));
}

TEST(PmSegmentCheck, PilesUnderTheCaps) {
    CPDQWJieGouDuan seg;
    CPDQWZhuangMao cap;
    seg.AddZhuangMao(1, 1, &cap);
    seg.AddZhuangMao(2, 1, &cap);
    CPDQWZhuang inside, outside;
    outside.XOFF = 1.2;  // L / 2 = 1.0
    seg.AddZhuang(0, &inside);
    seg.AddZhuang(0, &outside);
    // One pile within the cap is enough, so the pile outside goes unreported while the other one
    // stands. The only message is for the second cap, which has no pile.
    std::vector<CPDQWCheckMsg> msgs;
    EXPECT_EQ(seg.CheckZhuang("段1", msgs), 1);
    EXPECT_EQ(msgs[0].text, "错误：段1桩帽(1-B)下无桩!");
    // Now only the outside pile is left under the first cap, which adds its message to that of the
    // empty second cap.
    seg.DeleteZhuang(0);
    EXPECT_EQ(seg.CheckZhuang("段1", msgs), 2);
    EXPECT_EQ(msgs[0].text, "错误：段1桩帽(1-A)下桩超出范围");
}

TEST(PmSegmentCheck, BerthingMembersOnEveryInnerAxis) {
    CPDQWJieGouDuan seg;
    CPDQWKCGJ member;
    for (int c = 1; c <= 5; ++c) seg.AddKCGJ(c, &member, 0, 1);
    // The entry already in the list shows again that this check appends: the size is 2 after one
    // message, and stays 2 once KCTYPE switches the check off.
    std::vector<CPDQWCheckMsg> msgs(1);
    EXPECT_EQ(seg.CheckKCGJ("x", msgs), 1);
    EXPECT_EQ(msgs.back().text, "错误：横轴6上没有靠船构件!");
    seg.KCTYPE = 1;
    EXPECT_EQ(seg.CheckKCGJ("x", msgs), 0);
    EXPECT_EQ(msgs.size(), 2u);
}

TEST(PmSegmentCheck, SlabsFramedAtTheRightElevation) {
    CPDQWJieGouDuan seg;
    pm_test::FrameSegment(seg);
    CPDQWBan slab;
    seg.AddBan(2, 3, 2, 3, &slab)->WZ = 13;
    seg.CalDerivedValues();
    // Beam tops: cap top 3.1 + 1.2 m beam (no pads) = 4.3; the slab's 0.8 m puts the deck at 5.1.
    for (auto* list : {&seg.HL, &seg.ZL})
        for (auto& b : *list) b->sect.H = 1200;
    std::vector<CPDQWCheckMsg> msgs;
    EXPECT_EQ(seg.CheckBan("", msgs, 5.1), 0);
    // An expected deck level 0.1 m too high is reported once for each of the four beams around the
    // slab.
    EXPECT_EQ(seg.CheckBan("JGD1", msgs, 5.2), 4);
    EXPECT_EQ(msgs[0].text, "错误：JGD1纵轴B(2,3)标高有误!");
    EXPECT_EQ(msgs[1].text, "错误：JGD1纵轴C(2,3)标高有误!");
    EXPECT_EQ(msgs[2].text, "错误：JGD1横轴2(B,C)标高有误!");
    EXPECT_EQ(msgs[3].text, "错误：JGD1横轴3(B,C)标高有误!");
    // With XHL set only two of the four sides are reported.
    seg.XHL = 1;
    EXPECT_EQ(seg.CheckBan("JGD1", msgs, 5.2), 2);
    seg.XHL = 0;
    // A transverse beam missing at one side.
    for (int i = static_cast<int>(seg.HL.size()) - 1; i >= 0; --i)
        if (seg.HL[i]->ZXID == 3 && seg.HL[i]->IDS == 2) seg.DeleteLiang(i, 1);
    ASSERT_EQ(seg.CheckBan("JGD1", msgs, 5.1), 1);
    EXPECT_EQ(msgs[0].text, "警告：JGD1横梁区间板(2,B,3,C)两侧横梁不完整!");
    EXPECT_EQ(msgs[0].tag, 1);
}

TEST(PmSegmentCheck, ChecksOnlyRead) {
    CPDQWJieGouDuan seg;
    pm_test::FrameSegment(seg);
    CPDQWBan slab;
    // The slab, the short axis and its cap give the checks more kinds of member to walk over than
    // the frame alone.
    seg.AddBan(2, 3, 2, 3, &slab);
    seg.AddDuanZhouXian(1, 2, 4, 1.0);
    CPDQWZhuangMao cap;
    seg.AddZhuangMao(0, &cap);
    const std::string before = pm_test::SegmentXml(seg);
    std::vector<CPDQWCheckMsg> msgs;
    std::vector<std::string> texts;
    int errors = 0;
    seg.CheckZhuangMao("", msgs);
    seg.CheckZMPB(texts, errors, nullptr);
    seg.CheckZhuang("", msgs);
    seg.CheckHengLiang("", msgs);
    seg.CheckBan("", msgs, 5.0);
    seg.CheckKCGJ("", msgs);
    // Compares the whole segment in its XML form, so a change to a field that is written there
    // would show.
    EXPECT_EQ(pm_test::SegmentXml(seg), before);
}

TEST(PmSegmentCheck, RectanglesBySelection) {
    CPDQWJieGouDuan seg;
    seg.AddDuanZhouXian(1, 2, 2, 1.0);
    CPDQWZhuangMao cap;
    cap.XOFF = 0.1;
    seg.AddZhuangMao(0, &cap);
    seg.AddZhuangMao(1, 2, &cap);
    seg.AddZhuangMao(2, 3, &cap);
    std::vector<CPDQWZhuangMao*> caps;
    std::vector<quaytables::CDoubleRect> rects;
    std::vector<std::string> names;
    // FormRect() fills the three lists afresh, which is why the count can fall from 3 to 0 at the
    // end. Selection 0 takes caps on short axes, 3 those on long axes, 4 both, and an unknown
    // selection none.
    const auto count = [&](int selection, int key) {
        seg.FormRect(caps, rects, names, selection, key);
        return caps.size();
    };
    EXPECT_EQ(count(0, 0), 1u);
    EXPECT_EQ(names[0], "横轴(2)上短轴线桩帽");
    // Transverse axis 2 lies at 9.0 m. Half the cap length is 1.0 and the offset 0.1, so the edge
    // is at 8.1.
    EXPECT_DOUBLE_EQ(rects[0].x1, 9.0 - 1.0 + 0.1);
    EXPECT_DOUBLE_EQ(rects[0].y1, 7.0 + 1.0 - 1.25);
    EXPECT_EQ(count(1, 2), 1u);
    EXPECT_EQ(count(2, 2), 1u);
    // AddZhuangMao() takes the longitudinal axis first, while the name puts the transverse axis
    // first. The cap added with 2, 3 is therefore called 3-B, and selection 2 finds it by its
    // longitudinal axis.
    EXPECT_EQ(names[0], "桩帽(3-B)");
    EXPECT_EQ(count(3, 0), 2u);
    EXPECT_EQ(count(4, 0), 3u);
    EXPECT_EQ(count(5, 0), 0u);
}

}  // namespace
