#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the four pages of the main window and of an alert box under Xvfb, for the README.
# Usage: docs/screenshots/take_screenshots.sh <build folder>   (needs Xvfb, xdotool and ImageMagick's import)
set -eu
build=$1
out=$(dirname "$0")
scratch=$(mktemp -d)
display=:57
Xvfb "$display" -screen 0 1024x700x24 -nolisten tcp &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$scratch"' EXIT
sleep 1
export DISPLAY="$display" QT_QPA_PLATFORM=xcb LANG=C.UTF-8

# shot <page or alert> <file name> <window index>: the window index picks the main window (1) or the box (2).
shot() {
    "$build/bin/show_main_window" "$1" "$scratch/$1" &
    app=$!
    sleep 2
    window=$(xdotool search --sync --name '^Tickwell$' | sed -n "$3p")
    import -window "$window" "$out/$2.png"
    kill "$app"
    wait "$app" 2>/dev/null || true
}
shot 0 main_window_reminder 1
shot 1 main_window_weekly 1
shot 2 main_window_daily 1
shot 3 main_window_monthly 1
shot alert alert_box 2
