#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (root, apt reachable).
set -euo pipefail
# qt6-translations-l10n: Qt's own dialogs in Japanese;
# libqt6printsupport6: printing and the PDF writer of the report viewer;
# libfreetype-dev: the viewer's own look-up of a face's glyphs (FreeType, as
# the toolkit uses it); libdeflate-dev: compressing its PDFs' page streams;
# poppler-utils: reading its PDFs back in the tests;
# lld: the faster linker;
# clang and libclang-rt-14-dev (libFuzzer's runtime): the fuzz targets.
pkgs=(cmake g++ make lld pkg-config libgtest-dev libgmock-dev qt6-base-dev libgl-dev fonts-ipafont-gothic
      qt6-translations-l10n libqt6printsupport6 libfreetype-dev libdeflate-dev poppler-utils clang libclang-rt-14-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
