#!/bin/sh
# The five example piers' PDFs as two viewers write them from the same
# report files, compared byte for byte: a change of the viewer meant to keep
# its PDFs keeps every byte.
#
#   bench/viewer_pdfs.sh BEFORE AFTER [WORK]
#
# BEFORE and AFTER are program folders (build/default/program of two builds).
# The report files are written once, by BEFORE's Tismol, Brannet, Velmik and
# Qantor, each example in a copy of that folder under WORK (a temporary
# folder when not given, removed at the end); then each viewer writes the
# example's PDF with the same creation date. Exit 1 when a PDF differs or a
# program fails.
set -u
if [ $# -lt 2 ]; then
    echo "usage: $0 BEFORE AFTER [WORK]" >&2
    exit 2
fi
before=$(realpath "$1") || exit 2
after=$(realpath "$2") || exit 2
if [ $# -ge 3 ]; then
    mkdir -p "$3" && work=$(realpath "$3") || exit 2
else
    work=$(mktemp -d) || exit 2
    trap 'rm -rf "$work"' EXIT
fi
export SOURCE_DATE_EPOCH=1700000000
status=0
for example in rc_pier pc_pier rc_pier_limit_state rc_pier_soft_clay rc_pier_soft_clay_across; do
    dir=$work/$example
    rm -rf "$dir"
    cp -a "$before" "$dir" || exit 1
    # As Harlune leaves the folder before a run: the analysis copy, the
    # project's name and folder, the run's date and the load cases' names.
    cp "$before/examples/$example.vek" "$dir/VEK_WIN.CAL" || exit 1
    printf '%s\r\n%s/\r\n' "$example" "$dir" >"$dir/CAL_DATA"
    printf '26/12/01\r\n09:05:33\r\n' >"$dir/TIMEDATE"
    printf '          0\n常時\n地震時\nクレーン設置時\nクレーン設置＋地震時\n牽引時\n接岸時\n暴風時\n' |
        iconv -f UTF-8 -t CP932 | sed 's/$/\r/' >"$dir/KJ_Name"
    for program in tismol brannet velmik qantor; do
        if ! (cd "$dir" && "./$program" >/dev/null 2>>stderr.txt); then
            echo "$example: $program failed" >&2
            exit 1
        fi
    done
    for side in before after; do
        eval viewer=\$$side/lintove
        if ! (cd "$dir" && "$viewer" --pdf "$work/$example.$side.pdf" 2>>stderr.txt); then
            echo "$example: the $side viewer failed" >&2
            status=1
        fi
    done
    if cmp -s "$work/$example.before.pdf" "$work/$example.after.pdf"; then
        echo "$example: the same $(wc -c <"$work/$example.after.pdf") bytes"
    else
        echo "$example: the PDFs differ"
        status=1
    fi
done
exit $status
