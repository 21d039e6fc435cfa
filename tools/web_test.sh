#!/usr/bin/env bash
# Builds the web version and plays it in Debian's Chromium on a phone's screen
# (tools/browser-test): the home screen (build/web-pictures/web_home.png; with --docs it becomes
# the README's docs/web_home.png), a dish cooked with touches, progress kept over a reload, the
# first frame's time and the download's size.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/web.sh
cd tools/browser-test
npm ci --no-audit --no-fund --silent
node --test
cd ../..
if [ "${1:-}" = --docs ]; then cp build/web-pictures/web_home.png docs/web_home.png; fi
