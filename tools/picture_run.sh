# Sourced by the tools that take pictures of the game: builds the debug game, sets $game to it
# and $work to a scratch folder removed on exit. The caller is at the repository's root.
cmake --preset debug >/dev/null
cmake --build --preset debug >/dev/null
game="$PWD/build/debug/bistro"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
