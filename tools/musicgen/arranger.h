#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "score.h"

namespace nw::musicgen {

struct Performance {
  std::vector<uint8_t> file;  // the Standard MIDI File
  double seconds = 0;         // from the first tick to the end of the last bar
  int bars = 0;
};

// Plays the score: every section's lines, chord patterns and grooves become notes, with the
// piece's own seeded looseness of timing and touch. Throws std::invalid_argument when the score
// is badly written (a tune that does not fit its bars, an unreadable chord...).
Performance Perform(const Piece& piece);

// One line about the piece: key, tempo, metre, length, form and instruments.
std::string Describe(const Piece& piece, const Performance& performance);

}  // namespace nw::musicgen
