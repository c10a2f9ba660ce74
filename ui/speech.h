#pragma once

#include <functional>
#include <string>

namespace ui {

// A voice that reads texts aloud, one after the other.
class Speech {
 public:
  enum class State {
    starting,     // the engine is being created: what is said now waits for it
    ready,        // a voice speaks
    unavailable,  // no voice works on this computer (no speech service, no French voice, no sound)
  };
  virtual ~Speech() = default;
  virtual State state() const = 0;
  // Speaks `text` after what is already queued; `done` runs once it has been spoken, or as soon
  // as it is known that it will not be (no voice), never from inside say(). stop() drops what is
  // queued or being said, and their `done`.
  virtual void say(const std::string& text, std::function<void()> done = {}) = 0;
  virtual void stop() = 0;
  // The voice that speaks, as «À propos» names it ("" until known, or when none).
  virtual std::string voice_name() const = 0;
};

}  // namespace ui
