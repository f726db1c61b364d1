# Shared by the tests that drive the real game through real parts (a sound server, a window
# manager, a file system). Sourced, not run.
#
# A tool the machine lacks makes a test skip (exit 77) on a developer's machine, and fail where
# CI=true: there a skipped test would hide a part that was never checked.
set -euo pipefail

skip_or_fail() {
  if [ "${CI:-}" = "true" ]; then
    echo "FAILED: $*" >&2
    exit 1
  fi
  echo "SKIPPED: $*" >&2
  exit 77
}

need_command() {
  for c in "$@"; do
    command -v "$c" >/dev/null 2>&1 || skip_or_fail "$c is missing (scripts/setup installs it)"
  done
}

# Runs a command against a private sound server that records what it plays (soundrecorder.py).
SOUND_RECORDER="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/soundrecorder.py"

# A fresh copy of the built game folder, so a test never writes into build/Tumblor.
fresh_game_copy() {
  local dir
  dir=$(mktemp -d /tmp/tumblor-system.XXXXXX)
  cp -a "$GAME_DIR/." "$dir/"
  rm -f "$dir/Tumblor.ini"
  echo "$dir"
}
