# A private print server for the end-to-end tests, sourced by them.
# cups_start WORK PORT: configuration, spool and logs under WORK/server,
# listening on 127.0.0.1:PORT only; its programs in WORK/bin are the
# system's, with the out-of-paper backend added. CUPS_SERVER then points
# every client at it. cups_stop: stops it again (safe to call twice).

CUPS_PID=""

# cups_require: skips the test (exit 77) where no private server can run.
cups_require() {
  if ! command -v cupsd >/dev/null || ! command -v lpadmin >/dev/null; then
    echo "SKIP: the print server is not installed"
    exit 77
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: a private print server needs root"
    exit 77
  fi
}
CUPS_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# The server runs its programs only from directories that root owns and
# nobody else may write.
cups_programs() {
  local bin=$1 entry
  mkdir -p "$bin/backend"
  for entry in /usr/lib/cups/*; do
    [ "$(basename "$entry")" = backend ] || ln -s "$entry" "$bin/"
  done
  for entry in /usr/lib/cups/backend/*; do
    ln -s "$entry" "$bin/backend/"
  done
  install -m 0755 "$CUPS_HERE/out_of_paper_backend.sh" "$bin/backend/outofpaper"
  chmod 0755 "$bin" "$bin/backend"
}

cups_start() {
  local work=$1 port=$2
  local dir=$work/server
  chmod 0755 "$work"
  cups_programs "$work/bin"
  mkdir -p "$dir/cache" "$dir/state" "$dir/spool" "$dir/tmp" "$dir/log"
  cp /etc/cups/raw.types /etc/cups/raw.convs "$dir/"
  cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir
CacheDir $dir/cache
StateDir $dir/state
RequestRoot $dir/spool
TempDir $dir/tmp
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
User lp
Group lp
SystemGroup root
ServerBin $work/bin
DataDir /usr/share/cups
CONF
  cat >"$dir/cupsd.conf" <<CONF
Listen 127.0.0.1:$port
LogLevel debug
DefaultAuthType None
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow 127.0.0.1
</Location>
<Location /admin>
  Order allow,deny
  Allow 127.0.0.1
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  chown -R lp:lp "$dir"
  chmod -R u+rwX,g+rwX "$dir"
  cupsd -t -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/log/check" 2>&1 || {
    cat "$dir/log/check" >&2
    return 1
  }
  local attempt
  for attempt in 1 2 3 4 5; do
    cups_listen "$dir" "$port" && return 0
    [ $? = 2 ] || return 1
    # Another program took the port since it was found free: another one.
    port=$("${CHARGEN_RECORDER:?ctest passes the recorder}" port)
    sed -i "s/^Listen .*/Listen 127.0.0.1:$port/" "$dir/cupsd.conf"
  done
  echo "FAIL: the private print server found no free port" >&2
  return 1
}

# Starts the server on port $2 and waits until it answers there: its own
# log says that it listens on the port (a server of another test may
# answer on a port this one could not take), and the scheduler answers.
# Status 2 when the port was taken, 1 on any other failure (the logs shown).
cups_listen() {
  local dir=$1 port=$2
  rm -f "$dir/log/error_log"
  cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/log/stdout" 2>&1 &
  CUPS_PID=$!
  export CUPS_SERVER="127.0.0.1:$port"
  if ! wait_until "the private print server on port $port: its log says neither" \
    file_holds "$dir/log/error_log" "127.0.0.1:$port"; then
    cat "$dir/log/stdout" >&2
    return 1
  fi
  if grep -q "Unable to open listen socket" "$dir/log/error_log"; then
    cups_stop
    return 2
  fi
  wait_until "the private print server to answer on port $port" \
    output_is "scheduler is running" lpstat -r || {
    cat "$dir/log/error_log" "$dir/log/stdout" >&2
    return 1
  }
}

# cups_admin WHAT COMMAND [ARGS...]: a step of a print test's set-up
# (lpadmin, cupsenable...); a failure ends the test, naming the step and
# showing what the command said.
cups_admin() {
  local out
  out=$("${@:2}" 2>&1) && return 0
  echo "FAIL: $1: $2 says: $out"
  exit 1
}

# cups_add_printer NAME URI: a raw queue NAME for the device at URI,
# enabled and accepting jobs. (The warning that raw queues will go is
# shown only with a failure.)
cups_add_printer() {
  cups_admin "the printer $1 could not be added" lpadmin -p "$1" -E -v "$2" -m raw
}

cups_stop() {
  if [ -n "$CUPS_PID" ]; then
    kill "$CUPS_PID" 2>/dev/null
    wait "$CUPS_PID" 2>/dev/null
    CUPS_PID=""
  fi
}
