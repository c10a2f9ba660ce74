#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/speech.h"

namespace ui::testing {

// Keeps what it is asked to say; a text is spoken when the test says so (finish), in order.
class FakeSpeech : public Speech {
 public:
  State state() const override { return state_; }
  void say(const std::string& text, std::function<void()> done) override {
    said.push_back(text);
    if (state_ == State::unavailable) {
      if (done) late_.push_back(std::move(done));
      return;
    }
    queue_.push_back({text, std::move(done)});
  }
  void stop() override {
    ++stops;
    queue_.clear();
  }
  std::string voice_name() const override {
    return state_ == State::ready ? "la voix de test" : "";
  }
  // The first text waiting has been spoken: its `done` runs. False when none waits.
  bool finish() {
    if (queue_.empty()) return false;
    auto done = std::move(queue_.front().second);
    queue_.pop_front();
    if (done) done();
    return true;
  }
  // The `done` of texts said while unavailable, as the event loop would run them.
  void run_late() {
    auto late = std::move(late_);
    late_.clear();
    for (auto& d : late) d();
  }
  std::size_t waiting() const { return queue_.size(); }

  State state_ = State::ready;
  std::vector<std::string> said;
  int stops = 0;

 private:
  std::deque<std::pair<std::string, std::function<void()>>> queue_;
  std::vector<std::function<void()>> late_;
};

}  // namespace ui::testing
