/*
 * Prompts for one line of text, drawn between ">" and "<" under a title over the menu background.
 * Each frame, TextEntry reads one character from m.LastChar. Enter and Escape end the prompt, and
 * anything else goes to TypeIntoEntry, which handles Backspace, the case mode, the forbidden
 * characters and the length limit. Enter returns the text only when it is not empty; Escape
 * returns an empty text.
 */
#include "ui/text_entry.h"

#include "draw/raster.h"
#include "draw/text.h"
#include "platform/pacing.h"
#include "platform/sound.h"
#include "ui/decor.h"

namespace nw {
namespace {

// These are the ASCII codes that arrive in m.LastChar for these keys.
constexpr int kBackspace = 8, kEnter = 13, kEscape = 27;

bool IsLower(int c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(int c) { return c >= 'A' && c <= 'Z'; }

int AdjustCase(const std::string& text, int c, int caseMode) {
  switch (caseMode) {
    case kWordCapitals:
      // A letter at the start, or after a space, is raised and any other letter is lowered, using
      // the ASCII distance of 32. Typing "jOHN sMITH" gives "John Smith".
      if (text.empty() || text.back() == ' ') return IsLower(c) ? c - 32 : c;
      return IsUpper(c) ? c + 32 : c;
    case kUpperCase: return IsLower(c) ? c - 32 : c;
    case kLowerCase: return IsUpper(c) ? c + 32 : c;
    default: return c;
  }
}

}  // namespace

bool TypeIntoEntry(std::string& text, int character, int maximum, std::string_view forbidden, int caseMode) {
  if (character == kBackspace) {
    if (text.empty()) return false;
    text.pop_back();
    return true;
  }
  // Control codes other than Backspace are ignored here; Enter and Escape are dealt with before
  // this is called.
  if (character < 32 || character > 126) return false;
  const char c = static_cast<char>(AdjustCase(text, character, caseMode));
  // The test uses the character after case adjustment, so in upper-case mode a forbidden "A" also
  // blocks a typed "a".
  if (forbidden.find(c) != std::string_view::npos) return false;
  // With a maximum of 10, at most 9 characters are kept. A maximum of 1 or less accepts none.
  if (static_cast<int>(text.size()) >= maximum - 1) return false;
  text += c;
  return true;
}

std::string TextEntry(Game& game, std::string_view title, std::string_view initial, int maximum,
                      std::string_view forbidden, int caseMode) {
  MainWindow& m = game.Main;
  FillPage(m, kWhite, kFramePeriod);
  std::string text(initial);
  // A stale character from the previous screen would otherwise be typed straight into the text.
  m.LastChar = 0;
  if (!game.Decor.backgroundReady) PlaceMenuStars(game);
  BeginFrames(m);
  for (;;) {
    DrawMenuBackground(game);
    DrawTextCentred(m, title, 2, 200, kSrcPaint, kSrcAnd);
    DrawTextCentred(m, ">" + text + "<", 2, 230, kSrcPaint, kSrcAnd);
    const int c = m.LastChar;
    if (c == kEnter) {
      m.LastChar = 0;
      m.LastKey = 0;
      // Enter on an empty text is consumed and ignored, and the prompt stays open.
      if (!text.empty()) {
        PlaySound(m, "land");
        return text;
      }
    } else if (c == kEscape) {
      m.LastChar = 0;
      m.LastKey = 0;  // the same press must not also back the caller out
      PlaySound(m, "portal2");
      return {};
    } else if (c != 0) {
      const bool typed = TypeIntoEntry(text, c, maximum, forbidden, caseMode);
      // Backspace is silent; only an appended character plays the sound.
      if (typed && c != kBackspace) PlaySound(m, "drop");
      m.LastChar = 0;
    }
    EndFrame(m);
  }
}

}  // namespace nw
