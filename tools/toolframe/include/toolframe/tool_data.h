#pragma once
// The base of the tools' data objects: loading and saving by path open the
// file and hand it to the tool's own reader and writer.

#include <functional>
#include <string>

#include <calcframe/js_data_base.h>
#include <calcframe/text_file.h>
#include <quaytables/quay_tables_base.h>

namespace toolframe {

// A data object's reader or writer on an open file: 1 when it took or wrote
// the record.
using DataFileStep = std::function<int(calcframe::TextFile&)>;

// The path forms of a data object whose file `read` and `write` handle (a
// data class that cannot derive from CToolData uses these). Save: 0 when
// the file cannot be opened or written (stored files are replaced only by a
// whole new file), else 1. Load: 1 when the reader took the file whole, 0
// when it cannot be opened (the object stays as it was), -1 when the reader
// refused it: the object is put back as it was and m_strLoadFault says why.
int SaveDataFile(const std::string& path, const DataFileStep& write);
int LoadDataFile(CJsDataBase& data, const std::string& path, const DataFileStep& read, const DataFileStep& write);

}  // namespace toolframe

class CToolData : public CQuayTablesBase {
public:
    int LoadData(const std::string& path) override { return LoadDataFromPath(path); }
    int SaveData(const std::string& path) override { return SaveDataToPath(path); }

    // toolframe::SaveDataFile and LoadDataFile with this object's writer and
    // reader.
    int SaveDataToPath(const std::string& path);
    int LoadDataFromPath(const std::string& path);

protected:
    virtual int WriteData(calcframe::TextFile& file) = 0;
    virtual int ReadData(calcframe::TextFile& file) = 0;
};
