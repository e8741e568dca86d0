#pragma once
#include <stdexcept>
#include <string>

namespace nw {

// Error numbers shown in the "Unexpected Error!" box, in the classic numbering players
// and the author know from the original error reports.
enum ErrorNumber : int {
  kErrOverflow = 6,
  kErrOutOfMemory = 7,
  kErrOutOfRange = 9,
  kErrInternal = 51,
  kErrFileNotFound = 53,
  kErrFileAccess = 75,
  kErrBadFileFormat = 321,
  kErrBadPicture = 481,
};

// An error the game cannot go on from. It travels up to the one fatal-error exit.
class FatalError : public std::runtime_error {
 public:
  FatalError(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
  int Number() const { return number_; }

 private:
  int number_;
};

// Leaves the program normally from deep inside a screen (Quit, the end of a file given on
// the command line, the window closed, a headless script's end).
struct QuitGame {
  int exitCode = 0;
  bool windowClosed = false;  // the player closed the window (or the desktop asked it to close)
};

}  // namespace nw
