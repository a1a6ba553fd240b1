#pragma once
// The data object of a prestressed member tool (the hollow-core slab and
// the T-beam): a flexural member whose file is the tool's tag line, the
// member's body and the tool's own lines, loaded and saved with the
// verdicts of every tool's data file.

#include <string>
#include <string_view>

#include <calcframe/text_file.h>
#include <tendoncalc/wanqu_data.h>

class CPrestressToolData : public CWanQuData {
public:
    // The descriptor words, figure tab "计算简图" and report tab "计算书",
    // and the full name from the constructor.
    explicit CPrestressToolData(std::string_view fullName);

    // 1 read whole; 0 not there; -1 refused (another tag, with the other
    // tool's file named as such, a cut or garbled body or own line, a number
    // that is not finite): the object is then as it was and m_strLoadFault
    // says why.
    int LoadData(const std::string& path) override;
    // 1, or 0 when the file cannot be written.
    int SaveData(const std::string& path) override;
    using CWanQuData::LoadData;
    using CWanQuData::SaveData;

    // The tag of the tool's file.
    virtual const char* Tag() const = 0;

    // The member's section fields from the tool's own geometry.
    virtual void FormSection() = 0;
    // The label of the first value no calculation can take, or null: the
    // tool's own geometry first, then (the section formed from it) every
    // value the tables show within its cell's limits, then the member's
    // check. The sketch and the calculation take only data it passes.
    const char* FirstInvalidField();

protected:
    // The whole file on an open stream: 1, or 0 with m_strLoadFault set.
    int ReadData(calcframe::TextFile& file);
    int WriteData(calcframe::TextFile& file);
    // The tool's lines after the member's body.
    virtual int ReadOwnLines(calcframe::TextFile& file) = 0;
    virtual void WriteOwnLines(calcframe::TextFile& file) const = 0;
    // The label of the first value of the tool's own input that cannot be
    // calculated, or null.
    virtual const char* FirstInvalidOwnField() const = 0;
    // The next data line of the tool's own lines; false (with the stop
    // noted) at the end of the file.
    bool NextOwnLine(calcframe::TextFile& file, std::string& line);
    // Notes the line just read as one the reader could not take; 0.
    int RefuseLine(const calcframe::TextFile& file);
    // The constructors' walk over the 60 rows: row i at 100·i mm (tendons)
    // and 70·i mm (bars) beyond the row defaults, and the steel centroid
    // distance a_s (nCover) brought inside the rows on the way.
    void WalkBarRows();
};

namespace prestresskit {

// The tool whose data files carry `tag`, by its full name; empty for a tag
// of no prestressed member tool.
std::string_view ToolOfTag(std::string_view tag);

}  // namespace prestresskit
