#pragma once
// The base of the tools' data objects: loading and saving by path open the
// file and hand it to the tool's own reader and writer.

#include <string>

#include <calcframe/text_file.h>
#include <quaytables/quay_tables_base.h>

class CToolData : public CQuayTablesBase {
public:
    int LoadData(const std::string& path) override { return LoadDataFromPath(path); }
    int SaveData(const std::string& path) override { return SaveDataToPath(path); }

    // Writes the data file: 0 when the file cannot be opened or written
    // (stored files are replaced only by a whole new file), else 1.
    int SaveDataToPath(const std::string& path);
    // Reads the data file: 1 when the reader took it whole, 0 when it cannot
    // be opened (the object stays as it was), -1 when the reader refused it:
    // the object is then put back as it was and m_strLoadFault says why.
    int LoadDataFromPath(const std::string& path);

protected:
    virtual int WriteData(calcframe::TextFile& file) = 0;
    virtual int ReadData(calcframe::TextFile& file) = 0;
};
