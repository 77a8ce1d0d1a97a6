#!/usr/bin/env bash
# Checks that a folder of game/ sees the folders below it and not those above, as a file of it is compiled by the
# build: an include that points up must stop the build and name the header.
# Usage: order.sh BUILD_DIR
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/expect.sh"

# compile FOLDER HEADER: compiles a file that includes HEADER as the build compiles the sources of FOLDER.
compile() {
  printf '#include "%s"\n' "$2" >"$work/probe.cpp"
  local command
  command=$(python3 - "$build_dir/compile_commands.json" "$1" "$work/probe.cpp" <<'PYTHON'
import json, shlex, sys
folder = "/" + sys.argv[2] + "/"
entry = next(e for e in json.load(open(sys.argv[1])) if folder in e["file"] and e["file"].endswith(".cpp"))
words = shlex.split(entry["command"])
at = words.index("-c")
words[at + 1] = sys.argv[3]
words[words.index("-o") + 1] = sys.argv[3] + ".o"
print(shlex.join(w for w in words if not w.startswith("-M")))
PYTHON
  )
  eval "$command" >"$work/output" 2>&1
}

compile game/Scripts/Battle game/Scripts/Models/Progress/ModelLevelOfStage.h || fail "the battle does not see the records"
! compile game/Scripts/Battle game/Scripts/Screens/ScreenCard.h || fail "the battle sees a screen"
grep -q 'game/Scripts/Screens/ScreenCard.h' "$work/output" || fail "the stopped build did not name the header"
! compile game/Scripts/MasterDatas game/Scripts/Models/Progress/ModelLevelOfStage.h || fail "the tables see the records"
compile game/Scripts/Screens game/Scripts/PopUps/Battle/PopUpTips.h || fail "a screen does not see the pop-ups"
echo "the folders of game/ see only those below them"
