#!/bin/bash
# private-cupsd.sh with stand-in cupsd, lpstat and lpadmin: a queue creation that fails once is
# tried again, and one that keeps failing gives up with lpadmin's own message as the reason.
set -uo pipefail
script=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/qof-cupsd-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
[ "$(id -u)" = 0 ] || { echo "SKIP: needs root (the script writes /etc/cups)"; exit 0; }
[ -d /etc/cups ] || { echo "SKIP: no /etc/cups"; exit 0; }

mkdir "$work/bin"
printf '#!/bin/sh\nexec sleep 60\n' >"$work/bin/cupsd"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/lpstat"
# Fails its first FAILS calls with a message of its own, then succeeds; counts every call.
cat >"$work/bin/lpadmin" <<'FAKE'
#!/bin/sh
n=$(($(cat "$LPADMIN_CALLS" 2>/dev/null || echo 0) + 1))
echo "$n" >"$LPADMIN_CALLS"
echo "lpadmin: Printer drivers are deprecated and will stop working in a future version." >&2
if [ "$n" -le "$LPADMIN_FAILS" ]; then
    echo "lpadmin: Unable to connect to the frobnicator." >&2
    exit 1
fi
FAKE
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH"

failures=0
check() { # description, condition...
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

# Fails once: the second attempt creates the four queue settings and the scheduler starts.
export LPADMIN_CALLS="$work/calls1" LPADMIN_FAILS=1
dir=$("$script" start $$ 2>"$work/err1")
status=$?
check "a single failure is retried (status $status)" test "$status" = 0
check "lpadmin ran 1 + 4 times ($(cat "$LPADMIN_CALLS"))" test "$(cat "$LPADMIN_CALLS")" = 5
[ "$status" = 0 ] && [ -d "$dir" ] && "$script" stop "$dir"

# Keeps failing: gives up after the second attempt, naming lpadmin's error, not its warning.
export LPADMIN_CALLS="$work/calls2" LPADMIN_FAILS=100
dir=$("$script" start $$ 2>"$work/err2")
status=$?
check "a lasting failure is status 3 ($status)" test "$status" = 3
check "tried twice ($(cat "$LPADMIN_CALLS"))" test "$(cat "$LPADMIN_CALLS")" = 2
check "the reason holds lpadmin's message: $(cat "$work/err2")" \
    grep -q "could not create the queues: lpadmin: Unable to connect to the frobnicator." \
    "$work/err2"
check "the reason leaves the deprecation warning out" \
    sh -c "! grep -q deprecated '$work/err2'"
check "nothing left of the scheduler's folder" sh -c "[ -z '$dir' ]"

exit $((failures > 0))
