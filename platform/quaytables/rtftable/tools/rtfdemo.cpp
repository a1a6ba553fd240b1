// Developer tool (not installed): writes the demo document.
//   rtfdemo out.rtf [out.html]
// The HTML's images are written beside it under the names it uses.
#include <cstdio>
#include <string>

#include <winport/paths.h>
#include <winport/text_file.h>

#include <calcframe/doc_html.h>
#include <calcframe/rtf.h>
#include <calcframe/shx.h>

#include "demo_document.h"

// Returns 2 for a missing argument and 1 when an output cannot be written. The document is built
// once, and both the RTF and the optional HTML come from it.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: rtfdemo out.rtf [out.html]\n");
        return 2;
    }
    // The fonts are set before the document is built, since its sketch carries Latin and Chinese
    // text.
    G_ShapeFont.SetTxtFont(QB_FONT_DIR, "TXT.SHX");
    G_ShapeFont.SetHzFont(QB_FONT_DIR, "HZTXT.SHX");
    const std::string rtfPath = argv[1];
    std::string folder = winport::FolderOf(rtfPath);
    CRTF rtf;
    if (rtf.Open(rtfPath) != 1) {
        std::fprintf(stderr, "rtfdemo: cannot write %s\n", rtfPath.c_str());
        return 1;
    }
    // An empty folder becomes ./ because WriteDemoDocument appends file names without adding a
    // slash.
    WriteDemoDocument(rtf, folder.empty() ? "./" : folder);
    if (argc > 2) {
        const std::string htmlPath = argv[2];
        const std::string htmlFolder = winport::FolderOf(htmlPath);
        const auto html = calcframe::doc::ToHtml(rtf.GetDocument(), "rtfdemo_img");
        // After a first failure, ok also keeps the loop from writing further images.
        bool ok = winport::WriteFileAtomic(htmlPath, html.html);
        for (const auto& image : html.images)
            ok = ok && winport::WriteFileAtomic(htmlFolder + image.name,
                                                std::string(image.png.begin(), image.png.end()));
        if (!ok) {
            std::fprintf(stderr, "rtfdemo: cannot write %s\n", htmlPath.c_str());
            return 1;
        }
    }
    // Close is checked too, since an error may surface only when the output is finished.
    if (rtf.Close() != 1) {
        std::fprintf(stderr, "rtfdemo: cannot write %s\n", rtfPath.c_str());
        return 1;
    }
    return 0;
}
