#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace vimbalo::test {

// A text as a test name can show it: printable ASCII kept, other bytes as \xNN.
inline std::string lisible(std::string_view texte) {
  std::string sortie;
  for (const char c : texte) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7F) {
      sortie += c;
    } else {
      char code[5];
      std::snprintf(code, sizeof code, "\\x%02X", b);
      sortie += code;
    }
  }
  return sortie;
}

}  // namespace vimbalo::test
