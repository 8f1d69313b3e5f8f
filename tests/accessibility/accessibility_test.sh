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
. "$here/atspi_session.sh"

# The client first, in the background (a signal to this script ends it at
# once): it registers for the program's announcements before the program starts.
# -B: the module it imports leaves no bytecode in the source tree.
/usr/bin/python3 -B "$here/accessibility_test.py" "$work" "$@" &
client_pid=$!
pids+=($client_pid)
await_line "$work/listening" "the accessibility client"

# Settings and caches of the programs it starts (the ring advisor) in the work folder.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_CACHE_HOME=$work/home/cache
mkdir -p "$HOME"
# The program as a Russian-speaking user starts it: decimal comma, Qt's X11 platform.
LC_ALL=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)
echo "$program_pid" >"$work/program.pid.new" && mv "$work/program.pid.new" "$work/program.pid"

wait "$client_pid"
# The client ends the program through its Exit command: it must end cleanly.
expect_clean_exit "$program_pid"
