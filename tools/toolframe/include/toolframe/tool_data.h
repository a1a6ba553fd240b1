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
    // Reads the data file: 0 when it cannot be opened (the object stays as
    // it was), else 1 whatever the reader made of it.
    int LoadDataFromPath(const std::string& path);
    // Reads the data file and reports the reader's verdict: 1 only when the
    // file opened and the reader returned 1, else 0 (what the reader read
    // before it stopped stays in the object).
    int LoadDataCheckedFromPath(const std::string& path);

protected:
    virtual int WriteData(calcframe::TextFile& file) = 0;
    virtual int ReadData(calcframe::TextFile& file) = 0;

private:
    // The reader's result, or -1 when the file cannot be opened.
    int ReadPath(const std::string& path);
};
