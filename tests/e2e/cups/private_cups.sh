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
  cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/log/stdout" 2>&1 &
  CUPS_PID=$!
  export CUPS_SERVER="127.0.0.1:$port"
  local tries=0
  until lpstat -r >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 "$CUPS_PID" 2>/dev/null; then
      echo "the private print server did not start" >&2
      cat "$dir/log/error_log" "$dir/log/stdout" >&2 2>/dev/null
      return 1
    fi
    sleep 0.1
  done
}

cups_stop() {
  if [ -n "$CUPS_PID" ]; then
    kill "$CUPS_PID" 2>/dev/null
    wait "$CUPS_PID" 2>/dev/null
    CUPS_PID=""
  fi
}
