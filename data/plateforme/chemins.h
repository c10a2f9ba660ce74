#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Paths made from the UTF-8 text the rest of the program holds, and back. A path's own narrow
// conversions (std::filesystem::path from a std::string, .string()) use the system's code page on
// Windows, which turns "Zoé" into another name; these go through UTF-8 on every system.
namespace vimbalo::plateforme {

inline std::filesystem::path chemin_utf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string texte_du_chemin(const std::filesystem::path& chemin) {
  const std::u8string texte = chemin.u8string();
  return std::string(texte.begin(), texte.end());
}

}  // namespace vimbalo::plateforme
