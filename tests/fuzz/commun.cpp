#include "tests/fuzz/commun.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "data/fichiers/cp1252.h"

namespace vimbalo::fuzz {

void dossier_de_fuzz() {
  static const bool fait = [] {
    namespace fs = std::filesystem;
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string modele = (base / "vimbalo-fuzz-XXXXXX").string();
    if (::mkdtemp(modele.data()) == nullptr) echec("mkdtemp impossible");
    fs::current_path(modele);
    return true;
  }();
  (void)fait;
}

void poser_fichier(const std::string& nom, std::string_view octets) {
  const int fd = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) echec("impossible de créer " + nom);
  std::size_t ecrits = 0;
  while (ecrits < octets.size()) {
    const ssize_t n = ::write(fd, octets.data() + ecrits, octets.size() - ecrits);
    if (n <= 0) echec("impossible d'écrire " + nom);
    ecrits += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

std::string octets_ecrits(const FileContent& contenu) {
  std::string octets;
  for (const auto& ligne : contenu.lines) octets += utf8_to_cp1252(ligne) + "\r\n";
  return octets;
}

void echec(const std::string& pourquoi) {
  std::fprintf(stderr, "ÉCHEC: %s\n", pourquoi.c_str());
  std::abort();
}

}  // namespace vimbalo::fuzz
