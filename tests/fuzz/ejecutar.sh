#!/usr/bin/env bash
# Runs every fuzz target of a sanitizer build at once, each for the given seconds,
# from its seed corpus and the corpus it grew before (kept in BUILD/fuzz/corpus).
# Usage: tests/fuzz/ejecutar.sh BUILD [SECONDS]. Fails when any target finds a fault;
# the input that shows it is left in BUILD/fuzz/.
set -uo pipefail
build=$(cd "$1" && pwd)
segundos=${2:-60}
semillas=$(cd "$(dirname "$0")" && pwd)/semillas
salida=$build/fuzz
mkdir -p "$salida"

nombres=() procesos=()
for programa in "$build"/tests/fuzz/fuzz_*; do
    [[ -f $programa && -x $programa ]] || continue
    nombre=${programa##*/fuzz_}
    mkdir -p "$salida/corpus/$nombre"
    # A bound per input and on memory: a hang or unbounded growth is a finding too.
    # An input takes milliseconds; the bound is a minute, so that only a hang, and
    # not a loaded machine, reaches it.
    QT_QPA_PLATFORM=offscreen "$programa" -max_total_time="$segundos" -timeout=60 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$salida/$nombre-" \
        "$salida/corpus/$nombre" "$semillas/$nombre" >"$salida/$nombre.log" 2>&1 &
    nombres+=("$nombre") procesos+=($!)
done
[[ ${#nombres[@]} -gt 0 ]] || { echo "no fuzz targets in $build/tests/fuzz"; exit 1; }

estado=0
for i in "${!nombres[@]}"; do
    nombre=${nombres[$i]}
    if wait "${procesos[$i]}"; then resultado=bien; else resultado=FALLO estado=1; fi
    ejecuciones=$(sed -n 's/^stat::number_of_executed_units: *//p' "$salida/$nombre.log")
    echo "fuzz_$nombre: ${ejecuciones:-?} executions in $segundos s: $resultado"
    [[ $resultado == bien ]] || tail -n 60 "$salida/$nombre.log"
done
exit $estado
