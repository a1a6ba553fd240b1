#!/bin/sh
# Checks that LibreOffice opens a calculation document: the RTF is
# converted to PDF and the PDF's text must hold the document's key texts.
#   check-rtf-libreoffice.sh <rtfdemo> <work folder>
#       writes the demo document and looks for its texts;
#   check-rtf-libreoffice.sh --rtf <document.rtf> <work folder> <text>...
#       converts a document written before and looks for the given texts;
#   check-rtf-libreoffice.sh --max-pages <n> --rtf ...
#       also fails when the PDF has more than n pages;
#   check-rtf-libreoffice.sh --closing-text <text> --rtf ...
#       also fails when the page that ends with <text> holds nothing else
#       (no other text, and no ink beyond that line's).
# Exit 77 (skipped) when LibreOffice or pdftotext is not installed, naming
# the missing package; under CI (QUAY_CI=1) that is a failure.
set -eu
document=
demo=
max_pages=
closing=
while [ "$1" = "--max-pages" ] || [ "$1" = "--closing-text" ]; do
    case $1 in
    --max-pages) max_pages=$2 ;;
    --closing-text) closing=$2 ;;
    esac
    shift 2
done
if [ "$1" = "--rtf" ]; then
    document=$2
    work=$3
    shift 3
else
    demo=$1
    work=$2
fi
office=$(command -v soffice || command -v libreoffice || true)
missing=
if [ -z "$office" ]; then
    missing=libreoffice-writer-nogui
fi
if ! command -v pdftotext >/dev/null 2>&1; then
    missing="${missing:+$missing and }poppler-utils"
fi
if [ -n "$missing" ]; then
    if [ "${QUAY_CI:-}" = 1 ]; then
        echo "$missing not installed, and CI must run this check"
        exit 1
    fi
    echo "$missing not installed"
    exit 77
fi
rm -rf "$work"
mkdir -p "$work/profile"
if [ -n "$document" ]; then
    cp "$document" "$work/demo.rtf"
else
    "$demo" "$work/demo.rtf" "$work/demo.html"
    set -- "码头前沿底流速计算书" "计算时间：" "已知条件" "波高" "远破波" "浮游稳定验算满足" "超筋" "作用标准值表" "填料压力" "{张三}\\%s" "抗剪截面不足" "END====="
fi
# A private profile, so no user settings or running instance interfere.
"$office" -env:UserInstallation="file://$work/profile" --headless --convert-to pdf --outdir "$work" "$work/demo.rtf" >"$work/convert.log" 2>&1
pdftotext -enc UTF-8 "$work/demo.pdf" "$work/demo.txt"
status=0
if [ -n "$max_pages" ]; then
    pages=$(pdfinfo "$work/demo.pdf" | sed -n 's/^Pages: *//p')
    echo "$pages pages"
    if [ -z "$pages" ] || [ "$pages" -gt "$max_pages" ]; then
        echo "the PDF has ${pages:-no} pages, more than $max_pages"
        status=1
    fi
fi
if [ -n "$closing" ]; then
    pages=$(pdfinfo "$work/demo.pdf" | sed -n 's/^Pages: *//p')
    # The last page that holds the closing text.
    page=
    k=${pages:-0}
    while [ "$k" -gt 0 ] && [ -z "$page" ]; do
        pdftotext -enc UTF-8 -f "$k" -l "$k" "$work/demo.pdf" "$work/page.txt"
        if grep -qF -- "$closing" "$work/page.txt"; then page=$k; fi
        k=$((k - 1))
    done
    if [ -z "$page" ]; then
        echo "missing in the PDF text: $closing"
        status=1
    else
        # Other text on the page, or ink on more rows than one text line
        # takes at 20 dpi (a picture drawn as lines or as an image).
        others=$(tr -s ' \t\f' '\n\n\n' <"$work/page.txt" | grep -vF -- "$closing" | grep -c . || true)
        pdftoppm -r 20 -gray -f "$page" -l "$page" -singlefile "$work/demo.pdf" "$work/page"
        inked=$(python3 - "$work/page.pgm" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
fields, pos = [], 0
while len(fields) < 4:  # P5, width, height, maximum, each after blanks
    while data[pos:pos + 1].isspace():
        pos += 1
    end = pos
    while not data[end:end + 1].isspace():
        end += 1
    fields.append(data[pos:end])
    pos = end
width, height = int(fields[1]), int(fields[2])
pixels = data[pos + 1:pos + 1 + width * height]
print(sum(1 for y in range(height) if min(pixels[y * width:(y + 1) * width]) < 160))
PY
)
        if [ "$others" -eq 0 ] && [ "$inked" -le 6 ]; then
            echo "page $page of $pages holds only the closing text: $closing"
            status=1
        fi
    fi
fi
for text in "$@"; do
    if ! grep -qF -- "$text" "$work/demo.txt"; then
        echo "missing in the PDF text: $text"
        status=1
    fi
done
exit $status
