#pragma once
// Which weapons an Act lets the hero use: the early training courses teach one weapon at a
// time, everywhere else both are allowed.

namespace nw {

struct AllowedWeapons {
  bool umbrella = true, bombs = true;
};

constexpr AllowedWeapons WeaponsAllowedIn(int actNumber) {
  if (actNumber < 0 || actNumber > 9) return {};
  const int course = actNumber + 1;
  return {course != 1 && course != 2 && course != 6, course != 1 && course != 3 && course != 6 && course != 7};
}

}  // namespace nw
