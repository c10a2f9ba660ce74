#include "ui/testing/fake_services.h"

#include <QImage>

#include "ui/window.h"

namespace ui::testing {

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

FakePrinter::FakePrinter() = default;
FakePrinter::~FakePrinter() = default;

bool FakePrinter::print(const Window& window) {
  if (!succeed) return false;
  pages.push_back(window.grab());
  return true;
}

}  // namespace ui::testing
