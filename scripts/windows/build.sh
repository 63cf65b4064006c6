#!/usr/bin/env bash
# Cross-builds kaldur-editor.exe, kaldur-cli.exe and the test programs for 64-bit Windows with
# Debian's MinGW-w64 into build-win/, and makes dist/kaldur-editor-<version>-win64.zip.
#
# Qt 6.4.2 for MinGW-w64 comes from ../shared/toolchains/qt6.4.2-mingw-w64.tar.xz (or the archive
# $KALDUR_QT_MINGW_ARCHIVE names) when it is there, else it is built from Debian's qt6-base source with the recipe kept beside this script
# (about an hour on two cores); either way it is unpacked into $KALDUR_TOOLCHAINS
# (~/.cache/kaldur-toolchains). GoogleTest is built from Debian's googletest sources with the same
# compiler; CLI11 and nlohmann-json are header-only and taken from Debian's packages.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
here=$root/scripts/windows
toolchains=${KALDUR_TOOLCHAINS:-$HOME/.cache/kaldur-toolchains}
qt=$toolchains/qt6.4.2-mingw-w64
deps=$toolchains/mingw-deps
build=${KALDUR_WIN_BUILD_DIR:-build-win}

"$here/install-deps.sh"

if [[ ! -f $qt/lib/cmake/Qt6/qt.toolchain.cmake ]]; then
  mkdir -p "$toolchains"
  archive=${KALDUR_QT_MINGW_ARCHIVE:-$root/../shared/toolchains/qt6.4.2-mingw-w64.tar.xz}
  if [[ -f $archive ]]; then
    tar -C "$toolchains" -xf "$archive"
  else
    "$here/build-qt.sh" "$qt"
  fi
fi
mingw=$qt/lib/cmake/Qt6/mingw-w64.cmake

# Header-only libraries and GoogleTest, staged where the cross build finds them and nothing of
# the host's /usr/include comes along.
if [[ ! -f $deps/lib/cmake/GTest/GTestConfig.cmake ]]; then
  mkdir -p "$deps/include" "$deps/share/cmake"
  cp -r /usr/include/nlohmann /usr/include/CLI "$deps/include/"
  cp -r /usr/share/cmake/nlohmann_json /usr/share/cmake/CLI11 "$deps/share/cmake/"
  cmake -S /usr/src/googletest -B "$deps/build-gtest" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$mingw" -DCMAKE_INSTALL_PREFIX="$deps" -DBUILD_GMOCK=ON \
    -Dgtest_force_shared_crt=ON >/dev/null
  cmake --build "$deps/build-gtest" --parallel "$(nproc)"
  cmake --install "$deps/build-gtest" >/dev/null
fi

# -O2 as the Linux build: GCC 12 at -O3 warns falsely (-Wrestrict, -Wstringop-overflow).
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DCMAKE_FIND_ROOT_PATH="$deps;$qt;/usr/x86_64-w64-mingw32" \
  -Dnlohmann_json_DIR="$deps/share/cmake/nlohmann_json" -DCLI11_DIR="$deps/share/cmake/CLI11" \
  -DGTest_DIR="$deps/lib/cmake/GTest" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$here/wine-run.sh" -DKALDUR_BUILD_BENCH=OFF "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
"$here/package.sh" "$build" "$qt"
