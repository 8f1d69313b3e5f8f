#!/usr/bin/env bash
# zelovit-advisor as a screen reader meets it: on its own virtual screen, with
# its own session bus and accessibility bus, accessibility switched on by the
# desktop's switch (org.a11y.Status.IsEnabled) before the program starts, and
# a settings file that holds another design than the worked example.
# accessibility_test.py then types the worked example through the AT-SPI tree
# and reads the recommended ring and its windings by name.
# Every process is started here and ended here by its process id, pass or fail.
# usage: accessibility_test.sh PROGRAM
set -euo pipefail
[[ $# -eq 1 ]] || { sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 2; }
program=$1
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

# Waits up to 10 s for a file to have content: the servers write their
# display number or bus address there once they are ready.
await_file() {
  local file=$1 what=$2 i
  for ((i = 0; i < 100; i++)); do
    [[ -s $file ]] && return 0
    sleep 0.1
  done
  echo "FAIL: $what did not start"
  exit 1
}

Xvfb -displayfd 3 -screen 0 1280x800x24 -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
await_file "$work/display" Xvfb
export DISPLAY=":$(head -n1 "$work/display")"

# A session bus that starts nothing by itself, so that every process on it is ours.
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
dbus-daemon --config-file="$work/session.conf" --nofork --nopidfile --print-address=3 3>"$work/bus" &
pids+=($!)
await_file "$work/bus" dbus-daemon
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")

# The accessibility bus and its registry; settings in memory, there is no desktop here.
export GSETTINGS_BACKEND=memory
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$work/launcher.log" &
pids+=($!)
for ((i = 0; i < 100; i++)); do
  busctl --user status org.a11y.Bus >/dev/null 2>&1 && break
  sleep 0.1
done
busctl --user set-property org.a11y.Bus /org/a11y/bus org.a11y.Status IsEnabled b true
[[ $(busctl --user get-property org.a11y.Bus /org/a11y/bus org.a11y.Status IsEnabled) == "b true" ]] ||
  { echo "FAIL: could not switch accessibility on"; exit 1; }

# Last run's design: 0,1 T, 300 V, 100 kHz, one load of 5 V 10 A.
mkdir -p "$work/config/zelovit"
cat >"$work/config/zelovit/advisor.conf" <<'EOF'
[General]
format=1
bMax="0,1"
supply=300
frequency=100
load1Voltage=5
load1Current=10
load2Voltage=
load2Current=
load3Voltage=
load3Current=
EOF

XDG_CONFIG_HOME="$work/config" HOME="$work" LC_ALL=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb \
  "$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

/usr/bin/python3 "$here/accessibility_test.py"
# The client ends the program through its Exit command: it must end cleanly.
timeout 10 tail --pid="$program_pid" -f /dev/null || { echo "FAIL: the program did not end"; exit 1; }
status=0
wait "$program_pid" || status=$?
[[ $status -eq 0 ]] || { echo "FAIL: the program ended with exit code $status"; exit 1; }
# And it remembered what was typed through the tree.
grep -q '^bMax="0,2"$' "$work/config/zelovit/advisor.conf" ||
  { echo "FAIL: the typed inputs were not remembered"; cat "$work/config/zelovit/advisor.conf"; exit 1; }
echo "accessibility: passed"
