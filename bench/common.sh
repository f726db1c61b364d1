# Shared by the measuring scripts: their set-up on a private Xvfb, CPU time of a process, stopping
# a program that is not our child, and the median of a column. Source it after setting repo.

# The private display and window manager are the system tests' own.
. "$repo/tests/system/common.sh"
. "$repo/tests/system/desktop.sh"

# setUpRun BUILD_DIR: what the scripts start with. Checks the programs they run (sets build,
# game_dir, minimal, probe), makes the scratch folder work, starts a display of their own with a
# black root (-br) of screen_size pixels (default 800x600), so that a window nobody has painted
# yet reads black, and the window manager WM names, if any (WM=icewm gives a desktop with a
# notification area, where the game docks its tray icon). Sets xpid, the display's server. On exit
# stops the program being measured (running) and the desktop.
setUpRun() {
  build=$(readlink -f "${1:-$repo/build}")
  game_dir=$build/Tumblor
  minimal=$build/bench/minimal_window
  probe=$build/bench/first_frame
  local f
  for f in "$game_dir/tumblor" "$minimal" "$probe"; do
    [ -x "$f" ] || { echo "missing $f: build the targets tumblor minimal_window first_frame" >&2; exit 2; }
  done
  work=$(mktemp -d)
  running=''
  trap stopRun EXIT
  start_display -br -screen 0 "${screen_size:-800x600}x24"
  xpid=${DESKTOP_PIDS[0]}
  [ -z "${WM:-}" ] || start_wm "$WM"
  export QT_QPA_PLATFORM=xcb
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

stopRun() {
  [ -n "$running" ] && kill "$running" 2>/dev/null
  stop_desktop
  rm -rf "$work"
}

# startProgram DIR PROGRAM [ARGUMENT...]: PROGRAM started in DIR by first_frame, which returns
# once its first frame is painted; sets running (its pid) and probed (first_frame's report).
startProgram() {
  local dir=$1
  shift
  probed=$(cd "$dir" && "$probe" 30 "$@" 2>>"$work/programs.log") || {
    echo "$* did not show a frame; its output:" >&2
    tail -n 20 "$work/programs.log" >&2
    exit 1
  }
  running=$(sed -n 's/.*pid=\([0-9]*\).*/\1/p' <<<"$probed")
}

# cpuNs PID: nanoseconds on a CPU of all the process's threads living now, from the scheduler's
# own count (/proc/PID/task/*/schedstat), not the 10 ms clock ticks of /proc/PID/stat. A thread
# that ends between two readings takes its time with it, so measure after start-up has settled.
cpuNs() {
  local total=0 run rest f
  for f in /proc/"$1"/task/*/schedstat; do
    read -r run rest <"$f" 2>/dev/null || continue
    total=$((total + run))
  done
  echo "$total"
}

# threadCount PID
threadCount() {
  awk '/^Threads:/ {print $2}' "/proc/$1/status"
}

# stopProgram PID: it was started by first_frame, so it is not our child: wait until it is gone.
stopProgram() {
  local pid=$1
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 1 100); do
    [ -e "/proc/$pid" ] || return 0
    [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" = Z ] && return 0
    sleep 0.05
  done
  kill -9 "$pid" 2>/dev/null || true
}

# stats FILE COLUMN SCALE: "median min max" of one column, divided by SCALE
stats() {
  awk -v c="$2" '{print $c}' "$1" | sort -g |
    awk -v s="$3" '{v[NR] = $1 / s} END {
      m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%.3f %.3f %.3f\n", m, v[1], v[NR] }'
}
