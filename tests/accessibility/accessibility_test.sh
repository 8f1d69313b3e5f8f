#!/usr/bin/env bash
# The real program as a screen reader meets it: on its own virtual screen, with
# its own session bus and accessibility bus, and accessibility switched on by
# the desktop's switch (org.a11y.Status.IsEnabled) before the program starts.
# accessibility_test.py then works the windows through the AT-SPI tree alone,
# plus real key events from xdotool.
# Every process is started here and ended here by its process id, pass or fail.
# usage: accessibility_test.sh PROGRAM [--dump]
set -euo pipefail
[[ $# -ge 1 ]] || { sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 2; }
program=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()

cleanup() {
  local status=$? i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  if ((status != 0)) && [[ -s $work/program.log ]]; then
    echo "--- program output"
    cat "$work/program.log"
  fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# Waits up to 10 s for a file to have content; the servers write their
# display number or address there once they are ready.
await_line() {
  local file=$1 what=$2 i
  for ((i = 0; i < 100; i++)); do
    [[ -s $file ]] && return 0
    sleep 0.1
  done
  echo "FAIL: $what did not start"
  exit 1
}

# The virtual screen, on the first free display number.
Xvfb -displayfd 3 -screen 0 1280x800x24 -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
await_line "$work/display" Xvfb
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A session bus that starts nothing by itself, so that every process on it is
# one of ours.
cat >"$work/session.conf" <<EOF
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
dbus-daemon --config-file="$work/session.conf" --nofork --nopidfile --print-address=3 \
  3>"$work/bus" 2>"$work/dbus.log" &
pids+=($!)
await_line "$work/bus" dbus-daemon
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")

# The accessibility bus launcher; it starts the accessibility bus and, on it,
# the registry. Settings in memory: there is no desktop here to read them from.
export GSETTINGS_BACKEND=memory
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)
a11y_bus() {  # METHOD ARGS…: a call on the launcher's object, on the session bus
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "$@"
}
for ((i = 0; i < 100; i++)); do
  a11y_bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done
# What a desktop does when the user turns accessibility on for a screen reader.
a11y_bus org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
  variant:boolean:true >/dev/null
a11y_bus org.freedesktop.DBus.Properties.Get string:org.a11y.Status string:IsEnabled |
  grep -q 'boolean true' || { echo "FAIL: could not switch accessibility on"; exit 1; }

# The program as a Russian-speaking user starts it: decimal comma, Qt's X11 platform.
LC_ALL=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

# The client in the background, so that a signal to this script ends it at once.
/usr/bin/python3 "$here/accessibility_test.py" "$program_pid" "$@" &
pids+=($!)
wait $!
# The client ends the program through its Exit command: it must end cleanly.
status=0
timeout 10 tail --pid="$program_pid" -f /dev/null || { echo "FAIL: the program did not end"; exit 1; }
wait "$program_pid" || status=$?
[[ $status -eq 0 ]] || { echo "FAIL: the program ended with exit code $status"; exit 1; }
