#!/usr/bin/env bash
# build.sh DIR TYPE [extra cmake args...]: configures (once) and builds the tree in DIR.
# Warnings are errors when CI is set.
set -euo pipefail
dir=$1; type=$2; shift 2
werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DNW_WERROR="$werror" "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"
