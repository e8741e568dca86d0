#!/usr/bin/env bash
# scripts/check-layers.sh on a small made-up src/: it must pass one that keeps the folder
# order, then refuse each break planted in it, naming the file and line.
set -uo pipefail
check="$(cd "$(dirname "$0")" && pwd)/check-layers.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The order written out again rather than read from the script, so a slip in its table shows.
order=(
  "base:"
  "draw:base"
  "platform:draw base"
  "data:platform draw base"
  "world:data platform draw base"
  "enemies:world data platform draw base"
  "ui:world data platform draw base"
  "play:enemies ui world data platform draw base"
  "campaign:play ui enemies world data platform draw base"
  "editor:campaign play ui enemies world data platform draw base"
  "app:campaign editor play ui enemies world data platform draw base"
)

# Every allowed include once, with the look-alikes that are not directives.
good="$tmp/good/src"
for entry in "${order[@]}"; do
  folder=${entry%%:*}
  mkdir -p "$good/$folder"
  {
    echo '#pragma once'
    echo '#include <vector>'
    echo "#include \"${folder}_parts.h\""
    for dep in ${entry#*:}; do echo "#include \"$dep/${dep}_thing.h\""; done
    echo '// app/ is never wanted here: #include "app/app_thing.h"'
    echo 'inline const char* kNote = "#include \"app/app_thing.h\"";'
  } > "$good/$folder/${folder}_thing.h"
  printf '#include "%s/%s_thing.h"\n' "$folder" "$folder" > "$good/$folder/${folder}_thing.cpp"
  echo '#pragma once' > "$good/$folder/${folder}_parts.h"
done
printf '#include <SDL2/SDL.h>\n#include <fluidsynth.h>\n#include <zlib.h>\n' >> "$good/platform/platform_thing.cpp"
echo '#include <zlib.h>' >> "$good/data/data_thing.cpp"

fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }

out=$("$check" "$good" 2>&1); rc=$?
if ((rc != 0)) || [[ -n $out ]]; then
  fail "the tree that keeps the order was refused (exit $rc):"$'\n'"$out"
fi

# file to plant in | line appended to it | the output line expected ({at} is file:line)
cases=(
  'enemies/enemies_thing.cpp|#include "play/hero.h"|{at}: enemies may not include play/hero.h'
  'play/play_thing.cpp|#include "app/app_thing.h"|{at}: play may not include app/app_thing.h'
  'campaign/campaign_thing.h|#include "app/app_thing.h"|{at}: campaign may not include app/app_thing.h'
  'data/data_thing.h|#include "world/game.h"|{at}: data may not include world/game.h'
  'ui/ui_thing.h|#include "enemies/enemies_thing.h"|{at}: ui may not include enemies/enemies_thing.h'
  'enemies/enemies_thing.h|#include "ui/ui_thing.h"|{at}: enemies may not include ui/ui_thing.h'
  'draw/draw_thing.cpp|#include "platform/platform_thing.h"|{at}: draw may not include platform/platform_thing.h'
  'base/base_thing.h|#include "draw/draw_thing.h"|{at}: base may not include draw/draw_thing.h'
  'world/world_thing.cpp|  	#  include "editor/editor_thing.h"  // indented|{at}: world may not include editor/editor_thing.h'
  'world/world_thing.h|#include "../game.h"|{at}: world may not include ../game.h (.. is not in the layer table)'
  'play/play_thing.h|#include "gadgets/gizmo.h"|{at}: play may not include gadgets/gizmo.h (gadgets is not in the layer table)'
  'game.h|#pragma once|{file}: not in a folder of the layer table'
  'gadgets/gizmo.h|#pragma once|{file}: folder gadgets is not in the layer table'
  'draw/draw_thing.cpp|#include <SDL2/SDL_image.h>|{at}:#include <SDL2/SDL_image.h>'
  'world/world_thing.cpp|#include <zlib.h>|{at}:#include <zlib.h>'
)
n=0
for row in "${cases[@]}"; do
  IFS='|' read -r file line expect <<< "$row"
  n=$((n + 1))
  src="$tmp/case$n/src"
  mkdir -p "$tmp/case$n"
  cp -r "$good" "$src"
  mkdir -p "$(dirname "$src/$file")"
  printf '%s\n' "$line" >> "$src/$file"
  at="$src/$file:$(wc -l < "$src/$file")"
  expect=${expect//\{at\}/$at}
  expect=${expect//\{file\}/$src/$file}
  out=$("$check" "$src" 2>&1); rc=$?
  named=$(grep -c "^$src/" <<< "$out")
  if ((rc != 1)) || ! grep -qFx -- "$expect" <<< "$out" || ((named != 1)); then
    fail "$file + '$line' (exit $rc), wanted only: $expect"$'\n'"$out"
  fi
done

((fails == 0)) && echo "check-layers: the good tree and $n broken ones judged right"
exit $((fails > 0))
