#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/fichiers/fichier_texte.h"

namespace vimbalo::fuzz {

// Makes a private folder (in memory when the system has one) the current directory, once: the
// readers look for their files there.
void dossier_de_fuzz();

// Puts the bytes in place as the file `nom` of that folder, without the code under test.
void poser_fichier(const std::string& nom, std::string_view octets);

inline std::string_view texte(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The bytes a writer stores for this content: each line in Windows-1252, ended with CR LF.
std::string octets_ecrits(const FileContent& contenu);

// Stops the run with the case's explanation: libFuzzer keeps the input that led here.
[[noreturn]] void echec(const std::string& pourquoi);

}  // namespace vimbalo::fuzz
