#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the four pages of the main window under Xvfb, for the README.
# Usage: docs/screenshots/take_screenshots.sh <build folder>   (needs Xvfb, xdotool and ImageMagick's import)
set -eu
build=$1
out=$(dirname "$0")
scratch=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$scratch"' EXIT
display=:57
Xvfb "$display" -screen 0 1024x700x24 -nolisten tcp &
xvfb=$!
sleep 1
names="reminder weekly daily monthly"
page=0
for name in $names; do
    DISPLAY=$display QT_QPA_PLATFORM=xcb "$build/bin/show_main_window" "$page" "$scratch/$page" &
    app=$!
    window=$(DISPLAY=$display xdotool search --sync --name '^Tickwell$' | head -n 1)
    sleep 1
    DISPLAY=$display import -window "$window" "$out/main_window_$name.png"
    kill "$app"
    wait "$app" 2>/dev/null || true
    page=$((page + 1))
done
