# Sourced by each test: names the two folders, and gives it an empty home and no display.
set -euo pipefail
source_folder=$1
build_folder=$2
sandbox=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$sandbox"' EXIT

export HOME=$sandbox/home ALSOFT_DRIVERS=null
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME XDG_CACHE_HOME XDG_CONFIG_HOME XDG_STATE_HOME

# The game's log, begun afresh at each start; its terminal, where a test sends it, is $sandbox/terminal.
log=$HOME/.local/state/marovane/marovane.log

fail() {
    echo "FAILED: $*"
    exit 1
}

# expect_refusal TEXT COMMAND...: the command must fail, saying the text in one line.
expect_refusal() {
    local text=$1 output
    shift
    output=$("$@" 2>&1) && fail "$* succeeded"
    [[ $output == *"$text"* && $output != *$'\n'* ]] || fail "$* said: $output"
}

# await_start PID: waits until the game has built its services. A test removes the last run's log before it starts
# the game, so that only this run's is read.
await_start() {
    until grep -q "PostprocessTime" "$log" 2> /dev/null; do
        kill -0 "$1" 2> /dev/null || fail "the game ended: $(cat "$sandbox/terminal")"
        sleep 0.1
    done
}

# expect_clean_end PID SIGNAL
expect_clean_end() {
    kill -s "$2" "$1"
    wait "$1" || fail "SIG$2 ended the game with status $?"
    ! grep -E '^[0-9:.]+ error' "$log" || fail "the game logged an error"
    rm "$log"
}
