#!/usr/bin/env bash
# zelovit-advisor as a screen reader meets it: on its own virtual screen, with
# its own session bus and accessibility bus, accessibility switched on by the
# desktop's switch (org.a11y.Status.IsEnabled) before the program starts, and
# a settings file that holds another design than the worked example.
# accessibility_test.py then opens a design file through the File menu and its
# file dialog, types the worked example through the AT-SPI tree, reads the
# recommended ring and its windings by name, and leaves through Exit, telling
# the question about unsaved changes not to save.
# Every process is started here and ended here by its process id, pass or fail.
# usage: accessibility_test.sh PROGRAM
set -euo pipefail
[[ $# -eq 1 ]] || { sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 2; }
program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../accessibility/atspi_session.sh"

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

# A design to open: 0,15 T, 300 V, 40 kHz, one load of 15 V 3 A.
export ADVISOR_DESIGN="$work/блок.zelovit"
cat >"$ADVISOR_DESIGN" <<'DESIGN'
{"format": "zelovit-design", "version": 1,
 "options": {"b": "0,15", "supply": "300", "freq": "40", "load": ["15:3"]}}
DESIGN

XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" HOME="$work" LC_ALL=ru_RU.UTF-8 \
  QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

/usr/bin/python3 "$here/accessibility_test.py"
# The client ends the program through its Exit command: it must end cleanly.
expect_clean_exit "$program_pid"
# And it remembered what was typed through the tree, as unsaved changes to the design opened.
conf="$work/config/zelovit/advisor.conf"
grep -q '\\"b\\": \\"0,2\\"' "$conf" && grep -q '^modified=true$' "$conf" &&
  grep -qF "designFile=$ADVISOR_DESIGN" "$conf" ||
  { echo "FAIL: the typed inputs were not remembered"; cat "$conf"; exit 1; }
echo "accessibility: passed"
