#!/usr/bin/env bash
# The game is a library over a thin platform layer: only src/platform/ may include SDL,
# SDL_image, SDL_mixer or FluidSynth, and zlib stays in src/platform/ or src/data/.
set -euo pipefail
cd "$(dirname "$0")/.."
bad=0
if git grep -nE '#\s*include\s*[<"](SDL2?/|SDL[_.]|fluidsynth)' -- 'src/' ':!src/platform/'; then
  echo "error: SDL or FluidSynth included outside src/platform/" >&2; bad=1
fi
if git grep -nE '#\s*include\s*[<"]zlib\.h' -- 'src/' ':!src/platform/' ':!src/data/'; then
  echo "error: zlib included outside src/platform/ and src/data/" >&2; bad=1
fi
exit $bad
