#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the window need, and unpacks the
# vector emoji set into third_party/emoji. Safe to run again.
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
command -v npm >/dev/null || packages+=(npm)  # fetches the emoji set

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -q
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
