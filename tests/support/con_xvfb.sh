#!/usr/bin/env bash
# con_xvfb.sh SCREEN COMMAND...: runs COMMAND under an X server of its own, sized
# SCREEN (as "1920x1080x24"). The server picks a free display itself and says which,
# so runs started at once, from one ctest or from several, never share a display.
set -euo pipefail
pantalla=$1
shift
dir=$(mktemp -d)
servidor=
terminar() {
    [ -n "$servidor" ] && kill "$servidor" 2>/dev/null && wait "$servidor" 2>/dev/null
    rm -rf "$dir"
}
trap terminar EXIT
trap 'exit 143' TERM INT
# The server takes any cookie of its file; the client looks it up by display.
galleta=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: >"$dir/auth"
xauth -q -f "$dir/auth" add :0 . "$galleta"
Xvfb -displayfd 3 -auth "$dir/auth" -nolisten tcp -screen 0 "$pantalla" 3>"$dir/display" \
    2>"$dir/log" &
servidor=$!
# Until the server says its display or ends. It starts in well under a second:
# a minute is far beyond any load, and leaves the program under test the
# 240 s its own waits may take within CTest's 300 s.
SECONDS=0
until [ -s "$dir/display" ]; do
    kill -0 "$servidor" 2>/dev/null || { cat "$dir/log" >&2; exit 1; }
    [ "$SECONDS" -lt 60 ] || break
    sleep 0.1
done
numero=$(tr -d '\n' <"$dir/display")
[ -n "$numero" ] || { echo "Xvfb no dijo su pantalla en $SECONDS s" >&2; cat "$dir/log" >&2; exit 1; }
xauth -q -f "$dir/auth" add ":$numero" . "$galleta"
set +e
DISPLAY=":$numero" XAUTHORITY="$dir/auth" "$@"
estado=$?
set -e
exit $estado
