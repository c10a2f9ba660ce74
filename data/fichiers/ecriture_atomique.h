#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vimbalo {

// Outcome of a file rewrite. A failed write names the file and the reason, in French, so the
// screens can show it as it stands.
struct WriteStatus {
  std::string file;    // empty when the write succeeded
  std::string reason;  // "disque plein", "accès refusé", ...
  bool ok() const { return file.empty(); }
  // "Impossible d'écrire classe.002 : disque plein"
  std::string message() const;
  static WriteStatus success() { return {}; }
  static WriteStatus failure(std::string file, std::string reason);
};

// A whole file as a writer lays it out. A non-empty refusal says why it must not be written
// (a text that would read back differently); the file is then left alone.
struct FileContent {
  std::string name;
  std::vector<std::string> lines;
  std::string refusal;
};

// Rewrites a file of the data folder atomically and durably: a temporary file in the same
// folder, each line encoded and ended with CR LF, flushed to disk, renamed over the old file.
// On any failure the old file stays as it was and the status names the file. A refusal, or a
// line that would not read back the same (a line break, a character Windows-1252 cannot hold),
// writes nothing.
//
// Several computers may save into one shared folder at once: each temporary file is named
// after the host, the process and a random part (".classe.002.salle-3-1a2b3c4d.812.9f….tmp"),
// created only if no file has that name, and removed by nobody but the saver that created it.
WriteStatus write_file(const FileContent& file);

// Rewrites several files of the data folder, each as write_file does and in the given order,
// with the folder flushed once at the end. A file that fails does not stop the others; one
// status per file.
std::vector<WriteStatus> write_files(const std::vector<FileContent>& files);

// Asked just before each rename of write_files: "" lets it go on; anything else is why it stops
// (that file and the ones after it are then not renamed, and their statuses give that reason).
// `apres_renommages`, when given, runs once the renames are done, before the folder is flushed.
using GardeRenommage = std::function<std::string()>;
std::vector<WriteStatus> write_files(const std::vector<FileContent>& files,
                                     const GardeRenommage& garde,
                                     const std::function<void()>& apres_renommages = {});

// Writes the new content of `file` to a temporary file beside it, named and made as write_file
// makes its own, flushed to disk, and renames nothing: `temporaire` receives its name, for the
// caller to rename over the file or remove; `empreinte_ecrite` the print of what it holds when
// the folder keeps the record of its files' versions (generations.h), else "". On failure
// nothing is left and the status says why.
WriteStatus ecrire_a_cote(const FileContent& file, std::string& temporaire,
                          std::string& empreinte_ecrite);

namespace pour_les_tests {
// When set, runs just before each rename of every rewrite (before the guard), with the name of
// the file about to be replaced: where a test freezes a saver.
inline std::function<void(const std::string& nom)> avant_chaque_renommage;
}  // namespace pour_les_tests

// A temporary name beside `name` that no other saver uses: hidden, then the host, its key, the
// process id and a random part. Whoever creates a file by it creates it exclusively
// (plateforme::creer_exclusif).
std::string nom_temporaire_unique(const std::string& name);

// This computer as it stands in the names of its files in the data folder: the host name (letters,
// digits and dashes) and its key ("salle-3-1a2b3c4d").
std::string etiquette_de_cet_ordinateur();

}  // namespace vimbalo
