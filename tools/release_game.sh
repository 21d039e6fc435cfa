# Sourced by the tools that play the release game: sets `bistro` to $BISTRO, or else to the
# release build's game, built first when it is missing.
bistro="${BISTRO:-build/release/bistro}"
if [ ! -x "$bistro" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target bistro >/dev/null
fi
