#!/usr/bin/env bash
# The README's first command as a new user types it: ./scripts/run on a virtual
# screen must bring up the window "Зеловит"; choosing "Выйти" from the keyboard
# (Alt+В) then ends the program with exit code 0.
set -euo pipefail
cd "$(dirname "$0")/../.."
if [[ -z ${ZELOVIT_IN_XVFB:-} ]]; then
  export ZELOVIT_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$0" "$@"
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
export QT_QPA_PLATFORM=xcb
./scripts/run >"$log" 2>&1 &
pid=$!
if ! window=$(timeout 300 xdotool search --sync --onlyvisible --name '^Зеловит$' | head -n1); then
  kill "$pid" 2>/dev/null || true
  cat "$log"
  echo "FAIL: ./scripts/run did not show the window"
  exit 1
fi
echo "window $window shown"
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.3
xdotool key --delay 100 alt+Cyrillic_ve
status=0
timeout 20 tail --pid="$pid" -f /dev/null || { kill "$pid"; cat "$log"; echo "FAIL: still running after Alt+В"; exit 1; }
wait "$pid" || status=$?
cat "$log"
[[ $status -eq 0 ]] || { echo "FAIL: exit code $status"; exit 1; }
echo "1 passed, 0 failed"
