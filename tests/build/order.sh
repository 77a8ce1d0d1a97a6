#!/usr/bin/env bash
# Checks that a folder of game/ sees the folders below it and not those above, as a file of it is compiled by the
# build: an include that points up must stop the build and name the header.
# Usage: order.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/expect.sh"

# compile FOLDER HEADER: compiles a file of FOLDER that includes HEADER, as the build compiles the folder's sources.
compile() {
  local probe=$work/$1/Probe.cpp
  mkdir -p "$(dirname "$probe")"
  printf '#include "%s"\n' "$2" >"$probe"
  local command
  command=$(python3 - "$build_dir/compile_commands.json" "$1" "$probe" <<'PYTHON'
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
# As the build names the file: from the checkout.
sed "s|$work/||" "$work/output" | (cd "$source_dir" && tools/scripts/name-back-includes) >"$work/named"
grep -q '^game/Scripts/Battle/Probe.cpp: game/Scripts/Battle may not include game/Scripts/Screens/ScreenCard.h, which is in game/Scripts/Screens:' \
  "$work/named" || fail "the stopped build did not name the two folders and the file"
! compile game/Scripts/MasterDatas game/Scripts/Models/Progress/ModelLevelOfStage.h || fail "the tables see the records"
compile game/Scripts/Screens game/Scripts/PopUps/Battle/PopUpTips.h || fail "a screen does not see the pop-ups"
# A relative include is found from the file's own folder, past the doors: none may stand anywhere.
(cd "$source_dir" && grep -rnE '^\s*#\s*include\s*"\.\.?/' platform engine framework analytics game app tools tests bench) \
  >"$work/output" && fail "an include that names its header from the file's own folder passes the order unseen"
echo "the folders of game/ see only those below them"
