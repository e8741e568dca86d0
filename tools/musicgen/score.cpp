/*
 * Each builder appends a new Voice of one kind to this section and returns it, so Voice setters
 * can be chained onto the call.
 */
#include "score.h"

namespace nw::musicgen {

Voice& Section::Line(int part, const Tune& tune) {
  // The returned reference stays valid only until the next voice is added to this section, because
  // the vector may reallocate.
  Voice& voice = voices.emplace_back();
  voice.part = part;
  voice.kind = Voice::kTune;
  voice.tune = tune;
  return voice;
}

Voice& Section::Comp(int part, std::string_view pattern) {
  Voice& voice = voices.emplace_back();
  voice.part = part;
  voice.kind = Voice::kPattern;
  voice.pattern = pattern;
  return voice;
}

Voice& Section::Beat(int part, const Groove& groove) {
  Voice& voice = voices.emplace_back();
  voice.part = part;
  voice.kind = Voice::kGroove;
  voice.groove = groove;
  return voice;
}

}  // namespace nw::musicgen
