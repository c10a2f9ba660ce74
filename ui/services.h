#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ui {

class Window;
class FileDialogs;

struct Date {
  int weekday = 1;  // 1 = Sunday .. 7 = Saturday
  int day = 1;
  int month = 1;
  int year = 2000;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double time_of_day() = 0;  // seconds since midnight, with fractions
  virtual double monotonic() = 0;    // seconds from an arbitrary origin; never goes back
  virtual Date today() = 0;
};

// Uniform values in [0, 1).
class Random {
 public:
  virtual ~Random() = default;
  virtual void reseed_from_clock() = 0;
  virtual double next() = 0;
};

enum class Icon { none, critical, question, exclamation, information };
enum class Buttons { ok, ok_cancel, yes_no, yes_no_cancel };
enum class Answer { ok, cancel, yes, no };

struct Message {
  std::string text;  // lines separated by "\n"
  std::string title;
  Icon icon = Icon::none;
  Buttons buttons = Buttons::ok;
  Answer default_answer = Answer::ok;
};

// A box captioned «Attention !», the title of every warning and question the program asks.
inline Message attention(std::string text, Icon icon, Buttons buttons = Buttons::ok,
                         Answer default_answer = Answer::ok) {
  return {std::move(text), "Attention !", icon, buttons, default_answer};
}

// Modal message boxes.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual Answer show(const Message& message) = 0;
  // A modal prompt for a password, typed masked; nullopt when the user cancels it.
  virtual std::optional<std::string> ask_password(const std::string& text,
                                                  const std::string& title) {
    (void)text;
    (void)title;
    return std::nullopt;
  }
};

class Beeper {
 public:
  virtual ~Beeper() = default;
  virtual void beep() = 0;
};

// What became of a page sent to the printer.
struct PrintResult {
  enum class Outcome {
    printed,       // sent to the default printer
    saved_as_pdf,  // no printer, or printing failed: the page is a PDF in the documents folder
    failed,        // neither printed nor saved
  };
  Outcome outcome = Outcome::printed;
  std::string pdf_path;    // saved_as_pdf; when failed, the file that could not be written
  std::string reason;      // why the page was not printed
  std::string pdf_reason;  // failed: why the PDF could not be written
};

// What a page carries besides the window's image.
struct Page {
  std::string document_name;         // the print job's name, and the PDF's file name
  std::vector<std::string> heading;  // lines above the image: who, which class, when
};

// Prints a window's current content under the page's heading, scaled to one page (landscape
// when the window is wider than high), on the default printer without a dialog. Without a
// printer, or when printing fails, the page is written as "<document_name>.pdf" into the
// documents folder instead.
class Printer {
 public:
  virtual ~Printer() = default;
  virtual PrintResult print(const Window& window, const Page& page) = 0;
};

// What screens get from the desktop that tests must control.
struct Services {
  Clock& clock;
  Random& random;
  MessageBoxes& messages;
  Beeper& beeper;
  Printer& printer;
  FileDialogs& files;
};

}  // namespace ui
