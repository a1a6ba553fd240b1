// Every record that writes a user text on a line of its own reads a text
// starting "##" (or backslashes and "##") back unchanged, and the fields
// after it stay in place.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/line_reader.h>
#include <calcframe/text_file.h>
#include <gravitymodel/borehole.h>
#include <gravitymodel/crane.h>
#include <gravitymodel/gaiban.h>
#include <gravitymodel/geo_terrain.h>
#include <gravitymodel/gongcheng.h>
#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/mt_bzdc.h>
#include <gravitymodel/mt_load.h>
#include <gravitymodel/mt_load_kinds.h>
#include <gravitymodel/mt_material.h>
#include <gravitymodel/record_lines.h>

namespace {

using namespace gravitymodel;

// A record type: its texts set to one value, read back, and its writer.
template <class T>
struct Record {
    // Names the record in the trace of a failed check.
    const char* name;
    // Gives the same value to the texts under test, so that one expected string serves for all
    // that the next member returns.
    std::function<void(T&, const std::string&)> setTexts;
    std::function<std::vector<std::string>(const T&)> texts;
    // Takes the object as non-const, which also lets a record prepare itself before it loads, as
    // the scheme does. The function objects hide that some types call the method Load_Data and
    // others LoadData.
    std::function<int(T&, calcframe::TextFile*)> load;
    std::function<int(const T&, calcframe::TextFile*)> save;
};

// Needs the description as well as the object, because the way to save a type is held there.
std::string Written(const auto& record, const auto& object) {
    auto out = calcframe::TextFile::ToMemory();
    record.save(object, out.get());
    return out->Bytes();
}

// Written with the text, read back from the bytes and a tail line, written
// again: the same bytes (every field in place), the texts unchanged and
// the tail the next line.
template <class T>
void ExpectRoundTrip(const Record<T>& record, const std::string& text) {
    SCOPED_TRACE(testing::Message() << record.name << " with \"" << text << "\"");
    T object;
    record.setTexts(object, text);
    const std::string bytes = Written(record, object);
    // The tail makes the end of the record visible: a loader that reads a line too many swallows
    // it, and one that stops early finds a line of the record in its place.
    auto in = calcframe::TextFile::FromBytes(bytes + "tail\n");
    T back;
    // A fatal failure leaves only this function, so ExpectAll still goes on with the next text.
    ASSERT_EQ(record.load(back, in.get()), 1);
    for (const std::string& read : record.texts(back)) EXPECT_EQ(read, text);
    // This also covers the fields that texts does not return: a number read from the wrong place
    // would be written back differently.
    EXPECT_EQ(Written(record, back), bytes);
    std::string next;
    ASSERT_NE(fgets_skip_comment(next, 290, in.get()), 0);
    EXPECT_EQ(next, "tail\n");
}

// Without the C++ escapes these are ##堆场, ##, \##x and \\##x. TextLine stores ##堆场 as \##堆场, so a
// text that itself starts with a backslash and ## must stay distinct from such a stored form;
// otherwise \##x would come back as ##x.
const char* const kTexts[] = {"##堆场", "##", "\\##x", "\\\\##x"};

template <class T>
void ExpectAll(const Record<T>& record) {
    for (const char* text : kTexts) ExpectRoundTrip(record, text);
}

// These four helpers wrap the member functions for the two spellings in use, with and without the
// underscore. They are templates because the lambda must name the record type to fit the
// std::function members of Record.
template <class T>
auto LoadUnderscore() {
    return [](T& o, calcframe::TextFile* f) { return o.Load_Data(f); };
}
template <class T>
auto SaveUnderscore() {
    // The const reference requires a saving method that leaves the object unchanged, which lets
    // one object be written and still be compared.
    return [](const T& o, calcframe::TextFile* f) { return o.Save_Data(f); };
}
template <class T>
auto LoadPlain() {
    return [](T& o, calcframe::TextFile* f) { return o.LoadData(f); };
}
template <class T>
auto SavePlain() {
    return [](const T& o, calcframe::TextFile* f) { return o.SaveData(f); };
}

TEST(GmTextLineRoundTrip, EveryRecordWithATextLine) {
    ExpectAll(Record<CMTBZDC>{"soil layer",
                              [](CMTBZDC& o, const std::string& t) {
                                  // Name and layer number get the same text, so two escaped lines
                                  // are read within one record.
                                  o.SetName(t);
                                  o.SetLayerNo(t);
                              },
                              [](const CMTBZDC& o) { return std::vector<std::string>{o.Name, o.LayerNo}; },
                              LoadUnderscore<CMTBZDC>(), SaveUnderscore<CMTBZDC>()});
    // SetName limits a name by its bytes, but the longest text here, ##堆场, has only 6 in GBK.
    // Nothing is cut, and a difference can come only from writing or reading the line.
    ExpectAll(Record<CMTMaterial_TL>{"material", [](CMTMaterial_TL& o, const std::string& t) { o.SetName(t); },
                                     [](const CMTMaterial_TL& o) { return std::vector<std::string>{o.Name}; },
                                     LoadUnderscore<CMTMaterial_TL>(), SaveUnderscore<CMTMaterial_TL>()});
    ExpectAll(Record<CMTGeoTerrain>{"terrain", [](CMTGeoTerrain& o, const std::string& t) { o.GeoName = t; },
                                    [](const CMTGeoTerrain& o) { return std::vector<std::string>{o.GeoName}; },
                                    LoadUnderscore<CMTGeoTerrain>(), SaveUnderscore<CMTGeoTerrain>()});
    ExpectAll(Record<CMTBZZK>{"borehole", [](CMTBZZK& o, const std::string& t) { o.HoleName = t; },
                              [](const CMTBZZK& o) { return std::vector<std::string>{o.HoleName}; },
                              LoadUnderscore<CMTBZZK>(), SaveUnderscore<CMTBZZK>()});
    ExpectAll(Record<CGRQWGaiBan>{"member", [](CGRQWGaiBan& o, const std::string& t) { o.Name = t; },
                                  [](const CGRQWGaiBan& o) { return std::vector<std::string>{o.Name}; },
                                  LoadUnderscore<CGRQWGaiBan>(), SaveUnderscore<CGRQWGaiBan>()});
    ExpectAll(Record<CMTLoadJiZhong>{"load", [](CMTLoadJiZhong& o, const std::string& t) { o.SetName(t); },
                                     [](const CMTLoadJiZhong& o) { return std::vector<std::string>{o.Name}; },
                                     LoadUnderscore<CMTLoadJiZhong>(), SaveUnderscore<CMTLoadJiZhong>()});
    ExpectAll(Record<CMTMenJiLoad>{"crane load case",
                                   [](CMTMenJiLoad& o, const std::string& t) {
                                       o.SetName(t);
                                       // Every state name is set, not just the first, and the next
                                       // function returns them all after the name, so a single
                                       // line left unescaped fails the comparison.
                                       for (std::string& s : o.StateNames) s = t;
                                   },
                                   [](const CMTMenJiLoad& o) {
                                       std::vector<std::string> all{o.Name};
                                       all.insert(all.end(), o.StateNames.begin(), o.StateNames.end());
                                       return all;
                                   },
                                   LoadUnderscore<CMTMenJiLoad>(), SaveUnderscore<CMTMenJiLoad>()});
    ExpectAll(Record<CMTBaseInfo>{"project",
                                  [](CMTBaseInfo& o, const std::string& t) { o.WharfName = o.ProjectNumber = t; },
                                  [](const CMTBaseInfo& o) {
                                      return std::vector<std::string>{o.WharfName, o.ProjectNumber};
                                  },
                                  LoadUnderscore<CMTBaseInfo>(), SaveUnderscore<CMTBaseInfo>()});
    ExpectAll(Record<CMTMenJiZhiTui>{"crane outrigger",
                                     [](CMTMenJiZhiTui& o, const std::string& t) {
                                         o.Name = t;
                                         // With two states, the lines of the second follow those
                                         // of the first, so a slip while reading the first also
                                         // displaces the name of the second.
                                         o.StateCount = 2;
                                         o.StateNames[0] = o.StateNames[1] = t;
                                     },
                                     [](const CMTMenJiZhiTui& o) {
                                         // Only the two names set above are returned; other
                                         // entries never received the text and would not match it.
                                         return std::vector<std::string>{o.Name, o.StateNames[0], o.StateNames[1]};
                                     },
                                     LoadPlain<CMTMenJiZhiTui>(), SavePlain<CMTMenJiZhiTui>()});
    // The outriggers keep their defaults and come after the code and model, so they show whether
    // the lines after the two texts are still in step.
    ExpectAll(Record<CMTMenJi>{"crane", [](CMTMenJi& o, const std::string& t) { o.Code = o.Model = t; },
                               [](const CMTMenJi& o) { return std::vector<std::string>{o.Code, o.Model}; },
                               LoadPlain<CMTMenJi>(), SavePlain<CMTMenJi>()});
    // A scheme reads and writes its caisson section after the name.
    ExpectAll(Record<CGRQWFangAn>{"scheme",
                                  [](CGRQWFangAn& o, const std::string& t) {
                                      // The caisson section must be there before the scheme is
                                      // saved, so it is created together with the text.
                                      o.CreateData();
                                      o.Name = t;
                                  },
                                  [](const CGRQWFangAn& o) { return std::vector<std::string>{o.Name}; },
                                  [](CGRQWFangAn& o, calcframe::TextFile* f) {
                                      // The object being loaded is a fresh one that setTexts never
                                      // touched, so its section has to be created here as well.
                                      o.CreateData();
                                      return o.Load_Data(f);
                                  },
                                  SaveUnderscore<CGRQWFangAn>()});
}

// TextLine changes only what could be mistaken at the start of a line: a single #, a backslash
// without ## after it, or ## behind a space is written as it is. Files with ordinary names
// therefore keep their exact bytes.
TEST(GmTextLineRoundTrip, PlainTextsKeepTheirBytes) {
    for (const char* text : {"堆场", "#1", "\\x", " ##", ""}) EXPECT_EQ(TextLine(text), text);
    // One backslash is put in front and the rest stays as it was.
    EXPECT_EQ(TextLine("##堆场"), "\\##堆场");
}

}  // namespace
