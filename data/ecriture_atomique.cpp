// Rewrites of the data files: temporary file, flush, rename over the old file, flush the folder.
// A power cut or a full disk leaves either the old file or the new one, never a mixture.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "data/cp1252.h"
#include "data/fichier_texte.h"

namespace vimbalo {
namespace {

std::string raison(int erreur) {
  switch (erreur) {
    case ENOSPC:
    case EDQUOT:
      return "disque plein";
    case EACCES:
    case EPERM:
      return "accès refusé";
    case EROFS:
      return "disque protégé en écriture";
    case EFBIG:
      return "fichier trop grand";
    case ENOENT:
    case ENOTDIR:
      return "dossier introuvable";
    case EISDIR:
      return "un dossier porte ce nom";
    case EBUSY:
    case ETXTBSY:
      return "fichier verrouillé";
    case EIO:
      return "erreur d'écriture sur le disque";
    case ENAMETOOLONG:
      return "nom trop long";
    case EMFILE:
    case ENFILE:
      return "trop de fichiers ouverts";
    default:
      return "erreur système " + std::to_string(erreur);
  }
}

std::string dossier_de(const std::string& name) {
  const auto barre = name.rfind('/');
  return barre == std::string::npos ? "." : name.substr(0, barre + 1);
}

// ".classe.002.1234-0.tmp": hidden, beside the file, and distinct for each file of a batch.
std::string nom_temporaire(const std::string& name, std::size_t rang) {
  const auto barre = name.rfind('/');
  const auto debut = barre == std::string::npos ? 0 : barre + 1;
  return name.substr(0, debut) + "." + name.substr(debut) + "." + std::to_string(::getpid()) + "-" +
         std::to_string(rang) + ".tmp";
}

// Why the lines cannot be stored so that they read back the same, or "".
std::string refus_des_lignes(const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& ligne = lines[i];
    if (ligne.find_first_of("\r\n") != std::string::npos)
      return "la ligne " + std::to_string(i + 1) + " contient un saut de ligne";
    if (const auto refuse = premier_caractere_refuse(ligne)) {
      if (refuse->longueur == 1)
        return "la ligne " + std::to_string(i + 1) + " contient un caractère illisible";
      return "le caractère « " + ligne.substr(refuse->debut, refuse->longueur) +
             " » ne peut pas être enregistré";
    }
  }
  return {};
}

std::string octets_du_fichier(const std::vector<std::string>& lines) {
  std::size_t taille = 0;
  for (const auto& ligne : lines) taille += ligne.size() + 2;
  std::string octets;
  octets.reserve(taille);
  for (const auto& ligne : lines) {
    octets += utf8_to_cp1252(ligne);
    octets += "\r\n";
  }
  return octets;
}

bool tout_ecrire(int fd, const std::string& octets) {
  std::size_t ecrits = 0;
  while (ecrits < octets.size()) {
    const ssize_t n = ::write(fd, octets.data() + ecrits, octets.size() - ecrits);
    if (n >= 0)
      ecrits += static_cast<std::size_t>(n);
    else if (errno != EINTR)
      return false;
  }
  return true;
}

// One file of a rewrite on its way: its temporary file open, then flushed, then renamed.
struct Reecriture {
  const FileContent* file;
  std::string temporaire;
  int fd = -1;
  bool cree = false;  // the temporary file exists and must go if the rewrite stops
  std::string echec;  // why it stopped, "" while it goes on

  void echouer(std::string raison) {
    echec = std::move(raison);
    if (fd >= 0) ::close(fd);
    fd = -1;
    if (cree) ::unlink(temporaire.c_str());
    cree = false;
  }
};

// Creates the temporary file beside the old one and writes the new content into it; "" or the
// reason it cannot be done.
std::string creer_et_ecrire(Reecriture& r) {
  const FileContent& file = *r.file;
  if (!file.refusal.empty()) return file.refusal;
  if (auto refus = refus_des_lignes(file.lines); !refus.empty()) return refus;

  struct stat ancien {};
  const bool existe = ::stat(file.name.c_str(), &ancien) == 0;
  if (existe && S_ISDIR(ancien.st_mode)) return raison(EISDIR);
  // A file made read-only by hand is not replaced behind its owner's back.
  if (existe && ::faccessat(AT_FDCWD, file.name.c_str(), W_OK, AT_EACCESS) != 0)
    return raison(errno);

  constexpr int drapeaux = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW;
  r.fd = ::open(r.temporaire.c_str(), drapeaux, 0666);
  if (r.fd < 0 && errno == EEXIST) {
    // Left by an earlier run of this process id that was cut short: nobody else uses it.
    ::unlink(r.temporaire.c_str());
    r.fd = ::open(r.temporaire.c_str(), drapeaux, 0666);
  }
  if (r.fd < 0) return raison(errno);
  r.cree = true;
  if (existe) ::fchmod(r.fd, ancien.st_mode & 07777);
  if (!tout_ecrire(r.fd, octets_du_fichier(file.lines))) return raison(errno);
  return {};
}

std::string vider_sur_disque(Reecriture& r) {
  int erreur = ::fsync(r.fd) == 0 ? 0 : errno;
  if (::close(r.fd) != 0 && erreur == 0) erreur = errno;
  r.fd = -1;
  return erreur == 0 ? std::string() : raison(erreur);
}

void synchroniser_dossier(const std::string& dossier) {
  const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // The new file is in place whatever happens here: a failure would only make the rename less
  // durable, and reporting it would wrongly claim that the old file stayed.
  ::fsync(fd);
  ::close(fd);
}

// Every file written first, then every one flushed, then renamed in order, then each folder
// flushed once: the disk sees the whole batch together instead of one file after another.
std::vector<WriteStatus> ecrire(const std::vector<const FileContent*>& files) {
  std::vector<Reecriture> lot;
  lot.reserve(files.size());
  for (std::size_t i = 0; i < files.size(); ++i)
    lot.push_back({files[i], nom_temporaire(files[i]->name, i), -1, false, {}});

  for (auto& r : lot)
    if (auto e = creer_et_ecrire(r); !e.empty()) r.echouer(std::move(e));
  for (auto& r : lot)
    if (r.echec.empty())
      if (auto e = vider_sur_disque(r); !e.empty()) r.echouer(std::move(e));

  std::vector<std::string> dossiers;
  for (auto& r : lot) {
    if (!r.echec.empty()) continue;
    if (::rename(r.temporaire.c_str(), r.file->name.c_str()) != 0) {
      r.echouer(raison(errno));
      continue;
    }
    auto dossier = dossier_de(r.file->name);
    if (std::find(dossiers.begin(), dossiers.end(), dossier) == dossiers.end())
      dossiers.push_back(std::move(dossier));
  }
  for (const auto& dossier : dossiers) synchroniser_dossier(dossier);

  std::vector<WriteStatus> statuts;
  statuts.reserve(lot.size());
  for (auto& r : lot)
    statuts.push_back(r.echec.empty() ? WriteStatus::success()
                                      : WriteStatus::failure(r.file->name, std::move(r.echec)));
  return statuts;
}

}  // namespace

std::vector<WriteStatus> write_files(const std::vector<FileContent>& files) {
  std::vector<const FileContent*> pointeurs;
  pointeurs.reserve(files.size());
  for (const auto& file : files) pointeurs.push_back(&file);
  return ecrire(pointeurs);
}

WriteStatus write_file(const FileContent& file) { return ecrire({&file}).front(); }

WriteStatus write_lines(const std::string& name, const std::vector<std::string>& lines) {
  return write_file({name, lines, {}});
}

}  // namespace vimbalo
