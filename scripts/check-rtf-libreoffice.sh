#!/bin/sh
# Writes the demo document and checks that LibreOffice opens it: the RTF is
# converted to PDF and the PDF's text must hold the document's key texts.
#   check-rtf-libreoffice.sh <rtfdemo> <work folder>
# Exit 77 (skipped) when LibreOffice or pdftotext is not installed; under CI
# (QUAY_CI=1) that is a failure.
set -eu
demo=$1
work=$2
office=$(command -v soffice || command -v libreoffice || true)
if [ -z "$office" ] || ! command -v pdftotext >/dev/null 2>&1; then
    if [ "${QUAY_CI:-}" = 1 ]; then
        echo "LibreOffice or pdftotext not installed, and CI must run this check"
        exit 1
    fi
    echo "LibreOffice or pdftotext not installed: skipped"
    exit 77
fi
rm -rf "$work"
mkdir -p "$work/profile"
"$demo" "$work/demo.rtf" "$work/demo.html"
# A private profile, so no user settings or running instance interfere.
"$office" -env:UserInstallation="file://$work/profile" --headless --convert-to pdf --outdir "$work" "$work/demo.rtf" >"$work/convert.log" 2>&1
pdftotext -enc UTF-8 "$work/demo.pdf" "$work/demo.txt"
status=0
for text in "码头前沿底流速计算书" "计算时间：" "已知条件" "波高" "远破波" "浮游稳定验算满足" "超筋" "作用标准值表" "填料压力" "{张三}\\%s" "抗剪截面不足" "END====="; do
    if ! grep -qF -- "$text" "$work/demo.txt"; then
        echo "missing in the PDF text: $text"
        status=1
    fi
done
exit $status
