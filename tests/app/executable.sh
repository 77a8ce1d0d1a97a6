#!/usr/bin/env bash
# Installs the game, then checks its options, its exit statuses, that it finds its content from anywhere, and that
# it holds no debug access.
# Usage: executable.sh BUILD_DIR [DEBUG_CODE]
set -euo pipefail
build=$1
debug_code=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/expect.sh"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
game=$work/prefix/bin/vesk-siege
content=$work/prefix/share/vesk-siege/content
cd /
export SDL_VIDEODRIVER=dummy ALSOFT_DRIVERS=null XDG_DATA_HOME=$work/home

# quits_on SIGNAL PROGRAM: the game starts, with its save in the user's data folder, and ends in good order.
quits_on() {
  rm -rf "$work/home"
  env --default-signal=INT "$2" --size 270x480 >"$work/output" 2>&1 &
  local pid=$!
  for _ in {1..600}; do
    [[ -f $work/home/vesk-siege/save.db ]] && break
    kill -0 $pid 2>/dev/null || fail "$2 ended by itself"
    sleep 0.05
  done
  kill -"$1" $pid
  wait $pid || fail "$2: status $? after SIG$1"
}

expect 0 '--cloud-dir' "$game" --help
expect 0 '^vesk-siege [0-9]+\.[0-9]+\.[0-9]+$' "$game" --version
expect 2 'Usage' "$game" --bogus
expect 2 'no language klingon' "$game" --lang klingon
for size in 540 0x960 540x960x2 99999999999x960; do
  expect 2 'WIDTHxHEIGHT' "$game" --size $size
done
expect 1 'no display' env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY "$game"

# The build tree's game has the developer's code, and a player's would let anyone who found it unlock the debug menu.
# The compiler may put the code together from pieces, so each four letters of it are looked for.
if [[ -n $debug_code ]]; then
  for ((at = 0; at < ${#debug_code}; at += 4)); do
    piece=${debug_code:at:4}
    grep -qF "$piece" "$build/vesk-siege" || fail "the build tree's game has no '$piece' of the debug code"
    if grep -qF "$piece" "$game"; then fail "the installed game holds '$piece' of the debug code"; fi
  done
fi

quits_on TERM "$game"
quits_on INT "$build/vesk-siege"

printf '<scene>\n<node><Image sprite="no/such"/></node>\n</scene>\n' >"$content/scenes/LoadingScene.xml"
expect 1 'LoadingScene.xml:2: .*no/such' "$game"
[[ $(wc -l <"$work/output") == 1 ]] || fail "a content error is not one line"

rm -r "$content"
expect 1 "cannot find the game's content" "$game"
