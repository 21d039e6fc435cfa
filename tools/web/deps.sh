#!/usr/bin/env bash
# Builds what the web version links besides our code, from Debian's source packages, with
# emscripten, into build/web-deps/ (kept between builds): Box2D as a library, SQLite as its
# one-file source, and an include folder holding only these and the header-only JSON and
# formatting libraries, so the host's system headers stay out of the web build.
set -euo pipefail
cd "$(dirname "$0")/../.."
deps="$PWD/build/web-deps"
mkdir -p "$deps/src"
export NODE_PATH=/usr/share/nodejs  # emscripten's Node-based steps find their modules there

source_of() {  # PACKAGE: unpacks Debian's source package once, prints its folder
  local folder
  folder=$(find "$deps/src" -maxdepth 1 -type d -name "$1-*" | head -1)
  if [ -z "$folder" ]; then
    (cd "$deps/src" && apt-get source -q "$1" >/dev/null 2>&1) ||
      { echo "apt-get source $1 failed: tools/setup.sh adds the deb-src lines it needs" >&2; exit 1; }
    folder=$(find "$deps/src" -maxdepth 1 -type d -name "$1-*" | head -1)
  fi
  echo "$folder"
}

if [ ! -f "$deps/box2d/bin/libbox2d.a" ]; then
  box2d=$(source_of box2d)
  emcmake cmake -S "$box2d" -B "$deps/box2d" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF >/dev/null
  cmake --build "$deps/box2d" >/dev/null
fi

if [ ! -f "$deps/sqlite/sqlite3.c" ]; then
  sqlite=$(source_of sqlite3)
  mkdir -p "$deps/sqlite"
  (cd "$deps/sqlite" && "$sqlite/configure" >/dev/null && make sqlite3.c >/dev/null)
fi

include="$deps/include"
rm -rf "$include" && mkdir -p "$include"
ln -s /usr/include/nlohmann "$include/nlohmann"
ln -s /usr/include/fmt "$include/fmt"
ln -s "$(source_of box2d)/include/box2d" "$include/box2d"
ln -s /usr/include/CLI "$include/CLI"
ln -s "$deps/sqlite/sqlite3.h" "$include/sqlite3.h"
for shim in tools/web/shims/*; do ln -s "$PWD/$shim" "$include/$(basename "$shim")"; done
