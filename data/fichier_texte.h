#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The writers of the same files.
#include "data/ecriture_atomique.h"

namespace vimbalo {

// Text in memory is UTF-8; on disk it is Windows-1252. Undefined bytes (0x81, 0x8D, ...) map to
// the C1 code points of the same value, so any file reads back to the same bytes.
std::string cp1252_to_utf8(std::string_view bytes);
// Characters that Windows-1252 cannot hold become '?'; callers check with cp1252_can_hold first.
std::string utf8_to_cp1252(std::string_view utf8);
bool cp1252_can_hold(std::string_view utf8);

// The bytes of a file of the data folder (the current directory), as stored; nullopt when the
// file does not exist or cannot be read.
std::optional<std::string> read_bytes(const std::string& name);

// The lines of a text, UTF-8 or as stored (line ends are the same bytes in both), as views into
// it. CR LF, LF and a lone CR each end a line; a last line without end counts, an end after the
// last line adds no empty line.
std::vector<std::string_view> line_views(std::string_view text);

// The lines of a text one at a time, split as line_views does, without building a list.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}
  // The next line, nullopt after the last one.
  std::optional<std::string_view> next();

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Lines of a file of the data folder (the current directory), decoded to UTF-8. Accepts CR LF,
// LF and a last line without end (and a lone CR, as some editors write). nullopt when the file
// does not exist or cannot be read.
std::optional<std::vector<std::string>> read_lines(const std::string& name);

// Size of a file of the data folder in bytes, nullopt when it does not exist.
std::optional<unsigned long long> file_size(const std::string& name);

}  // namespace vimbalo
