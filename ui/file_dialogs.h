#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ui {

// Choosing a file to open, through the desktop's standard dialog: a service of its own so that
// tests name the file instead.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // A modal dialog opened on `folder`, showing the files whose names end in one of `extensions`
  // (without the dot; a second filter shows every file). The path chosen, nullopt when the user
  // cancels.
  virtual std::optional<std::string> open_file(const std::string& title, const std::string& folder,
                                               const std::string& filter_name,
                                               const std::vector<std::string>& extensions) = 0;
};

// Qt's own dialog, whatever the desktop: in the program's language, the same on every computer.
class QtFileDialogs : public FileDialogs {
 public:
  std::optional<std::string> open_file(const std::string& title, const std::string& folder,
                                       const std::string& filter_name,
                                       const std::vector<std::string>& extensions) override;
};

}  // namespace ui
