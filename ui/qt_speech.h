#pragma once

#include <functional>
#include <memory>

#include "ui/speech.h"

namespace ui {

// Qt's text to speech (speech-dispatcher, espeak-ng) in French. The engine takes seconds to
// come up: it is created once, by start(), on a thread of its own, so that neither the program's
// start nor a question ever waits for it. What is said before it is ready waits for it.
class QtSpeech : public Speech {
 public:
  QtSpeech();
  ~QtSpeech() override;
  QtSpeech(const QtSpeech&) = delete;
  QtSpeech& operator=(const QtSpeech&) = delete;

  // Creates the engine; only the first call does anything. Until then the state is `starting`.
  void start();
  State state() const override;
  void say(const std::string& text, std::function<void()> done = {}) override;
  void stop() override;
  std::string voice_name() const override;
  // Runs on the window's thread each time the state changes, and when a text starts sounding.
  void on_change(std::function<void()> handler);
  // How many texts have started sounding so far (for measures and tests).
  int started() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ui
