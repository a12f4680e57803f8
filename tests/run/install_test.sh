#!/usr/bin/env bash
# Runs ./run install with stand-ins for dpkg, apt, sudo and the user's id, in every way a machine can
# answer, and checks what a newcomer gets to read and the exit status.
set -uo pipefail
run=$(readlink -f "$(dirname "$0")/../../run")
place=$(mktemp -d)
trap 'rm -rf "$place"' EXIT
failures=0

# stand_in NAME BODY: a command of that name on the test's path
stand_in() { printf '#!/bin/bash\n%s\n' "$2" >"$place/bin/$1" && chmod +x "$place/bin/$1"; }

mkdir -p "$place/bin" "$place/repo"
cp "$run" "$place/repo/run"
printf '# listed\nlib-one\n\nlib-two\ntool-three\n' >"$place/list.txt"
for tool in bash sed readlink dirname mkdir cat env; do ln -s "$(command -v "$tool")" "$place/bin/$tool"; done
stand_in id 'echo "$FAKE_UID"'
stand_in dpkg-query 'case " $INSTALLED " in *" ${!#} "*) echo installed ;; *) echo not-installed ;; esac'
stand_in apt-get 'echo "$*" >>"$CALLS"; for n in {1..300}; do echo "apt line $n of $1"; done; [[ $1 == update ]] || exit "$APT_STATUS"'
stand_in sudo.granting '[[ $1 == -n && $2 == true || $1 == -v ]] || "$@"'
stand_in sudo.refusing 'echo "sudo: a password is required" >&2; exit 1'

# expect CASE STATUS UID SUDO INSTALLED APT_STATUS PATTERN...: each PATTERN must match the output
expect() {
  local case=$1 status=$2 output calls
  rm -f "$place/bin/sudo" "$place/calls" && touch "$place/calls"
  [[ $4 == none ]] || ln -s "sudo.$4" "$place/bin/sudo"
  output=$(FAKE_UID=$3 INSTALLED=$5 APT_STATUS=$6 CALLS=$place/calls PATH=$place/bin \
    bash "$place/repo/run" install "$place/list.txt" 2>&1 </dev/null)
  local got=$?
  calls=$(<"$place/calls")
  for pattern in "${@:7}"; do
    [[ $output$'\n'CALLS:$calls =~ $pattern ]] || { echo "$case: no match for /$pattern/"; got=fail; }
  done
  if [[ $got != "$status" ]]; then
    printf '%s: exit %s, expected %s; it printed:\n%s\ncalls:\n%s\n' "$case" "$got" "$status" \
      "$output" "$calls"
    ((++failures))
  fi
}

missing='lib-one lib-two tool-three'
order="apt-get update && apt-get install -y --no-install-recommends $missing"
expect "nothing missing" 0 1000 none "lib-one lib-two tool-three" 0 '^'$'\n''CALLS:$'
expect "no sudo" 2 1000 none "" 0 "sudo is not installed" "  $missing"$'\n' "$order" 'CALLS:$'
expect "sudo refuses" 2 1000 refusing "lib-two" 0 "did not make you root:"$'\n'"  lib-one tool-three" \
  'CALLS:$'
expect "root installs" 0 0 none "tool-three" 0 \
  "^Installing lib-one lib-two \(apt's output goes to build/install.log\)"$'\n''CALLS:update' \
  'CALLS:update'$'\n''install -y --no-install-recommends lib-one lib-two$'
expect "apt fails" 1 1000 granting "" 100 "apt line 300 of install" "apt line 1 of update" \
  "installing failed"
grep -q "apt line 300 of update" "$place/repo/build/install.log" || {
  echo "the log of the last install is not kept"
  ((++failures))
}
exit $((failures > 0))
