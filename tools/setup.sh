#!/usr/bin/env bash
# Installs every Debian package the build, the tests, the window and the web version need, adds
# the apt source lines that fetching Debian's source packages needs, and unpacks the vector
# emoji set into third_party/emoji. Safe to run again.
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
  lame  # tools/make_sounds.sh encodes the sound clips as MP3
  librsvg2-bin  # tools/web/icons.js draws the web app's icons with rsvg-convert
  # The web version (tools/web.sh) and its browser test: emscripten and Chromium; Box2D and
  # SQLite are built from Debian's source packages (apt-get source needs dpkg-dev; tcl makes
  # SQLite's one-file source).
  emscripten chromium dpkg-dev tcl
)
# npm fetches the emoji set and the browser test's driver; Node.js runs emscripten's steps.
command -v npm >/dev/null || packages+=(nodejs npm)

as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi
export DEBIAN_FRONTEND=noninteractive

# apt-get source needs deb-src lines beside the deb ones.
need_update=false
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      "${as_root[@]}" tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
      "${as_root[@]}" tee /etc/apt/sources.list.d/debian-src.list >/dev/null
  fi
  need_update=true
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ] || $need_update; then
  "${as_root[@]}" apt-get update -q
fi
if [ ${#missing[@]} -gt 0 ]; then
  "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The emoji pictures, one SVG per emoji, drawn sharp at any size (the font's bitmaps are the
# fallback). Unpacked, never committed.
emoji_package="@twemoji/svg"
emoji_version="15.0.0"
emoji_folder="third_party/emoji"
if [ "$(cat "$emoji_folder/VERSION" 2>/dev/null)" != "$emoji_version" ]; then
  download="$(mktemp -d)"
  trap 'rm -rf "$download"' EXIT
  (cd "$download" && npm pack --silent "$emoji_package@$emoji_version" >/dev/null)
  rm -rf "$emoji_folder" && mkdir -p "$emoji_folder"
  tar -xzf "$download"/*.tgz -C "$emoji_folder" --strip-components=1
  echo "$emoji_version" >"$emoji_folder/VERSION"
fi
