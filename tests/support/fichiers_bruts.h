#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vimbalo::test {

// Data files written and read as raw bytes, without the code under test: Windows-1252 text
// with CR LF line ends, as the program keeps them.
void ecrire_octets(const std::filesystem::path& nom, std::string_view octets);
std::optional<std::string> lire_octets(const std::filesystem::path& nom);
// Each line followed by CR LF.
void ecrire_lignes(const std::filesystem::path& nom, const std::vector<std::string>& lignes);

// One class's options, as the options file holds them.
struct Options {
  std::string maitre;
  std::string enfant = "non";
  std::string chrono = "oui";
  std::array<std::string, 5> nbx{"", "5", "5", "5", "5"};
  std::array<std::string, 5> tps{"", "2", "2", "2", "2"};
  // tables[N] lists the tables asked at level N.
  std::array<std::vector<int>, 5> tables{std::vector<int>{},
                                         {1, 2, 3, 4, 5, 6, 7, 8, 9},
                                         {1, 2, 3, 4, 5, 6, 7, 8, 9},
                                         {1, 2, 3, 4, 5, 6, 7, 8, 9},
                                         {1, 2, 3, 4, 5, 6, 7, 8, 9}};
};

// The lines of the options file of `o`, label lines included.
std::vector<std::string> lignes_options(const Options& o);
// Writes "options" + the class suffix in the current folder.
void ecrire_options(int classe, const Options& o);

}  // namespace vimbalo::test
