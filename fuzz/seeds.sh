#!/usr/bin/env bash
# Makes the seed corpora from the example projects, the installation files
# and the builder's golden model files: build/fuzz/corpus/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/fuzz/corpus
files=installation/files
golden=builder/tests/golden
mkdir -p "$out"/{fuzz_project_file,fuzz_brannet,fuzz_velmik,fuzz_catalogs,fuzz_status_files}
for f in "$files"/NEWFILE.VEK "$files"/examples/*.vek harlune/data/tests/fixtures/*.vek; do
  cp "$f" "$out/fuzz_project_file/"
  cp "$f" "$out/fuzz_brannet/"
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
echo "seed corpora in $out"
