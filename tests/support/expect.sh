# The checks that the shell tests make of a program: its exit status and what it says.
# Source it after setting `work`, a scratch folder, and perhaps `time_limit`, the seconds a command may take (60).

fail() {
  echo "FAILED: $1"
  cat "$work/output"
  exit 1
}

# expect STATUS PATTERN COMMAND...
expect() {
  local status=0
  timeout "${time_limit:-60}" "${@:3}" >"$work/output" 2>&1 || status=$?
  [[ $status == "$1" ]] || fail "${*:3}: status $status, not $1"
  grep -qE -- "$2" "$work/output" || fail "${*:3}: no '$2' in the output"
}
