# A test program that could not start; sourced by the build's wine-test and wine-windowed.
#
# run_until_started <entry> <command> [arguments]: runs the command, its output passed on as it
#   comes, and ends with its status. A run that fails before it writes anything never reached the
#   program's main (a test program's first line says which tests it runs): under Wine that is a
#   start that failed, which another program starting at the same moment can cause. It is said with
#   its status and tried again, up to three starts, with Wine's error messages on the next start so
#   that a second failure says why; a command that cannot be executed at all (status 126 or 127) is
#   said and not tried again. A crash of the program or of one it started (Wine's debugger wrote
#   its backtrace instead of showing the crash box, tools/wine-prefix.sh) is said with Wine's line
#   on it and fails at once, whatever the status and whether or not the program wrote anything.
run_until_started() {
  started_entry=$1
  shift
  started_output=$(mktemp "${TMPDIR:-/tmp}/run-started.XXXXXX") || {
    "$@"
    return $?
  }
  started_attempt=1
  while :; do
    # The output goes to a file, not a pipe: Wine's service processes keep the handles they were
    # started with until their session ends, and a pipe would wait for them.
    "$@" >"$started_output" 2>&1 </dev/null &
    started_pid=$!
    tail -n +1 -s 0.05 -f --pid="$started_pid" "$started_output" 2>/dev/null &
    started_tail=$!
    wait "$started_pid"
    started_status=$?
    wait "$started_tail"
    if started_crash=$(grep -m 1 "wine: Unhandled" "$started_output"); then
      # The status of a process that Wine's debugger ended is sometimes 0.
      echo "$started_entry: a program crashed (status $started_status): $started_crash" >&2
      rm -f "$started_output"
      [ "$started_status" -ne 0 ] || started_status=1
      return "$started_status"
    fi
    if [ "$started_status" -eq 0 ] || [ -s "$started_output" ]; then
      rm -f "$started_output"
      return "$started_status"
    fi
    case $started_status in
      126) started_why="it cannot be executed (status 126)" ;;
      127) started_why="it was not found (status 127)" ;;
      *)
        started_why="it ended with status $started_status before it wrote anything"
        [ "$started_status" -gt 128 ] && started_why="$started_why (signal $((started_status - 128)))"
        ;;
    esac
    echo "$started_entry: $1 did not start at attempt $started_attempt of 3: $started_why" >&2
    if [ "$started_status" -eq 126 ] || [ "$started_status" -eq 127 ] || [ "$started_attempt" -ge 3 ]; then
      rm -f "$started_output"
      return "$started_status"
    fi
    started_attempt=$((started_attempt + 1))
    export WINEDEBUG="${WINEDEBUG:--all},err+all"
    sleep 0.5
  done
}
