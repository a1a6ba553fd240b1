// The segment's JGD element.

#include <cmath>
#include <initializer_list>

#include <markupio/xml_load_save.h>

#include "piermodel/element_list.h"
#include "piermodel/pdqw_jiegouduan.h"
#include "piermodel/read_check.h"

namespace {

// One NaN or infinity among the ten values is enough to reject the property set.
bool PropFinite(const Con_Prop& p) {
    for (float v : {p.fc, p.fcm, p.ft, p.fck, p.fcmk, p.ftk, p.Ec, p.Ecc, p.Vc, p.at})
        if (!std::isfinite(v)) return false;
    return true;
}

bool MaterialFinite(const CPDQWMaterial& m) { return std::isfinite(m.GAMA) && PropFinite(m.prop); }
bool MaterialFinite(const CPDQWMat_Zhuang& m) {
    // The cast selects the base overload. Without it the call would pick this same function and
    // recurse without end.
    return MaterialFinite(static_cast<const CPDQWMaterial&>(m)) && std::isfinite(m.GGAMA) && PropFinite(m.propGX);
}
bool MaterialFinite(const CPDQWMat_Liang& m) {
    return MaterialFinite(static_cast<const CPDQWMaterial&>(m)) && std::isfinite(m.GAMAYZ) &&
           std::isfinite(m.DCH) && PropFinite(m.propYZ);
}

bool SectionFinite(const CPDQWSection& s) {
    for (double v : {s.B, s.H, s.B1, s.Bt, s.Ht1, s.Ht2, s.Bd, s.Hd1, s.Hd2, s.BXJ, s.HXJ})
        if (!std::isfinite(v)) return false;
    return true;
}

// The material readers take numbers as they come; a record with one that
// is not finite is refused here.
template <class M>
void ReadMaterial(CYqXMLLoadAndSave* xml, const char* name, M& material) {
    // The whole record is copied first, so one bad number restores every field and no mixture of
    // old and new values remains. M is the concrete material type, so the copy also keeps the
    // fields of the derived materials.
    M before = material;
    material.LoadData(xml, name);
    if (!MaterialFinite(material)) {
        pier::NoteReadFault(std::string("元素") + name + "不是有限数值");
        material = before;
    }
}

template <class T>
int Count(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}

// The counts the record writes beside its lists, from the lists.
void MirrorListCounts(CPDQWJieGouDuan& s) {
    // SaveData calls this before writing and LoadElement after reading, so in both cases the count
    // members equal the real list lengths.
    s.NDZX = Count(s.DZX);
    s.NZM = Count(s.ZM);
    s.NZ = Count(s.Z);
    s.NHL = Count(s.HL);
    s.NZL = Count(s.ZL);
    s.NB = Count(s.BAN);
    s.NKC = Count(s.KC);
    s.NXCZ = Count(s.XCZ);
    s.NHX = Count(s.HUXIAN);
}

template <class T>
void SaveList(CYqXMLLoadAndSave* xml, const char* name, std::vector<std::unique_ptr<T>>& list) {
    // Members go out in list order under one element name. The order matters because other records
    // refer to them by position, as a pile does to its cap and a cap to its short-axis point.
    for (auto& m : list) m->SaveData(xml, name);
}

}  // namespace

int CPDQWJieGouDuan::SaveData(CYqXMLLoadAndSave* xml) {
    if (!xml) return 0;
    // This must run before the attributes are written, since a reader uses the counts to know how
    // many elements to expect.
    MirrorListCounts(*this);
    xml->NewChild("JGD");
    xml->SetAttribute("ID", "%ld", static_cast<long>(tag));
    xml->SetAttribute("BH", "%s", BH.c_str());
    xml->SetAttribute("NDZX", "%d", NDZX);
    xml->SetAttribute("NZM", "%d", NZM);
    xml->SetAttribute("NZ", "%d", NZ);
    xml->SetAttribute("XHL", "%d", XHL);
    xml->SetAttribute("HLSG", "%d", HLSG);
    xml->SetAttribute("NHL", "%d", NHL);
    xml->SetAttribute("ZLSG", "%d", ZLSG);
    xml->SetAttribute("GDLSG", "%d", GDLSG);
    xml->SetAttribute("NZL", "%d", NZL);
    xml->SetAttribute("BSG", "%d", BSG);
    xml->SetAttribute("NB", "%d", NB);
    // The flag shares its name with the DB child element written further down; one is an
    // attribute, the other a node.
    xml->SetAttribute("DB", "%d", DBFlag);
    xml->SetAttribute("NKC", "%d", NKC);
    xml->SetAttribute("NXCZ", "%d", NXCZ);
    xml->SetAttribute("KCTYPE", "%d", KCTYPE);
    xml->SetAttribute("NHX", "%d", NHX);
    xml->SetAttribute("QBL", "%lf", QBL);
    xml->SetAttribute("HLDBU", "%d", HLDBU);
    xml->SetAttribute("HLDBD", "%d", HLDBD);
    xml->SetAttribute("ZLDBL", "%d", ZLDBL);
    xml->SetAttribute("ZLDBR", "%d", ZLDBR);
    xml->SetAttribute("LBLL", "%g", LBLL);
    xml->SetAttribute("LBLR", "%g", LBLR);
    xml->SetAttribute("HBL", "%g", HBL);
    xml->SetAttribute("SGQGZ", "%d", SGQGZ);
    // The children follow the same sequence in which LoadElement reads them, so a new child has to
    // be added at the same place in both. They belong inside JGD because EndNode comes only after
    // the last one.
    HZX.SaveData(xml, "HZX");
    SaveList(xml, "DZX", DZX);
    ZMMAT.SaveData(xml, "ZMMAT");
    SaveList(xml, "ZM", ZM);
    ZMAT.SaveData(xml, "ZMAT");
    SaveList(xml, "Z", Z);
    HLMAT.SaveData(xml, "HLMAT");
    SaveList(xml, "HL", HL);
    ZLMAT.SaveData(xml, "ZLMAT");
    GDLMAT.SaveData(xml, "GDLMAT");
    SaveList(xml, "ZL", ZL);
    BMAT.SaveData(xml, "BMAT");
    SaveList(xml, "BAN", BAN);
    DBMAT.SaveData(xml, "DBMAT");
    DB.SaveData(xml, "DB");
    KCMAT.SaveData(xml, "KCMAT");
    SaveList(xml, "KC", KC);
    SaveList(xml, "XCZ", XCZ);
    HXPARA.SaveData(xml, "HXPARA");
    SaveList(xml, "HUXIAN", HUXIAN);
    xml->EndNode();
    return 1;
}

int CPDQWJieGouDuan::LoadData(CYqXMLLoadAndSave* xml) {
    if (!xml) return 0;
    // LoadElement alone leaves the derived values as they were, and this call brings them into
    // line with the data read. It also runs when no JGD element was found.
    LoadElement(xml);
    CalDerivedValues();
    return 1;
}

int CPDQWJieGouDuan::LoadElement(CYqXMLLoadAndSave* xml) {
    if (!xml) return 0;
    // Without a JGD element the segment keeps its present contents and the result is still 1; only
    // a null reader gives 0.
    if (!pier::SeekElement(xml, "JGD")) return 1;
    // The identifier and name go through temporaries because tag is an int while the format reads
    // a long, and the name must pass through SetBH. Both start from the current values.
    long id = tag;
    std::string name = BH;
    // The order here must match that of the pointer table below, since entry i restores pointer i.
    // A QBL that is not finite goes back to before[0], while the other three keep what was read.
    const double before[] = {QBL, LBLL, LBLR, HBL};
    // Each conversion pairs by position with one pointer, 27 of each, in the order SaveData writes
    // the attributes. The counts land directly in the members and then drive the list reads below.
    pier::ReadAttributes(xml, "JGD",
                         "%ld,%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%g,%d,%d,%d,%d,%g,%g,%g,%d\n", &id,
                         &name, &NDZX, &NZM, &NZ, &XHL, &HLSG, &NHL, &ZLSG, &GDLSG, &NZL, &BSG, &NB, &DBFlag, &NKC,
                         &NXCZ, &KCTYPE, &NHX, &QBL, &HLDBU, &HLDBD, &ZLDBL, &ZLDBR, &LBLL, &LBLR, &HBL, &SGQGZ);
    tag = static_cast<int>(id);
    SetBH(name);
    double* const read[] = {&QBL, &LBLL, &LBLR, &HBL};
    for (int i = 0; i < 4; ++i)
        if (!std::isfinite(*read[i])) *read[i] = before[i];
    HZX.LoadData(xml, "HZX");
    // The axis count follows the HZX set just read. ZZX is not part of this element, so yzxNum is
    // not assigned here.
    xzxNum = HZX.GetNum();
    pier::ReadElementList("DZX", NDZX, DZX, [&](CPDQWDuanZhouXian& m) { m.LoadData(xml, "DZX"); });
    ReadMaterial(xml, "ZMMAT", ZMMAT);
    pier::ReadElementList("ZM", NZM, ZM, [&](CPDQWZhuangMao& m) { m.LoadData(xml, "ZM"); });
    ReadMaterial(xml, "ZMAT", ZMAT);
    // The caps have to be read before the piles, because this is the highest cap index a pile may
    // name.
    const int lastCap = Count(ZM) - 1;
    pier::ReadElementList("Z", NZ, Z, [&](CPDQWZhuang& m) {
        m.LoadData(xml, "Z");
        // The section reader takes numbers as they come: a pile with a
        // section that is not finite stays as it was made.
        if (!SectionFinite(m.sect) || !SectionFinite(m.sect2)) {
            pier::NoteReadFault("元素Z的SECT不是有限数值");
            // The whole pile is reset, not only its section, and the fresh pile then passes
            // through the clamp below as well.
            m = CPDQWZhuang();
        }
        // With four caps a ZMID of 9 becomes 3. With no caps lastCap is -1, so a ZMID of 0 or more
        // becomes -1; negative values stay as read.
        if (m.ZMID > lastCap) m.ZMID = lastCap;
    });
    ReadMaterial(xml, "HLMAT", HLMAT);
    pier::ReadElementList("HL", NHL, HL, [&](CPDQWLiang& m) { m.LoadData(xml, "HL"); });
    ReadMaterial(xml, "ZLMAT", ZLMAT);
    ReadMaterial(xml, "GDLMAT", GDLMAT);
    pier::ReadElementList("ZL", NZL, ZL, [&](CPDQWLiang& m) { m.LoadData(xml, "ZL"); });
    ReadMaterial(xml, "BMAT", BMAT);
    pier::ReadElementList("BAN", NB, BAN, [&](CPDQWBan& m) {
        m.LoadData(xml, "BAN");
        // A plain back pointer to this segment. DB gets the same one below.
        m.pJGD = this;
    });
    ReadMaterial(xml, "DBMAT", DBMAT);
    DB.LoadData(xml, "DB");
    DB.pJGD = this;
    ReadMaterial(xml, "KCMAT", KCMAT);
    pier::ReadElementList("KC", NKC, KC, [&](CPDQWKCGJ& m) { m.LoadData(xml, "KC"); });
    pier::ReadElementList("XCZ", NXCZ, XCZ, [&](CPDQWXiChuanZhu& m) { m.LoadData(xml, "XCZ"); });
    HXPARA.LoadData(xml, "HXPARA");
    pier::ReadElementList("HUXIAN", NHX, HUXIAN, [&](CPDQWHuXian& m) { m.LoadData(xml, "HUXIAN"); });
    // Up to here the counts are what the attributes said; from here on they describe the lists.
    MirrorListCounts(*this);
    return 1;
}
