#!/bin/sh
# The test kit's start of a test program (tools/run-started.sh): a program that fails before it
# writes anything is said and started again; one that fails after writing, or that cannot be
# executed, is said once and not started again; one that crashes is said as a crash at its first
# start. Usage: StartAgainTest.sh <run-started.sh> <wine-test> <a Windows program that crashes>:
# the crashing program runs as a windowless entry does, in the shared Wine prefix.
. "$1"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" && exit 1; }
program() {
  printf '#!/bin/sh\necho >>"$0.starts"\n%s\n' "$2" >"$work/$1"
  chmod +x "$work/$1"
}
starts() { wc -l <"$work/$1.starts"; }

program flaky '[ "$(wc -l <"$0.starts")" -gt 1 ] || exit 5; echo ran'
out=$(run_until_started flaky "$work/flaky" 2>&1) || fail "a start that failed once: $out"
echo "$out" | grep -q "flaky: $work/flaky did not start at attempt 1 of 3: it ended with status 5 before" ||
  fail "the failed start is not said: $out"
echo "$out" | grep -qx "ran" && [ "$(starts flaky)" -eq 2 ] || fail "not started again: $out"

program failing 'echo failing; exit 3'
out=$(run_until_started failing "$work/failing" 2>&1)
[ $? -eq 3 ] && [ "$(starts failing)" -eq 1 ] && [ "$out" = failing ] || fail "a program's own failure: $out"

program silent 'exit 4'
out=$(run_until_started silent "$work/silent" 2>&1)
[ $? -eq 4 ] && [ "$(starts silent)" -eq 3 ] && [ "$(echo "$out" | grep -c "did not start")" -eq 3 ] ||
  fail "a program that never starts: $out"

out=$(run_until_started missing "$work/missing" 2>&1)
[ $? -eq 127 ] && [ "$(echo "$out" | grep -c "not found")" -eq 1 ] || fail "a missing program: $out"

program crashed 'echo "wine: Unhandled page fault at address 000000007B013D7E (thread 0024), starting debugger..." >&2'
out=$(run_until_started crashed "$work/crashed" 2>&1)
[ $? -eq 1 ] && [ "$(starts crashed)" -eq 1 ] && echo "$out" | grep -q "^crashed: a program crashed (status 0): wine:" ||
  fail "a crash that Wine ended with status 0: $out"

# Wine's crash box waits for a click until the entry's time runs out: the guard's 120 s stand for it.
out=$(timeout 120 "$2" crashing "$3" 2>&1)
status=$?
[ $status -ne 124 ] || fail "the crashing program waited on Wine's crash box: $out"
# (printf, not echo: the backtrace's Windows paths hold backslashes)
lines() { printf '%s\n' "$out" | grep -c "$1"; }
[ $status -ne 0 ] && [ "$(lines "^crashing: a program crashed (status [0-9]*): wine: Unhandled")" -eq 1 ] &&
  [ "$(lines "^Backtrace:")" -eq 1 ] && [ "$(lines "did not start")" -eq 0 ] ||
  fail "a crash at the start, status $status: $out"
echo "Every start as expected"
