#include "platform/controls.h"

#include <cstdint>

#include "platform/keys.h"

namespace nw {

ControlSetupState AssignControl(const Controls& chosen, int step, int code) {
  if (step < 1 || step > kControlCount || code <= 0 || code > INT16_MAX || code == kKeyEscape) {
    return {step, chosen};
  }
  // The controls before this step were all chosen in this pass.
  for (int earlier = 1; earlier < step; ++earlier) {
    if (chosen.codes[static_cast<size_t>(earlier - 1)] == code) return {earlier, chosen};
  }
  ControlSetupState next{step + 1, chosen};
  next.controls.codes[static_cast<size_t>(step - 1)] = static_cast<int16_t>(code);
  return next;
}

}  // namespace nw
