#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // Anything that reaches SDL in a test stays off the real display and sound card.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
