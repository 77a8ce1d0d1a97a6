#!/usr/bin/env bash
# Checks that a plain build of a release warns and goes on, so that a compiler newer than ours still builds the game,
# and that the setting which the presets turn on stops it instead.
# Usage: warnings.sh SOURCE_DIR CXX_COMPILER
set -euo pipefail
source_dir=$1
compiler=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/expect.sh"
printf 'int Unused() {\n  int never;\n  return 0;\n}\n' >"$work/warns.cpp"

# compile SETTING...: configures a tree as a player would, with the settings, and compiles warns.cpp with the warning
# options that the tree gives the game's own sources. What is said goes to $work/output.
compile() {
  rm -rf "$work/tree"
  cmake -S "$source_dir" -B "$work/tree" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$compiler" "$@" \
    >"$work/output" 2>&1 || fail "cmake $*"
  local options
  options=$(python3 - "$work/tree/compile_commands.json" <<'PYTHON'
import json, shlex, sys
commands = {entry["file"]: entry["command"] for entry in json.load(open(sys.argv[1]))}
command = next(command for file, command in commands.items() if file.endswith("/platform/Clock.cpp"))
print(" ".join(option for option in shlex.split(command) if option.startswith("-W")))
PYTHON
  )
  # Unquoted, to give each option as a word of its own.
  "$compiler" $options -c "$work/warns.cpp" -o "$work/warns.o" >"$work/output" 2>&1
}

compile || fail "a plain build stopped at a warning"
grep -q 'warning: unused variable' "$work/output" || fail "a plain build did not warn"
! compile -DVESK_WARNINGS_AS_ERRORS=ON || fail "VESK_WARNINGS_AS_ERRORS went on past a warning"
grep -q 'error: unused variable' "$work/output" || fail "VESK_WARNINGS_AS_ERRORS did not name the warning"
