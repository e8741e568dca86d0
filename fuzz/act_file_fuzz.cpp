// Act files and exported Acts come from players: any bytes must read into a usable record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "data/act_file.h"
#include "data/act_source.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  const nw::ActRecord act = nw::ReadActRecord(bytes);
  for (int16_t tile : act.Tiles)
    if (tile < 0 || tile > nw::kLastTile) std::abort();
  if (act.ActName.size() > nw::kMaxActName) std::abort();
  // What was read is written and read back unchanged.
  if (!(nw::ReadActRecord(nw::ActFileBytes(act)) == act)) std::abort();
  const nw::CustomActFile custom = nw::ReadCustomActBytes(bytes);
  if (!(nw::ReadCustomActBytes(nw::ExportedActBytes(custom.act)).act == custom.act)) std::abort();
  // A source made of it compiles back to the same record whenever it compiles at all.
  const nw::CompiledAct compiled = nw::CompileActSource(nw::DecompileAct(act));
  if (compiled.act && !(*compiled.act == act)) std::abort();
  return 0;
}
