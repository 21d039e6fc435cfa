#!/usr/bin/env bash
# Builds the web version and plays it in Debian's Chromium on a phone's screen
# (tools/browser-test): the loading screen, the home screen, a dish cooked with touches and its
# grades felt as buzzes, progress kept over a reload, the first frame's time, the install criteria, offline play, an update, the
# phone turned sideways and tablets, a new pixel density, the console and the download's size.
# Its pictures go to build/web-pictures; with --docs they become the README's (docs/web_*.png).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/web.sh
cd tools/browser-test
npm ci --no-audit --no-fund --silent
node --test
cd ../..
if [ "${1:-}" = --docs ]; then
  for picture in home loading standalone landscape offline; do
    cp "build/web-pictures/web_$picture.png" "docs/web_$picture.png"
  done
fi
