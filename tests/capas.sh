#!/usr/bin/env bash
# The layer check: every include and every link of src/, tests/ and bench/ points to
# its own floor or one below it, as src/floors.txt lists them, and no model floor
# includes or links Qt Widgets.
set -euo pipefail
cd "$(dirname "$0")/.."

floors=()
kinds=()
while read -r folder kind _; do
    [[ -z $folder || $folder == \#* ]] && continue
    floors+=("$folder")
    kinds+=("$kind")
done < src/floors.txt
top=$((${#floors[@]} - 1))

status=0
fail() {
    echo "$*"
    status=1
}

# The floor of a path below src/ (or of a library planzor_a_b as a/b): its longest
# listed folder prefix, or -1.
floor_of() {
    local best=-1 best_len=0 i
    for i in "${!floors[@]}"; do
        local f=${floors[$i]}
        if [[ $1 == "$f" || $1 == "$f"/* ]] && ((${#f} > best_len)); then
            best=$i best_len=${#f}
        fi
    done
    echo "$best"
}
lib_floor() {
    local name=${1#planzor_} i
    for i in "${!floors[@]}"; do
        [[ ${floors[$i]//\//_} == "$name" ]] && { echo "$i"; return; }
    done
    echo -1
}

# Headers that only Qt Widgets has.
widgets_dir=$(find /usr/include -maxdepth 3 -type d -name QtWidgets -print -quit 2>/dev/null || true)
is_widget_header() {
    local h=$1
    [[ $h == QtWidgets/* ]] && return 0
    [[ -n $widgets_dir && $h == Q* && -e $widgets_dir/$h ]] || return 1
    local other
    for other in QtGui QtCore; do
        [[ -e $(dirname "$widgets_dir")/$other/$h ]] && return 1
    done
    return 0
}

project_includes() { sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$1"; }
system_includes() { sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*<\([^>]*\)>.*/\1/p' "$1"; }

# The floor a test helper of tests/support needs: the highest floor it includes.
declare -A support_floor
for h in tests/support/*.h; do
    need=0
    while IFS= read -r inc; do
        f=$(floor_of "$inc")
        ((f > need)) && need=$f
    done < <(project_includes "$h" | grep / || true)
    support_floor[$(basename "$h")]=$need
done
# Helpers that include other helpers need their floors too.
for _ in 1 2 3; do
    for h in tests/support/*.h; do
        while IFS= read -r inc; do
            [[ -n ${support_floor[$inc]:-} ]] || continue
            ((support_floor[$inc] > support_floor[$(basename "$h")])) &&
                support_floor[$(basename "$h")]=${support_floor[$inc]}
        done < <(project_includes "$h" | grep -v / || true)
    done
done

# check_file FILE OWN_FLOOR TEST_FOLDER: the includes of one source file.
check_file() {
    local file=$1 own=$2 here=$3 inc theirs
    while IFS= read -r inc; do
        if [[ $inc == */* ]]; then
            theirs=$(floor_of "$inc")
            if ((theirs < 0)); then
                fail "$file includes $inc, a folder not in src/floors.txt"
            elif ((theirs > own)); then
                fail "$file includes $inc, a floor above its own"
            fi
        elif [[ -n $here ]]; then
            # A test helper comes from the test's own folder or from tests/support.
            if [[ -e $here/$inc ]]; then
                :
            elif [[ -n ${support_floor[$inc]:-} ]]; then
                ((support_floor[$inc] > own)) &&
                    fail "$file includes $inc, a test helper of a floor above its own"
            else
                fail "$file includes $inc from another test folder"
            fi
        fi
    done < <(project_includes "$file")
    if [[ ${kinds[$own]} == model ]]; then
        while IFS= read -r inc; do
            is_widget_header "$inc" && fail "$file includes <$inc>, a widget, on a model floor"
        done < <(system_includes "$file")
    fi
    return 0
}

# check_links CMAKEFILE OWN_FLOOR: the libraries a folder's targets link.
check_links() {
    local file=$1 own=$2 lib theirs
    if grep -q 'target_include_directories([^)]*tests/' "$file"; then
        fail "$file reaches into another test folder for its helpers"
    fi
    for lib in $(tr -s ' ()\n' '\n' < "$file" | grep -E '^(planzor_[a-z_]+|Qt6::Widgets)$' | sort -u); do
        if [[ $lib == Qt6::Widgets ]]; then
            [[ ${kinds[$own]} == model ]] && fail "$file links Qt Widgets on a model floor"
            continue
        fi
        [[ $lib == planzor_test* ]] && continue
        theirs=$(lib_floor "$lib")
        # A floor's own library, and the libraries of floors below it.
        ((theirs < 0)) && continue
        if ((theirs > own)); then
            fail "$file links $lib, a floor above its own"
        elif [[ ${kinds[$own]} == model && ${kinds[$theirs]} == ui ]]; then
            fail "$file links $lib, a widget floor, on a model floor"
        fi
    done
}

# src/: every folder on its floor.
while IFS= read -r file; do
    own=$(floor_of "${file#src/}")
    if ((own < 0)); then
        fail "$file: folder not in src/floors.txt"
        continue
    fi
    check_file "$file" "$own" ""
done < <(find src -name '*.h' -o -name '*.cpp' | sort)
for i in "${!floors[@]}"; do
    check_links "src/${floors[$i]}/CMakeLists.txt" "$i"
done

# tests/: a folder tests its own floor; the fuzz targets and the helpers stand on top.
while IFS= read -r file; do
    dir=$(dirname "$file")
    case $dir in
    tests/support | tests/fuzz*) own=$top ;;
    *)
        own=$(floor_of "${dir#tests/}")
        if ((own < 0)); then
            fail "$file: test folder not in src/floors.txt"
            continue
        fi
        ;;
    esac
    check_file "$file" "$own" "$dir"
done < <(find tests -name '*.h' -o -name '*.cpp' | sort)
while IFS= read -r file; do
    dir=$(dirname "$file")
    case $dir in
    tests | tests/support | tests/fuzz*) continue ;;
    esac
    check_links "$file" "$(floor_of "${dir#tests/}")"
done < <(find tests -name CMakeLists.txt | sort)

# bench/: on top of everything; test helpers only from tests/support.
while IFS= read -r file; do
    check_file "$file" "$top" "bench"
done < <(find bench -name '*.h' -o -name '*.cpp' | sort)

((status == 0)) && echo "layers: every include and link points down; no model floor uses widgets"
exit $status
