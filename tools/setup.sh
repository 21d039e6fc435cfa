#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the window need. Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config git clang libclang-rt-14-dev clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev libsqlite3-dev sqlite3 nlohmann-json3-dev libfmt-dev libcli11-dev
  fonts-noto-color-emoji fonts-quicksand
  xvfb xauth libpng-dev
  python3  # tools/bench.sh reads the benchmark results with it
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# ---- The web version (tools/web.sh) and its browser test ------------------------------------
# Debian's emscripten and Chromium; Box2D and SQLite are built from Debian's source packages
# (apt-get source: dpkg-dev, the deb-src lines; tcl makes SQLite's one-file source); Node.js and
# npm run the emscripten steps and the test's driver; the emoji set the desktop draws.
web_packages=(emscripten chromium dpkg-dev tcl python3 fonts-quicksand)
command -v npm >/dev/null || web_packages+=(nodejs npm)  # a machine may bring its own Node.js
web_missing=()
for p in "${web_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || web_missing+=("$p")
done
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      "${as_root[@]}" tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
      "${as_root[@]}" tee /etc/apt/sources.list.d/debian-src.list >/dev/null
  fi
  web_missing+=(update-only)
fi
if [ ${#web_missing[@]} -gt 0 ]; then
  "${as_root[@]}" apt-get update -q
  web_install=("${web_missing[@]/update-only/}")
  "${as_root[@]}" apt-get install -y -q --no-install-recommends ${web_install[@]}
fi
if [ ! -f third_party/emoji/VERSION ]; then  # the same set and place as the desktop's emoji
  download="$(mktemp -d)"
  (cd "$download" && npm pack --silent "@twemoji/svg@15.0.0" >/dev/null)
  mkdir -p third_party/emoji
  tar -xzf "$download"/*.tgz -C third_party/emoji --strip-components=1
  echo 15.0.0 >third_party/emoji/VERSION
  rm -rf "$download"
fi
# ---- end of the web version's block ---------------------------------------------------------
