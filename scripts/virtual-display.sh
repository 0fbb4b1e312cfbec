# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/run and scripts/screenshots: a virtual X display with a tray host, each in a session
# of its own, so a Ctrl+C in the terminal reaches them only through the script that started them.

servers=()
# stop_servers: ends the servers started here, the last started first.
stop_servers() {
  local i
  for ((i = ${#servers[@]} - 1; i >= 0; i--)); do kill "${servers[$i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
}

# start_virtual_display <width>x<height>: Xvfb on a free display number; sets display (":N").
start_virtual_display() {
  local n xvfb
  display=
  for n in $(seq $((100 + $$ % 400)) $((160 + $$ % 400))); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    setsid Xvfb ":$n" -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    servers+=("$xvfb")
    # It is ours once its lock file names it and it answers; it leaves at once when the number was taken.
    for _ in $(seq 100); do
      kill -0 "$xvfb" 2>/dev/null || break
      if [ "$({ tr -d ' ' <"/tmp/.X$n-lock"; } 2>/dev/null)" = "$xvfb" ] &&
        DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
        display=:$n
        return 0
      fi
      sleep 0.1
    done
  done
  echo "No virtual X display could be started (Xvfb)." >&2
  return 1
}

# start_tray_host: trayer at the top right of $DISPLAY; returns once it is up.
start_tray_host() {
  setsid trayer --edge top --align right --widthtype request --height 24 >/dev/null 2>&1 &
  servers+=($!)
  # The tray icon needs the tray host up first; without one the program shows only its desktop widget.
  for _ in $(seq 100); do
    [ -n "$(xdotool search --classname trayer 2>/dev/null)" ] && return 0
    sleep 0.05
  done
}
