/*
 * Drives the game without a display, taking input from a parsed Script and time from a virtual
 * clock counted in 100 ns units. NextEvent hands out queued pending_ events first and then script
 * lines whose frame has been reached; a pump is counted each time both are exhausted. Present
 * advances the presented-frame count that gates the script, saves any requested shots, and ends
 * the run after maxFrames_. IdleUntil jumps the virtual clock past each deadline, which is also
 * what lets a minimised run move on after a fifth of a second.
 */
#include "platform/headless_platform.h"

#include <time.h>

#include <algorithm>
#include <iostream>

#include "base/errors.h"
#include "platform/picture_file.h"

namespace nw {
namespace {

constexpr double kVirtualStartOfDay = 12 * 3600.0;  // a virtual run starts at noon

int64_t RealNanoseconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

}  // namespace

HeadlessPlatform::HeadlessPlatform(Script script, uint32_t seed, int maxFrames)
    : script_(std::move(script)), seed_(seed), maxFrames_(maxFrames) {}

void HeadlessPlatform::Schedule(const ScriptLine& line) {
  // The search starts at nextLine_ and goes past every line already scheduled for the same frame,
  // so a new line is never taken before those, and a line for a past frame becomes the next one
  // taken.
  auto at = std::upper_bound(script_.lines.begin() + static_cast<long>(nextLine_), script_.lines.end(), line.frame,
                             [](int frame, const ScriptLine& l) { return frame < l.frame; });
  script_.lines.insert(at, line);
}

bool HeadlessPlatform::SetDisplayMode(int, int) { return true; }

void HeadlessPlatform::GetDesktopSize(int& width, int& height) {
  width = 1920;
  height = 1080;
}

void HeadlessPlatform::Present(const Picture& page) {
  ++presented_;
  lastPresented_ = page;
  // Shots are matched by frame over the whole script, so every shot line for the frame being
  // presented writes its file.
  for (const ScriptLine& line : script_.lines) {
    if (line.kind == ScriptLine::Kind::Shot && line.frame == presented_ && !SavePicture(page, line.path))
      std::cerr << "netherway-headless: could not write " << line.path << "\n";
  }
  // The QuitGame is thrown only after the page has been counted and any shot for it saved.
  if (presented_ >= maxFrames_) throw QuitGame{3};
}

void HeadlessPlatform::SetMinimised() {
  minimised_ = true;
  minimisedAt_ = clock_;
}

bool HeadlessPlatform::DownLongEnough() const {
  // kFrequency / 5 is 2,000,000 counts, 0.2 s on the clock.
  return minimised_ && clock_ - minimisedAt_ >= kFrequency / 5;
}

void HeadlessPlatform::Minimise() {
  if (minimised_) return;
  SetMinimised();
  pending_.push_back({EventKind::Minimised, 0});
}

void HeadlessPlatform::ShowErrorBox(const std::string& title, const std::string& text) {
  errorBoxes_.push_back(title + "\n" + text);
  std::cerr << title << "\n" << text << "\n";
}

bool HeadlessPlatform::TakeScriptEvent(PlatformEvent& event) {
  while (nextLine_ < script_.lines.size()) {
    const ScriptLine& line = script_.lines[nextLine_];
    // A minimised game is frozen and no frames pass: after it has stayed down a moment,
    // the script moves on to its next line.
    if (line.frame > presented_ && !DownLongEnough()) return false;
    ++nextLine_;
    switch (line.kind) {
      case ScriptLine::Kind::Key:
        // Codes 1, 2 and 4 are delivered as mouse-button presses rather than key presses.
        if (line.value == 1 || line.value == 2 || line.value == 4) {
          event = {EventKind::MouseDown, line.value};
        } else {
          event = {EventKind::KeyDown, line.value};
          // As on a real keyboard, these keys type their control character too.
          if (line.value == 8 || line.value == 13 || line.value == 27) pending_.push_back({EventKind::Char, line.value});
        }
        return true;
      case ScriptLine::Kind::Char: event = {EventKind::Char, line.value}; return true;
      case ScriptLine::Kind::Minimise:
        // A minimise while already down, or a restore while up, is dropped, and the next line is
        // read at once.
        if (minimised_) continue;
        SetMinimised();
        event = {EventKind::Minimised, 0};
        return true;
      case ScriptLine::Kind::Restore:
        if (!minimised_) continue;
        minimised_ = false;
        event = {EventKind::Restored, 0};
        return true;
      case ScriptLine::Kind::End: event = {EventKind::ScriptEnded, 0}; return true;
      case ScriptLine::Kind::Close: event = {EventKind::CloseRequested, 0}; return true;
      case ScriptLine::Kind::Hold:
      // Hold lines are answered by IsHeld and shot lines by Present, so they yield no event here.
      case ScriptLine::Kind::Shot: continue;
    }
  }
  if (DownLongEnough()) {
    // Nothing left that could restore the window: the run is over.
    event = {EventKind::CloseRequested, 0};
    return true;
  }
  return false;
}

bool HeadlessPlatform::NextEvent(PlatformEvent& event) {
  if (!pending_.empty()) {
    event = pending_.front();
    pending_.pop_front();
    return true;
  }
  if (TakeScriptEvent(event)) return true;
  ++pumps_;  // one pump has delivered everything it had
  return false;
}

bool HeadlessPlatform::IsHeld(int code) {
  // Both ends of a hold's range count: "hold X 10..12" is held while 10, 11 or 12 pages have been
  // presented.
  for (const ScriptLine& line : script_.lines) {
    if (line.kind == ScriptLine::Kind::Hold && line.value == code && presented_ >= line.frame &&
        presented_ <= line.lastFrame)
      return true;
  }
  return false;
}

// Dividing the monotonic nanoseconds by 100 gives the same 10 MHz units as the virtual clock.
int64_t HeadlessPlatform::Counter() { return realClock_ ? RealNanoseconds() / 100 : clock_; }

int64_t HeadlessPlatform::CounterFrequency() { return kFrequency; }

void HeadlessPlatform::IdleUntil(int64_t deadline) {
  if (!realClock_) {
    // The clock lands one count past the deadline and never moves back for a deadline already
    // passed.
    clock_ = std::max(clock_, deadline + 1);
    return;
  }
  // The real clock: sleep until about 2 ms before the deadline, the rest is spun by Wait.
  const int64_t spare = deadline - Counter() - kFrequency / 500;
  if (spare > 0) {
    // Example: a spare of 12,345,678 counts sleeps 1 s and 234,567,800 ns.
    timespec ts{static_cast<time_t>(spare / kFrequency), static_cast<long>((spare % kFrequency) * 100)};
    nanosleep(&ts, nullptr);
  }
}

double HeadlessPlatform::TimeOfDay() {
  // A virtual run reads noon plus elapsed virtual seconds; on the real clock the monotonic count
  // is added to noon instead.
  return kVirtualStartOfDay + static_cast<double>(Counter()) / static_cast<double>(kFrequency);
}

}  // namespace nw
