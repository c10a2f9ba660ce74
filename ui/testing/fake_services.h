#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ui/file_dialogs.h"
#include "ui/services.h"

class QImage;

namespace ui::testing {

class FakeClock : public Clock {
 public:
  double time_of_day() override { return time_of_day_; }
  double monotonic() override { return monotonic_; }
  Date today() override { return today_; }
  // Moves both readings forward together (time of day wraps at midnight).
  void advance(double seconds);
  double time_of_day_ = 9 * 3600.0;
  double monotonic_ = 1000.0;
  Date today_{5, 24, 12, 2026};  // Thursday 24 December 2026
};

// Gives the scripted values in order, then repeats the last (0 when none).
class FakeRandom : public Random {
 public:
  void reseed_from_clock() override { ++reseeds; }
  double next() override;
  std::deque<double> values;
  double last = 0;
  int reseeds = 0;
};

// Records every box shown; answers with the next scripted answer, else the default button.
class FakeMessageBoxes : public MessageBoxes {
 public:
  Answer show(const Message& message) override;
  std::vector<Message> shown;
  std::deque<Answer> answers;
  // Password prompts: each text asked is kept; the next scripted entry answers (nullopt is
  // Cancel), Cancel when none is left.
  std::optional<std::string> ask_password(const std::string& text,
                                          const std::string& title) override;
  std::vector<std::string> password_prompts;
  std::deque<std::optional<std::string>> passwords;
};

class FakeBeeper : public Beeper {
 public:
  void beep() override { ++beeps; }
  int beeps = 0;
};

// Keeps the images it was asked to print, the documents' names and the pages' headings;
// answers with `result`.
class FakePrinter : public Printer {
 public:
  FakePrinter();
  ~FakePrinter() override;
  PrintResult print(const Window& window, const Page& page) override;
  std::vector<QImage> pages;
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> headings;
  PrintResult result;
};

// Answers each file dialog with the next scripted path (nullopt is Cancel), Cancel when none is
// left; keeps the title and folder each one was opened with.
class FakeFileDialogs : public FileDialogs {
 public:
  std::optional<std::string> open_file(const std::string& title, const std::string& folder,
                                       const std::string& filter_name,
                                       const std::vector<std::string>& extensions) override;
  std::vector<std::string> titles;
  std::vector<std::string> folders;
  std::deque<std::optional<std::string>> paths;
};

struct FakeServices {
  FakeClock clock;
  FakeRandom random;
  FakeMessageBoxes messages;
  FakeBeeper beeper;
  FakePrinter printer;
  FakeFileDialogs files;
  Services services{clock, random, messages, beeper, printer, files};
};

}  // namespace ui::testing
