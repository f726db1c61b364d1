# Shared by the measuring scripts: a private Xvfb, CPU time of a process, stopping a program that
# is not our child, and the median of a column. Source it; it needs $work (a scratch folder).

# startDisplay FIRST LAST: a display of our own, the first free number in FIRST..LAST, with a
# black root (-br) and no window manager; sets DISPLAY and xpid.
startDisplay() {
  local n
  for n in $(seq "$1" "$2"); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
    Xvfb :$n -screen 0 800x600x24 -br -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xpid=$!
    export DISPLAY=:$n
    break
  done
  [ -n "${xpid:-}" ] || { echo "no free display number" >&2; exit 2; }
  for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.05; done
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 2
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
