#!/usr/bin/env bash
# Makes the seed corpora from the example projects, the installation files
# and the builder's golden model files: build/fuzz/corpus/<target>/. The
# seeds of the report, the viewer, the result window and the seismic tools
# come from runs of the examples: fuzz_report lays out the chain of each
# example (build/fuzz/corpus/runs/), and the seismic tools of the default
# build (PROGRAMS, absolute or relative to the source tree, default
# build/default/program) make their files; fuzz_report is the one in `bin`
# (default build/fuzz/fuzz; fuzz/check.sh sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/fuzz/corpus
files=installation/files
golden=builder/tests/golden
programs=${PROGRAMS:-build/default/program}
# Relative to the source tree, or absolute: the tools run in a folder of their own.
case $programs in /*) ;; *) programs=$PWD/$programs ;; esac
mkdir -p "$out"/{fuzz_project_file,fuzz_brannet,fuzz_velmik,fuzz_catalogs,fuzz_status_files}
mkdir -p "$out"/{fuzz_report,fuzz_checklist,fuzz_viewer,fuzz_kekka,fuzz_seismic}
for f in "$files"/NEWFILE.VEK "$files"/examples/*.vek project/tests/fixtures/*.vek; do
  cp "$f" "$out/fuzz_project_file/"
  cp "$f" "$out/fuzz_brannet/"
  cp "$f" "$out/fuzz_checklist/"
done
for d in "$golden"/*/; do
  cp "$d/WIN_VEK2.CAL" "$out/fuzz_velmik/$(basename "$d").cal"
done
# The selector byte first, then the file (see the targets).
prefixed() { { printf "$2"; cat "$3"; } > "$out/$1/$4"; }
prefixed fuzz_catalogs '\x00' "$files/Kt_s_jpn.kui" kui
prefixed fuzz_catalogs '\x01' "$files/HoroData.hro" hro
prefixed fuzz_catalogs '\x02' "$files/HoroData.hro2" hro2
prefixed fuzz_catalogs '\x03' "$files/PC_HORO" pc_horo
printf '\x00 0\r\n' > "$out/fuzz_status_files/cal_flg"
prefixed fuzz_status_files '\x01' "$golden/rc_dir0/CHK_DATA" chk_data
prefixed fuzz_status_files '\x02' "$files/ZPr_Hoko" zpr_hoko
prefixed fuzz_status_files '\x03' "$files/PileNum_Flg" pilenum_flg
printf '\x01          0          0\r\n          1        203\r\n          1       1204\r\n          0\r\n' \
  > "$out/fuzz_status_files/chk_data_fail"
prefixed fuzz_status_files '\x04' "$files/CAL_RC_HH" cal_rc_hh
# The switch files in the forms their one rule reads: CR line ends, quoted
# items, items on one line, a note before a comma.
printf '\x02"0","0","1","1"\r\n' > "$out/fuzz_status_files/zpr_hoko_quoted"
printf '\x020\r0\r1\r1\r' > "$out/fuzz_status_files/zpr_hoko_cr"
printf '\x03note,1' > "$out/fuzz_status_files/pilenum_flg_one_line"
printf '\x03"a note, with a comma"\r1\r' > "$out/fuzz_status_files/pilenum_flg_quoted"
printf '\x04$ switches\r1 0\r' > "$out/fuzz_status_files/cal_rc_hh_cr"
printf '\x05$ forms\r\n1\r\n' > "$out/fuzz_status_files/kek_flg"
# KJ_Name as Harlune writes it (a name a line, an empty name an empty line),
# with CR line ends, and on one line (refused).
printf '\x06          1\r\na\r\n\r\n b \r\nc, d\r\n"e" f\r\n$g\r\nh"\r\n' > "$out/fuzz_status_files/kj_name"
printf '\x06          0\ra\r\rb\rc\rd\re\rf\r' > "$out/fuzz_status_files/kj_name_cr"
printf '\x061,a,,b,c,d,e,f' > "$out/fuzz_status_files/kj_name_one_line"
# Files short of their switches or names: read with the rest 0, and a warning.
printf '\x03note\r\n' > "$out/fuzz_status_files/pilenum_flg_note_alone"
printf '\x04$ switches\r\n1\r\n' > "$out/fuzz_status_files/cal_rc_hh_short"
printf '\x05$ forms\r\n' > "$out/fuzz_status_files/kek_flg_comments_alone"
printf '\x06          1\r\na\r\nb\r\n' > "$out/fuzz_status_files/kj_name_short"
printf '\x03$ catalogue\r1\r' > "$out/fuzz_catalogs/pc_horo_cr"

# Qantor: one seed per example and analysis file, and the examples' runs
# with their reports.
empty=$(mktemp -d)
VEK_FUZZ_SEEDS="$out" "${bin:-build/fuzz/fuzz}"/fuzz_report -runs=0 "$empty" > /dev/null 2>&1
rmdir "$empty"
for run in "$out"/runs/*/; do
  name=$(basename "$run")
  cp "$(find "$run" -maxdepth 1 -iname kekka.dat)" "$out/fuzz_kekka/$name"
  # Each chapter script with the forms and figures it places, NUL between.
  python3 - "$run" "$out/fuzz_viewer" "$name" <<'PY'
import pathlib, sys
run, out, name = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3]
files = {p.name.upper(): p for p in run.iterdir()}
for script in sorted(p for p in run.iterdir() if p.suffix.upper() == ".PDT"):
    parts, placed = [script.read_bytes()], []
    for line in script.read_bytes().split(b"\n"):
        if line[:2] in (b"$0", b"$1", b"$H"):
            placed += [w.decode() for w in line[2:].split()]
    for w in dict.fromkeys(placed):
        if w.upper() in files and sum(map(len, parts)) < 12000:
            parts.append(files[w.upper()].read_bytes())
    (out / f"{name}_{script.stem}").write_bytes(b"\0".join(parts))
PY
done

# The seismic tools: a record, and the files the tools make from it and
# from an example.
work=$(mktemp -d)
cp "$files"/* "$work/" 2>/dev/null || true
cp "$files/examples/rc_pier.vek" "$work/VEK_WIN.CAL"
python3 - "$work/wave.dat" <<'PY'
import math, sys
with open(sys.argv[1], "w", newline="") as f:
    f.write("%11.5f%11.5f%11.5f\r\n" % (0.01, 0.05, 1.0))
    for k in range(400):
        f.write("%.4f\r\n" % (100 * math.sin(k * 0.3) * math.exp(-k / 150)))
PY
(cd "$work" && "$programs/sepmira" && "$programs/gravune" && "$programs/tolvark") > /dev/null
prefixed fuzz_seismic '\x00' "$work/wave.dat" wave
prefixed fuzz_seismic '\x01' "$work/spc.dat" spc
prefixed fuzz_seismic '\x02' "$work/gravune.tmp" gravune_tmp
prefixed fuzz_seismic '\x03' "$work/DrtKH.dat" drtkh
prefixed fuzz_seismic '\x04' "$files/examples/rc_pier.vek" rc_pier
prefixed fuzz_seismic '\x04' "$files/examples/pc_pier.vek" pc_pier
rm -rf "$work"
echo "seed corpora in $out"
