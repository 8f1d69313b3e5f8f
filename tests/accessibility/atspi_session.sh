# Sourced by the accessibility tests: a desktop session of their own, as a
# screen reader meets a program. Starts a virtual screen (the first free
# display number), a session bus that starts nothing by itself, and the
# accessibility bus with its registry; then switches accessibility on as a
# desktop does for a screen reader (org.a11y.Status.IsEnabled). Every process
# is kept in `pids` and ended by its id when the test exits, pass or fail;
# `$work` is a private folder, removed then too, with the program's output in
# $work/program.log shown on failure.
work=$(mktemp -d)
pids=()

atspi_cleanup() {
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
trap atspi_cleanup EXIT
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

Xvfb -displayfd 3 -screen 0 1280x800x24 -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
await_line "$work/display" Xvfb
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

cat >"$work/session.conf" <<CONF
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
CONF
dbus-daemon --config-file="$work/session.conf" --nofork --nopidfile --print-address=3 \
  3>"$work/bus" 2>"$work/dbus.log" &
pids+=($!)
await_line "$work/bus" dbus-daemon
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")

# Settings in memory: there is no desktop here to read them from.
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
a11y_bus org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
  variant:boolean:true >/dev/null
a11y_bus org.freedesktop.DBus.Properties.Get string:org.a11y.Status string:IsEnabled |
  grep -q 'boolean true' || { echo "FAIL: could not switch accessibility on"; exit 1; }

# Waits for the program to end by itself (the client chose its Exit command)
# and expects exit code 0.
expect_clean_exit() {
  local pid=$1 status=0
  timeout 10 tail --pid="$pid" -f /dev/null || { echo "FAIL: the program did not end"; exit 1; }
  wait "$pid" || status=$?
  [[ $status -eq 0 ]] || { echo "FAIL: the program ended with exit code $status"; exit 1; }
}
