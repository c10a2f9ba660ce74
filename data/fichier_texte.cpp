#include "data/fichier_texte.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace vimbalo {

std::optional<std::string> read_bytes(const std::string& name) {
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // Every data file fits in one buffer; a larger one goes on in the string.
  char tampon[16384];
  std::string octets;
  for (;;) {
    const ssize_t n = ::read(fd, tampon, sizeof tampon);
    if (n > 0) {
      octets.append(tampon, static_cast<std::size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      ::close(fd);  // a directory, a device gone: unreadable
      return std::nullopt;
    }
  }
  ::close(fd);
  return octets;
}

std::optional<std::string_view> LineReader::next() {
  if (pos_ >= text_.size()) return std::nullopt;
  const char* debut = text_.data() + pos_;
  const std::size_t reste = text_.size() - pos_;
  // memchr scans whole words at a time; most lines end with CR LF, a few with LF or CR alone.
  const auto* lf = static_cast<const char*>(std::memchr(debut, '\n', reste));
  const std::size_t jusqu_au_lf = lf ? static_cast<std::size_t>(lf - debut) : reste;
  const auto* cr = static_cast<const char*>(std::memchr(debut, '\r', jusqu_au_lf));
  if (cr) {
    const auto longueur = static_cast<std::size_t>(cr - debut);
    pos_ += longueur + (cr + 1 == lf ? 2 : 1);
    return std::string_view(debut, longueur);
  }
  pos_ += jusqu_au_lf + 1;
  return std::string_view(debut, jusqu_au_lf);
}

std::vector<std::string_view> line_views(std::string_view text) {
  std::vector<std::string_view> lignes;
  lignes.reserve(40);  // the longest data file, a full roster, has 36 lines
  LineReader lecteur(text);
  while (const auto ligne = lecteur.next()) lignes.push_back(*ligne);
  return lignes;
}

std::optional<std::vector<std::string>> read_lines(const std::string& name) {
  const auto octets = read_bytes(name);
  if (!octets) return std::nullopt;
  const std::string texte = cp1252_to_utf8(*octets);
  const auto vues = line_views(texte);
  return std::vector<std::string>(vues.begin(), vues.end());
}

std::optional<unsigned long long> file_size(const std::string& name) {
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<unsigned long long>(st.st_size);
}

}  // namespace vimbalo
