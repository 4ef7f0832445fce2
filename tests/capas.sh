#!/usr/bin/env bash
# Fails when a file under src/ includes a folder on a floor above its own.
# The floors, lowest first, as src/floors.txt lists them.
set -euo pipefail
cd "$(dirname "$0")/../src"
floors=()
while read -r folder _; do
    [[ -z $folder || $folder == \#* ]] || floors+=("$folder")
done < floors.txt

# The floor of a path: its longest listed folder prefix.
floor_of() {
    local best=-1 best_len=0 i
    for i in "${!floors[@]}"; do
        local f=${floors[$i]}
        if [[ $1 == "$f"/* && ${#f} -gt $best_len ]]; then
            best=$i best_len=${#f}
        fi
    done
    echo "$best"
}

status=0
while IFS= read -r file; do
    own=$(floor_of "$file")
    if [[ $own -lt 0 ]]; then
        echo "$file: folder not in the list of floors"; status=1; continue
    fi
    while IFS= read -r inc; do
        theirs=$(floor_of "$inc")
        if [[ $theirs -lt 0 || $theirs -gt $own ]]; then
            echo "$file includes $inc, a floor above its own"; status=1
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\/[^"]*\)".*/\1/p' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)
[[ $status -eq 0 ]] && echo "layers: every include points down"
exit $status
