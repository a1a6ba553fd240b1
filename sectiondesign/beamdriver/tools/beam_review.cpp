// sectiondesign_beam_review <member file> <folder>: runs one member through
// the beam design driver in the order of the calculation dialog and leaves
// its files in the folder: result, the two sketches, the calculation
// document and the prompt. Messages go to standard error. Exit 0 when the
// calculation ran, 1 when it stopped, 2 on wrong arguments or files.

#include <cstdio>
#include <filesystem>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/rtf.h>
#include <sectiondesign/beam_yyl_calc.h>
#include <sectiondesign/liang_jm_ji_suan.h>
#include <sectiondesign/yyl_data.h>

namespace {

void PrintMessages() {
    for (const calcframe::Message& m : calcframe::Messages()) std::fprintf(stderr, "%d: %s\n", m.code, m.text.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sectiondesign_beam_review <member file> <folder>\n");
        return 2;
    }
    const std::filesystem::path member = argv[1];
    std::string folder = argv[2];
    if (folder.empty() || folder.back() != '/') folder += '/';
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    calcframe::SetWorkPath(folder);
    G_guifan = 2011;

    // The owner of a member attaches its prestress record and calculator.
    CBeamYYLData tendons;
    CBeamYYLCalc calculator;
    CLiangJMData data;
    data.m_pYYLData = &tendons;
    if (data.LoadData(member.string()) != 1) {
        std::fprintf(stderr, "cannot read the member file %s\n", member.c_str());
        return 2;
    }
    data.m_strFileStem = member.stem().string();
    CLiangJMResult result;
    result.AttachData(&data);
    CLiangJMJiSuan driver;
    driver.SetData(&data);
    driver.SetResult(&result);
    driver.SetYYLCalc(&calculator);

    calcframe::ResetMessageState();
    if (driver.CheckData() != 1 || driver.JiSuan() != 1) {
        PrintMessages();
        return 1;
    }
    driver.JiSuan_AfterModify();
    int written = result.SaveData(folder + data.GetResFileName());
    for (int which = 0; which < 2; ++which) {
        CBase_SGT canvas;
        driver.CreateJt(which, &canvas);
        written &= canvas.Write_MemDxf_To_File(folder + data.GetJtFileName(which));
    }
    CRTF document;
    document.Open(folder + data.GetJssFileName(0));
    driver.CreateJss(0, &document);
    written &= document.Close();
    driver.CreatePrompt();
    PrintMessages();
    if (!written) {
        std::fprintf(stderr, "cannot write into %s\n", folder.c_str());
        return 2;
    }
    return 0;
}
