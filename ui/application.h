#pragma once

#include <functional>
#include <memory>
#include <string>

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
// The family that shows the texts of a font family ("Arial": the free font that stands in for it).
std::string family_in_use(const std::string& family);
// Whether a font family is installed on this computer.
bool font_installed(const std::string& family);

}  // namespace ui
