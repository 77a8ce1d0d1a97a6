#!/usr/bin/env bash
# Checks that the tools refuse what they cannot use, each in few words and with its exit status.
# Usage: command-lines.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
time_limit=120
source "$(dirname "$0")/../support/expect.sh"

# one_line STATUS PATTERN COMMAND...: as `expect`, and all is said in one line.
one_line() {
  expect "$@"
  [[ $(grep -cv '^info: ' "$work/output") == 1 ]] || fail "${*:3}: more than one line"
}

one_line 0 '^usage: content-check \[FOLDER\]' "$build/content-check" --help
one_line 2 'no folder .*/no-such-folder$' "$build/content-check" "$work/no-such-folder"
one_line 2 'usage: content-check' "$build/content-check" --bogus
mkdir "$work/empty"
one_line 1 'no table file tables/LocalizeDataAsset.json' "$build/content-check" "$work/empty"

for seed in -1 18446744073709551616 +3 12x; do
  expect 2 'Usage' "$build/playtest" --seed "$seed" /dev/null
  grep -q -- '--seed: expected a whole number from 0 to 18446744073709551615' "$work/output" || fail "--seed $seed"
done
expect 0 '' "$build/playtest" --seed 18446744073709551615 /dev/null
expect 2 '--sizes: expected sizes such as 540x960, parted by commas' "$build/playtest" --sizes 540x960,tall /dev/null
expect 2 '--languages: the game has no language xx' "$build/playtest" --languages en,xx /dev/null

# A story that never ends on one seed is that seed's figure; the other seeds are still measured and printed.
cat >"$work/stuck-playtest" <<'STUCK'
#!/usr/bin/env bash
cat >/dev/null
echo '{"ok":false,"error":"story 9 does not end"}'
exit 1
STUCK
chmod +x "$work/stuck-playtest"
pacing=$(dirname "$0")/../../tools/stories/pacing
expect 1 '^seed 2: story 9 does not end \(OFF TARGET\)$' "$pacing" --playtest "$work/stuck-playtest" --seeds 2 --no-idle
grep -q '^seed 1: story 9 does not end (OFF TARGET)$' "$work/output" || fail "pacing: seed 1 left out"
