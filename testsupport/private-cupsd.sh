#!/bin/bash
# A private CUPS scheduler for the printing integration tests: its own ServerRoot, spool, logs and
# unix socket in a fresh folder, no TCP port, no systemd. Three queues:
#   PDF      cups-pdf; finished jobs land as PDF files in DIR/pdf
#   Capture  raw; the bytes of each job land in DIR/capture/job-N.data, its arguments in job-N.meta
#   Laser    the sample LaserJet PPD, delivered to DIR/capture like Capture
#
#   private-cupsd.sh start OWNER_PID   prints DIR on stdout once the queues accept jobs
#   private-cupsd.sh stop DIR          stops the scheduler and removes everything it wrote
#
# The scheduler also goes away by itself when OWNER_PID ends, so a crashed test leaves nothing
# behind (cups-pdf reads its configuration only from /etc/cups/cups-pdf-<instance>.conf, which is
# therefore removed too). Exit status 3 with a reason on stderr: no scheduler could be started.
set -uo pipefail

unavailable() { echo "private-cupsd: $*" >&2; exit 3; }

stop_dir() {
    local dir=$1
    # A scheduler a test stopped with SIGSTOP (and did not continue: it crashed) takes the
    # signal only once it runs again.
    [ -f "$dir/cupsd.pid" ] && kill "$(cat "$dir/cupsd.pid")" 2>/dev/null &&
        kill -CONT "$(cat "$dir/cupsd.pid")" 2>/dev/null
    [ -f "$dir/instance" ] && rm -f "/etc/cups/cups-pdf-$(cat "$dir/instance").conf"
    [ -f "$dir/watchdog.pid" ] && [ "$(cat "$dir/watchdog.pid")" != "${BASHPID:-}" ] &&
        kill "$(cat "$dir/watchdog.pid")" 2>/dev/null
    # cupsd may still be writing its logs for a moment after the signal.
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        [ -f "$dir/cupsd.pid" ] && kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null || break
        sleep 0.1
    done
    rm -rf "$dir"
}

# The three queues and the default; lpadmin's messages go to DIR/log/lpadmin.err. lpadmin warns
# on stderr that drivers and raw queues are deprecated; it still succeeds.
make_queues() {
    local instance=$1 dir=$2
    local err="$dir/log/lpadmin.err"
    : >"$err"
    lpadmin -p PDF -E -v "cups-pdf:/$instance" -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd \
        -o pdftops-renderer-default=pdftocairo 2>>"$err" &&
        lpadmin -p Capture -E -v "capture:$dir/capture" -m raw 2>>"$err" &&
        lpadmin -p Laser -E -v "capture:$dir/capture" -m drv:///sample.drv/laserjet.ppd \
            2>>"$err" &&
        lpadmin -d PDF 2>>"$err"
}

start() {
    local owner=$1
    command -v cupsd >/dev/null || unavailable "cupsd is not installed"
    command -v lpadmin >/dev/null || unavailable "lpadmin is not installed"
    [ "$(id -u)" = 0 ] || unavailable "cups-pdf needs root to write its configuration"

    local dir
    dir=$(mktemp -d "${TMPDIR:-/tmp}/qof-cupsd.XXXXXX") || unavailable "no temporary folder"
    chmod 755 "$dir" # filters run as user lp and must reach their files
    mkdir -p "$dir"/{etc/ppd,etc/ssl,spool/tmp,cache,state,log,bin/backend,pdf,pdfspool,capture}
    chmod 777 "$dir/capture"
    cp /etc/cups/raw.types /etc/cups/raw.convs "$dir/etc/" 2>/dev/null
    local x
    for x in /usr/lib/cups/*; do
        [ "${x##*/}" = backend ] || ln -s "$x" "$dir/bin/"
    done
    ln -s /usr/lib/cups/backend/* "$dir/bin/backend/"

    cat >"$dir/bin/backend/capture" <<'BACKEND'
#!/bin/sh
# Device URI capture:FOLDER. Arguments: job user title copies options [file].
[ $# -eq 0 ] && { echo 'direct capture "Unknown" "Capture"'; exit 0; }
folder=${DEVICE_URI#capture:}
printf 'job=%s\nuser=%s\ntitle=%s\ncopies=%s\noptions=%s\n' "$1" "$2" "$3" "$4" "$5" \
    >"$folder/job-$1.meta.tmp"
if [ -n "$6" ]; then cat "$6"; else cat; fi >"$folder/job-$1.data"
mv "$folder/job-$1.meta.tmp" "$folder/job-$1.meta"
BACKEND
    chmod 700 "$dir/bin/backend/capture" # root-owned and private: the scheduler runs it as root

    cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
ServerBin $dir/bin
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
SystemGroup root
User lp
Group lp
CONF
    cat >"$dir/etc/cupsd.conf" <<CONF
LogLevel info
Listen $dir/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
IdleExitTimeout 0
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow from all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

    local instance="qof${dir##*.}"
    echo "$instance" >"$dir/instance"
    cat >"/etc/cups/cups-pdf-$instance.conf" <<CONF || { stop_dir "$dir"; unavailable "cannot write /etc/cups/cups-pdf-$instance.conf"; }
Out $dir/pdf
AnonDirName $dir/pdf
Spool $dir/pdfspool
Log $dir/log
Label 2
UserUMask 0022
CONF

    cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" </dev/null \
        >"$dir/log/cupsd.out" 2>&1 &
    echo $! >"$dir/cupsd.pid"

    # Watchdog: removes the scheduler once the owner has gone, however it ended.
    (
        echo "$BASHPID" >"$dir/watchdog.pid"
        while kill -0 "$owner" 2>/dev/null && [ -d "$dir" ]; do sleep 0.5; done
        [ -d "$dir" ] && stop_dir "$dir"
    ) </dev/null >/dev/null 2>&1 &
    disown

    export CUPS_SERVER=$dir/cups.sock
    local tries=0
    until lpstat -r >/dev/null 2>&1; do
        tries=$((tries + 1))
        if ! kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null || [ $tries -gt 100 ]; then
            local why
            why=$(tail -n 3 "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null | tr '\n' ' ')
            stop_dir "$dir"
            unavailable "cupsd did not start: $why"
        fi
        sleep 0.05
    done

    # A queue creation that fails (the scheduler still settling, say) is tried once more; the
    # skip reason then carries lpadmin's own message.
    if ! make_queues "$instance" "$dir" && ! { sleep 0.5; make_queues "$instance" "$dir"; }; then
        local why
        why=$(grep -v -i deprecated "$dir/log/lpadmin.err" | tail -n 3 | tr '\n' ' ')
        stop_dir "$dir"
        unavailable "lpadmin could not create the queues: ${why:-no message}"
    fi
    echo "$dir"
}

case "${1:-}" in
start) start "${2:-$PPID}" ;;
stop) [ -n "${2:-}" ] && [ -d "$2" ] && stop_dir "$2" ;;
*)
    echo "usage: $0 start OWNER_PID | stop DIR" >&2
    exit 2
    ;;
esac
