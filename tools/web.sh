#!/usr/bin/env bash
# Builds the game for the browser with Debian's emscripten: the script and WebAssembly module
# and one file package holding the content, the emoji pictures it shows, the game's font and
# the test scripts (build/web-obj), then the served folder build/web/ (tools/web/publish.js):
# those files named by their content, index.html, the manifest and icons, the service worker,
# and each file precompressed beside it. Prints the download's compressed size.
# Serve build/web/ over HTTP to play it (the README says how to try it on a phone).
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs  # emscripten's Node-based steps find their modules there
tools/web/deps.sh

stage=build/web-stage
rm -rf "$stage.new" && mkdir -p "$stage.new/fonts" "$stage.new/scripts"
cp -r content "$stage.new/content" && rm -f "$stage.new/content/README.md"
node tools/web/collect_emoji.js third_party/emoji "$stage.new/emoji" content src app >/dev/null
cp /usr/share/fonts/truetype/quicksand/Quicksand-*.ttf "$stage.new/fonts/"
cp tests/scripts/*.script tools/web/*.script "$stage.new/scripts/"
# The package is linked into the module: relink only when what it holds changed.
if ! diff -r -q "$stage" "$stage.new" >/dev/null 2>&1; then
  rm -rf "$stage" && mv "$stage.new" "$stage" && date +%s%N >build/web-stage.stamp
else
  rm -rf "$stage.new"
fi

emcmake cmake -S app/web -B build/web-obj -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DBISTRO_WEB_STAGE="$PWD/$stage" -DBISTRO_WEB_STAMP="$PWD/build/web-stage.stamp" >/dev/null 2>&1 ||
  { echo "configuring the web build failed: emcmake cmake -S app/web -B build/web-obj" >&2; exit 1; }
cmake --build build/web-obj -j 4

# The app's icons from the home screen's dish of the day.
node tools/web/icons.js third_party/emoji/1f35d.svg build/web-icons
node tools/web/publish.js build/web-obj app/web/page build/web-icons build/web
