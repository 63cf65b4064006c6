#!/usr/bin/env bash
# Makes dist/kaldur-editor-<version>-win64.zip from a Windows build: the two programs, the Qt DLLs
# and plugins they load, the MinGW runtime, the demo game and README.txt.
# Usage: package.sh BUILD_DIR QT_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$1
qt=$2
version=$(sed -n 's/^project(kaldur-editor VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=kaldur-editor-$version-win64
stage=$build/package/$name
rm -rf "$build/package"
mkdir -p "$stage/platforms" "$stage/styles" dist
cp "$build/src/ui/kaldur-editor.exe" "$build/src/cli/kaldur-cli.exe" "$stage/"
cp "$qt"/bin/Qt6Core.dll "$qt"/bin/Qt6Gui.dll "$qt"/bin/Qt6Widgets.dll "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++-6.dll \
   /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libgcc_s_seh-1.dll \
   /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$stage/"
# Debug symbols stay in the build; the MinGW runtime ships unstripped.
for binary in "$stage"/*.exe "$stage"/*.dll; do x86_64-w64-mingw32-strip --strip-unneeded "$binary"; done
cp -r "$build/demo" "$stage/demo"
sed "s/@VERSION@/$version/" scripts/windows/README.txt.in | sed 's/$/\r/' > "$stage/README.txt"
rm -f "dist/$name.zip"
(cd "$build/package" && zip -qr -9 "../../dist/$name.zip" "$name")
echo "dist/$name.zip: $(stat -c %s "dist/$name.zip") bytes"
