#pragma once

#include <functional>
#include <memory>

class QApplication;

namespace ui {

// The program's one application object. Maps the fonts the windows name (Arial, MS Sans Serif)
// to the metric-compatible free fonts shipped with the program.
class Application {
 public:
  Application(int& argc, char** argv);
  ~Application();
  int run();  // the event loop, until quit()
  void quit();

  // Scale at which a window of this design size fits the primary screen's available area.
  static double fitting_scale(int width_twips, int height_twips);

 private:
  std::unique_ptr<QApplication> app_;
};

// Runs a function once the current event has been handled (never inside the caller).
void post(std::function<void()> task);
// Installs the font substitutions without an Application (tests create their own QApplication).
void install_font_substitutions();

}  // namespace ui
