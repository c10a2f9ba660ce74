#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The writers of the same files.
#include "data/fichiers/ecriture_atomique.h"

namespace vimbalo {

// Outcome of a reading that found something other than a readable file of ours. A failed
// reading names the file and the reason, in French, as WriteStatus does for a write.
struct ReadStatus {
  std::string file;    // empty when the file was read, or when it does not exist
  std::string reason;  // "ce n'est pas un fichier", "fichier trop grand (plus de 1 Mo)", ...
  bool ok() const { return file.empty(); }
  // "Impossible de lire classe.002 : accès refusé"
  std::string message() const;
  static ReadStatus success() { return {}; }
  static ReadStatus failure(std::string file, std::string reason);
};

// What read_file found: the bytes as stored, or none and the status saying why. A file that does
// not exist has neither bytes nor a failure: each reader decides what that means.
struct FileBytes {
  std::optional<std::string> bytes;
  ReadStatus status;
  bool missing() const { return !bytes && status.ok(); }
};

// Bounds far above what the program writes (a full roster is under 2 kB): a larger file is not
// one of ours, and reading it whole would only exhaust the memory.
inline constexpr std::size_t max_octets_liste_classes = std::size_t{1} << 20;
inline constexpr std::size_t max_octets_noms = std::size_t{4} << 20;
inline constexpr std::size_t max_octets_options = std::size_t{1} << 20;
inline constexpr std::size_t max_octets_records = std::size_t{1} << 20;
inline constexpr std::size_t max_octets_fichier = std::size_t{16} << 20;  // any other text file

// Whether a symbolic link at the file's name is followed: never for the files of the data folder,
// which others may write (a link there could lead to any file of whoever runs the program); a
// file the teacher picked elsewhere is read wherever its link leads.
enum class Liens { refuses, suivis };

// What a reader builds on what it reads. A loader takes a file as it stands (a last line without
// end counts: a file edited by hand). A save that reads a file again to write it back with its own
// change must have it whole: a file that is empty (its first line missing) or ends inside a line
// was cut short (a network share's client that kept an older, shorter size), and is refused; so
// is one that went back to an older version (generations.h).
enum class Relecture { telle_quelle, avant_reecriture };

// Reads a file of the data folder (the current directory) whole, to its end as the server knows
// it: read until the end, the size asked again of the server there (a network share's client may
// keep an older one), never the size a look at the file gave. Only a regular file is read: a
// symbolic link (unless `liens` says to follow it), a pipe, a device or a folder is refused
// without waiting on it; so is a file above max_bytes, and one cut short (see Relecture).
FileBytes read_file(const std::string& name, std::size_t max_bytes, Liens liens = Liens::refuses,
                    Relecture relecture = Relecture::telle_quelle);

// The lines of a text one at a time, UTF-8 or as stored (line ends are the same bytes in both), as
// views into it. CR LF, LF and a lone CR each end a line; a last line without end counts, an end
// after the last line adds no empty line. The one line splitter of the data files.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}
  // The next line, nullopt after the last one.
  std::optional<std::string_view> next();

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// What read_file_lines found: the lines, or none and the status saying why, as in FileBytes.
struct FileLines {
  std::optional<std::vector<std::string>> lines;
  ReadStatus status;
  bool missing() const { return !lines && status.ok(); }
};

// Lines of a file of the data folder (the current directory), read as read_file reads it and
// decoded to UTF-8. Accepts CR LF, LF and a last line without end (and a lone CR, as some editors
// write), unless `relecture` says the file is read again to be written back.
FileLines read_file_lines(const std::string& name, std::size_t max_bytes,
                          Relecture relecture = Relecture::telle_quelle);

// Why a save did not build on a file it read again, as it tells the user: the reason itself for
// a file cut short or put back to an older version (generations.h), which the user must hear
// of, "lecture impossible" for the rest.
std::string raison_pour_la_sauvegarde(const ReadStatus& status);

// Size of a file of the data folder in bytes, nullopt when it does not exist or is no regular
// file (a link is not followed).
std::optional<unsigned long long> file_size(const std::string& name);

}  // namespace vimbalo
