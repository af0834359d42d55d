#!/usr/bin/env bash
# The tests' private PostgreSQL cluster, on a free loopback port under a temporary folder.
#   postgres_cluster.sh start STATE_DIR   initialise and start it; STATE_DIR/cluster.conf says where
#   postgres_cluster.sh stop STATE_DIR    stop it and remove its files
set -euo pipefail
action=$1
state=$2
conf=$state/cluster.conf
bindir=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)

# initdb refuses root: as root, the cluster belongs to the postgres user.
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

stop() {
  [ -f "$conf" ] || return 0
  local cluster
  cluster=$(sed -n 's/^cluster=//p' "$conf")
  as_owner "$bindir/pg_ctl" -D "$cluster/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$cluster" "$conf"
}

start() {
  stop
  mkdir -p "$state"
  local cluster password port
  cluster=$(mktemp -d /tmp/veltra-pg.XXXXXX)
  [ "$(id -u)" -ne 0 ] || chown postgres: "$cluster"
  password=test-$RANDOM-$RANDOM
  as_owner sh -c "umask 077; printf '%s\n' '$password' > '$cluster/pwfile'"
  as_owner "$bindir/initdb" -D "$cluster/data" -U veltra --pwfile="$cluster/pwfile" \
    -A scram-sha-256 -E UTF8 --no-sync >"$cluster/initdb.log" 2>&1 ||
    { cat "$cluster/initdb.log"; exit 1; }
  for attempt in $(seq 1 20); do
    port=$((20000 + RANDOM % 30000))
    if as_owner "$bindir/pg_ctl" -D "$cluster/data" -l "$cluster/server.log" -w -t 60 \
      -o "-p $port -k $cluster -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=200" \
      start >/dev/null; then
      printf 'cluster=%s\nhost=127.0.0.1\nport=%s\nuser=veltra\npassword=%s\n' \
        "$cluster" "$port" "$password" >"$conf"
      return 0
    fi
  done
  cat "$cluster/server.log"
  exit 1
}

case "$action" in
  start) start ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop STATE_DIR" >&2; exit 2 ;;
esac
