// The save file is the player's: any bytes must read without harm, and what is read must
// write and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "data/progress.h"
#include "data/save_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const nw::SaveFileContents contents = nw::ReadSaveBytes(std::span<const uint8_t>(data, size));
  if (contents.kind == nw::SaveFileKind::kUnknown && !(contents.save == nw::SaveData{})) std::abort();
  const nw::SaveFileContents again = nw::ReadSaveBytes(nw::SaveFileBytes(contents.save));
  if (again.kind != nw::SaveFileKind::kCurrent || !(again.save == contents.save)) std::abort();
  const nw::UnlockFlags flags = nw::DeriveUnlockFlags(contents.save);
  if (flags.ZonesOpen < 0 || flags.ZonesOpen > 11) std::abort();
  (void)nw::AllComplete(contents.save);
  return 0;
}
