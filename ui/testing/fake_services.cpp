#include "ui/testing/fake_services.h"

#include <QImage>
#include <cmath>

#include "ui/window.h"

namespace ui::testing {

void FakeClock::advance(double seconds) {
  time_of_day_ = std::fmod(time_of_day_ + seconds, 24 * 3600.0);
  monotonic_ += seconds;
}

double FakeRandom::next() {
  if (!values.empty()) {
    last = values.front();
    values.pop_front();
  }
  return last;
}

Answer FakeMessageBoxes::show(const Message& message) {
  shown.push_back(message);
  if (answers.empty()) return message.default_answer;
  const Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

std::optional<std::string> FakeMessageBoxes::ask_password(const std::string& text,
                                                          const std::string& title) {
  password_prompts.push_back(title + ": " + text);
  if (passwords.empty()) return std::nullopt;
  auto answer = passwords.front();
  passwords.pop_front();
  return answer;
}

std::optional<std::string> FakeFileDialogs::open_file(const std::string& title,
                                                      const std::string& folder, const std::string&,
                                                      const std::vector<std::string>&) {
  titles.push_back(title);
  folders.push_back(folder);
  if (paths.empty()) return std::nullopt;
  auto answer = paths.front();
  paths.pop_front();
  return answer;
}

FakePrinter::FakePrinter() = default;
FakePrinter::~FakePrinter() = default;

PrintResult FakePrinter::print(const Window& window, const Page& page) {
  pages.push_back(window.grab());
  names.push_back(page.document_name);
  headings.push_back(page.heading);
  return result;
}

}  // namespace ui::testing
