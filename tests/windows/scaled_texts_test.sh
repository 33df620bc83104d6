#!/usr/bin/env bash
# Runs the translation test's check that every text fits its control (everyTextFits, in English,
# German and Russian) on Windows' own platform under Wine, in a fresh prefix and a virtual X
# server, at Windows' display scaling of 125 %, 150 % and 200 % (LogPixels 120, 144, 192): the
# dialogs' and the menus' texts whole with the fonts Wine gives at each. The test's report must
# name the ratio of each scaling.
#
#   scaled_texts_test.sh TRANSLATIONS_TEST WINE WINESERVER DLL_PATH OUTDIR
#
# TRANSLATIONS_TEST: tst_translations.exe; WINE: wine64; WINESERVER: its server; DLL_PATH: the
# folders of the DLLs it loads, as WINEPATH takes them; OUTDIR: the scratch folder.
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=tests/e2e/desktop.sh source-path=SCRIPTDIR/../..
source "$here/../e2e/desktop.sh"
expect_args 5 "TRANSLATIONS_TEST WINE WINESERVER DLL_PATH OUTDIR" "$@"
# CMake hands the list's separators over escaped.
readonly test_program=$1 wine=$2 wineserver=$3 dll_path=${4//\\;/;} out=$5
# shellcheck source=tests/windows/wine.sh
source "$here/wine.sh"

prepare Xvfb
start_x 1920x1200x24
make_prefix
readonly rows=(everyTextFits:en everyTextFits:de everyTextFits:ru)
for dpi in 120 144 192; do
    ratio=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')
    step "LogPixels $dpi: ratio $ratio"
    wine_env "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
        /d "$dpi" /f >/dev/null || fail "LogPixels $dpi not set"
    wine_env "$wineserver" -w
    report=$out/texts-$dpi.txt
    status=0
    env LC_ALL=C.UTF-8 "${wine_settings[@]}" WINEPATH="$dll_path" "$wine" "$test_program" \
        -platform windows "${rows[@]}" -o "$report,txt" >"$out/wine-$dpi.log" 2>&1 || status=$?
    grep -E '^(PASS|FAIL|QINFO|   )' "$report" || true
    ((status == 0)) || fail "at LogPixels $dpi a text does not fit (status $status)"
    shown=$(grep -c "at ratio $ratio:" "$report" || true)
    ((shown == ${#rows[@]})) ||
        fail "at LogPixels $dpi the report names ratio $ratio $shown times, not ${#rows[@]}"
    wine_env "$wineserver" -k 2>/dev/null || true
    wine_env "$wineserver" -w 2>/dev/null || true
done
drop_prefix
echo "PASS"
