#!/usr/bin/env bash
# The game is a library over a thin platform layer: only src/platform/ may include SDL,
# SDL_image, SDL_mixer or FluidSynth, and zlib stays in src/platform/ or src/data/.
# The folders of src/ also stack one way: a folder may include itself and the folders named
# on its row, and a row may only name folders from rows above it, so no include points back up.
# A new folder goes into this table on purpose; files outside it are refused.
#
# folder    may include
layers='
base
draw        base
platform    draw base
data        platform draw base
world       data platform draw base
enemies     world data platform draw base
ui          world data platform draw base
play        enemies ui world data platform draw base
campaign    play ui enemies world data platform draw base
editor      campaign play ui enemies world data platform draw base
app         campaign editor play ui enemies world data platform draw base
'
# Usage: scripts/check-layers.sh [SRC]  (SRC defaults to this repository's src/; tests pass a copy)
set -euo pipefail
if (($# > 0)); then
  root=${1%/}
else
  cd "$(dirname "$0")/.."
  root=src
fi
[[ -d $root ]] || { echo "error: $root is not a folder" >&2; exit 2; }

files=()
while IFS= read -r -d '' f; do files+=("$f"); done < <(find "$root" -mindepth 1 ! -type d -print0 | sort -z)
((${#files[@]})) || exit 0

# One pass over every file; no git, so a copy of the tree checks the same as the repository.
awk -v table="$layers" -v root="$root" '
BEGIN {
  rows = split(table, row, "\n")
  for (r = 1; r <= rows; r++) {
    k = split(row[r], w, " ")
    if (k == 0) continue
    for (j = 2; j <= k; j++)
      if (!(w[j] in known)) {
        # Only folders on earlier rows, or the order could loop.
        print "error: layer table: " w[1] " lists " w[j] ", which is not on a row above it" > "/dev/stderr"
        broken = 1
      }
    known[w[1]] = 1
    allowed[w[1], w[1]] = 1
    for (j = 2; j <= k; j++) allowed[w[1], w[j]] = 1
  }
  if (broken) exit 2
  skip = length(root) + 2
  for (i = 1; i < ARGC; i++) {
    f = ARGV[i]; rel = substr(f, skip)
    if (rel !~ /\//) {
      print f ": not in a folder of the layer table"; bad = 1
    } else {
      d = rel; sub(/\/.*/, "", d)
      if (!(d in known) && !(d in named)) {
        print f ": folder " d " is not in the layer table"; bad = 1; named[d] = 1
      }
    }
  }
}
FNR == 1 {
  rel = substr(FILENAME, skip)
  folder = rel ~ /\// ? rel : ""
  sub(/\/.*/, "", folder)
}
/#[[:space:]]*include[[:space:]]*[<"](SDL2?\/|SDL[_.]|fluidsynth)/ && folder != "platform" {
  sdl = sdl FILENAME ":" FNR ":" $0 "\n"
}
/#[[:space:]]*include[[:space:]]*[<"]zlib\.h/ && folder != "platform" && folder != "data" {
  zlib = zlib FILENAME ":" FNR ":" $0 "\n"
}
# Only a real directive: the line starts with the #include; a quoted name without a slash
# is in the same folder.
/^[ \t]*#[ \t]*include[ \t]*"[^"]*\// && (folder in known) {
  inc = $0
  sub(/^[ \t]*#[ \t]*include[ \t]*"/, "", inc)
  sub(/".*/, "", inc)
  to = inc
  sub(/\/.*/, "", to)
  if (!((folder, to) in allowed)) {
    print FILENAME ":" FNR ": " folder " may not include " inc (to in known ? "" : " (" to " is not in the layer table)")
    bad = 1
  }
}
END {
  if (broken) exit 2
  fflush()
  if (bad) print "error: includes against the folder order in the table at the top of scripts/check-layers.sh" > "/dev/stderr"
  if (sdl != "") {
    printf "%s", sdl; fflush()
    print "error: SDL or FluidSynth included outside src/platform/" > "/dev/stderr"; bad = 1
  }
  if (zlib != "") {
    printf "%s", zlib; fflush()
    print "error: zlib included outside src/platform/ and src/data/" > "/dev/stderr"; bad = 1
  }
  exit bad
}' "${files[@]}"
