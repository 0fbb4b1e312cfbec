#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command against a private PulseAudio server whose only sink is a null sink, then stops the
# server. The server gets its own home, runtime and state folders, so it works as root in CI and never
# meets the desktop's own sound server. The command finds it through PULSE_SERVER and learns the
# sink's name from TICKWELL_TEST_SINK.
set -u

work=$(mktemp -d "${TMPDIR:-/tmp}/tickwell-pulse.XXXXXX")
server_pid=
cleanup() {
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null
        wait "$server_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

mkdir -p "$work/home" "$work/run/pulse" "$work/state"
chmod 700 "$work/run" "$work/run/pulse"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
export PULSE_RUNTIME_PATH="$work/run/pulse" PULSE_STATE_PATH="$work/state"
socket="$work/run/pulse/native"
sink=tickwell_null

# -n: none of the system's start-up script, so no real device and no autodetection.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
    --log-target=file:"$work/pulse.log" \
    -L "module-native-protocol-unix socket=$socket auth-anonymous=1" \
    -L "module-null-sink sink_name=$sink rate=44100 channels=2" \
    -L "module-always-sink" &
server_pid=$!
# Should this script be killed outright (a test timeout), the server still goes with it.
(
    while kill -0 $$ 2>/dev/null; do sleep 1; done
    kill "$server_pid" 2>/dev/null
    rm -rf "$work"
) </dev/null >/dev/null 2>&1 &

export PULSE_SERVER="unix:$socket" TICKWELL_TEST_SINK="$sink"
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    if ! kill -0 "$server_pid" 2>/dev/null; then
        echo "with_pulseaudio: the server did not start:" >&2
        cat "$work/pulse.log" >&2
        exit 1
    fi
    sleep 0.1
done
if ! pactl set-default-sink "$sink"; then
    echo "with_pulseaudio: the server does not answer:" >&2
    cat "$work/pulse.log" >&2
    exit 1
fi

"$@"
status=$?
exit $status
