// Build tool: typesets a formula source file into a picture.
//   formulapic in.formula out.{wmf,png,svg} [--height MM] [--fonts DIR]
// The source holds one formula in the writer's notation (UTF-8; lines
// starting with "##" are comments, the other lines are joined). Fonts:
// TXT.SHX and HZTXT.SHX from DIR (default: the build's install folder).
#include <cstdio>
#include <string>

#include <winport/format.h>
#include <winport/text_file.h>

#include "calcframe/formula.h"
#include "calcframe/shx.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: formulapic in.formula out.{wmf,png,svg} [--height MM] [--fonts DIR]\n");
        return 2;
    }
    const std::string in = argv[1], out = argv[2];
    std::string fonts = QB_FONT_DIR;
    double height = calcframe::FormulaHeightMm(24);
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--height") height = winport::Atof(argv[i + 1]);
        else if (option == "--fonts") fonts = argv[i + 1];
        else return 2;
    }
    std::string source;
    if (!winport::ReadFileBytes(in, source)) {
        std::fprintf(stderr, "formulapic: cannot read %s\n", in.c_str());
        return 1;
    }
    std::string formula;
    std::size_t start = 0;
    while (start < source.size()) {
        std::size_t end = source.find('\n', start);
        if (end == std::string::npos) end = source.size();
        std::string line = source.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("##", 0) != 0) formula += line;
        start = end + 1;
    }
    G_ShapeFont.SetTxtFont(fonts, "TXT.SHX");
    G_ShapeFont.SetHzFont(fonts, "HZTXT.SHX");
    double w = 0, h = 0;
    std::string bytes;
    const std::string ext = out.size() >= 4 ? out.substr(out.size() - 4) : "";
    if (ext == ".wmf") bytes = calcframe::FormulaWmf(formula, height, w, h);
    else if (ext == ".svg") bytes = calcframe::FormulaSvg(formula, height, w, h);
    else if (ext == ".png") bytes = calcframe::FormulaPng(formula, height, 300, w, h);
    if (bytes.empty() || !winport::WriteFileAtomic(out, bytes)) {
        std::fprintf(stderr, "formulapic: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
