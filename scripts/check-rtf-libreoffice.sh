#!/bin/sh
# Checks that LibreOffice opens a calculation document: the RTF is
# converted to PDF and the PDF's text must hold the document's key texts.
#   check-rtf-libreoffice.sh <rtfdemo> <work folder>
#       writes the demo document and looks for its texts;
#   check-rtf-libreoffice.sh --rtf <document.rtf> <work folder> <text>...
#       converts a document written before and looks for the given texts;
#   check-rtf-libreoffice.sh --max-pages <n> --rtf ...
#       also fails when the PDF has more than n pages.
# Exit 77 (skipped) when LibreOffice or pdftotext is not installed, naming
# the missing package; under CI (QUAY_CI=1) that is a failure.
set -eu
document=
demo=
max_pages=
if [ "$1" = "--max-pages" ]; then
    max_pages=$2
    shift 2
fi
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
for text in "$@"; do
    if ! grep -qF -- "$text" "$work/demo.txt"; then
        echo "missing in the PDF text: $text"
        status=1
    fi
done
exit $status
