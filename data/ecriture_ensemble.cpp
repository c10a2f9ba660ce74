// Several files written as one through the classes journal: temporaries first, then the plan,
// then the renames, which the next taker of the folder's lock finishes after a crash.

#include "data/ecriture_ensemble.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "data/cp1252.h"
#include "data/journal_classes.h"
#include "data/raisons_systeme.h"
#include "data/textes.h"

namespace vimbalo {
namespace {

using Renommages = std::vector<std::pair<std::string, std::string>>;

constexpr const char* repris = "dossier des données repris par un autre ordinateur";

// The test hook: an errno for a step that must fail, 0 to go on.
int panne() { return pour_les_tests::panne_a_cette_etape(); }

bool existe(const std::string& nom) {
  struct stat st {};
  return ::lstat(nom.c_str(), &st) == 0;
}

// The new content of one file in its temporary, flushed: "" or why not. The temporary is gone
// again when it fails.
std::string ecrire_temporaire(const FileContent& f, const std::string& temporaire) {
  if (!f.refusal.empty()) return f.refusal;
  if (auto refus = refus_des_lignes(f.lines); !refus.empty()) return refus;
  struct stat ancien {};
  const bool present = ::lstat(f.name.c_str(), &ancien) == 0;
  if (present && S_ISDIR(ancien.st_mode)) return raison_systeme(EISDIR);
  const bool fichier = present && S_ISREG(ancien.st_mode);
  // A file made read-only by hand is not replaced behind its owner's back (as write_file does).
  if (fichier && (ancien.st_mode & 0222) == 0) return raison_systeme(EACCES);
  if (const int e = panne()) return raison_systeme(e);
  const int fd =
      ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return raison_systeme(errno);
  if (fichier) ::fchmod(fd, ancien.st_mode & 07777);
  std::string octets;
  for (const auto& ligne : f.lines) {
    octets += utf8_to_cp1252(ligne);
    octets += "\r\n";
  }
  int erreur = ecrire_tout(fd, octets) ? 0 : errno;
  if (erreur == 0) erreur = panne();
  if (erreur == 0 && ::fsync(fd) != 0) erreur = errno;
  if (::close(fd) != 0 && erreur == 0) erreur = errno;
  if (erreur == 0) return {};
  ::unlink(temporaire.c_str());
  return raison_systeme(erreur);
}

// The journal of the stages still to do, in journal_classes.h's layout; the class list as it is.
// Renamed into place only while the lock is ours: once it is there, whoever takes the lock next
// carries it out, and a journal put there after another computer took the folder over would
// replace what that computer saved meanwhile.
WriteStatus ecrire_journal(const Verrou& verrou, const std::vector<Renommages>& etapes) {
  FileContent j{nom_journal_classes, {"Vimbalo : journal des classes"}, {}};
  for (const Renommages& r : etapes) {
    j.lines.push_back("etape " + std::to_string(r.size()));
    for (const auto& [de, vers] : r) {
      j.lines.push_back(de);
      j.lines.push_back(vers);
    }
  }
  j.lines.emplace_back("classes -");
  if (const int e = panne()) return WriteStatus::failure(nom_journal_classes, raison_systeme(e));
  return ecrire_sous_verrou(verrou, {j}).front();
}

void synchroniser_dossier() {
  const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

EcritureEnsemble ecrire_ensemble(const Verrou& verrou, const std::vector<FileContent>& files) {
  EcritureEnsemble r;
  std::vector<std::string> temporaires;
  auto arreter = [&](WriteStatus s) {
    if (r.etat == EtatEnsemble::rien_change)
      for (const auto& t : temporaires) ::unlink(t.c_str());
    r.statut = std::move(s);
    return r;
  };
  for (const FileContent& f : files) {
    temporaires.push_back(nom_temporaire_unique(f.name));
    if (auto e = ecrire_temporaire(f, temporaires.back()); !e.empty()) {
      temporaires.pop_back();
      return arreter(WriteStatus::failure(f.name, std::move(e)));
    }
  }
  // The files replaced go aside first (a rename of the journal never replaces a name), under
  // names of this process that the cleaner of dead savers' temporaries knows.
  Renommages de_cote, en_place;
  std::vector<std::string> anciens;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (existe(files[i].name)) {
      anciens.push_back(nom_temporaire_unique(files[i].name));
      de_cote.emplace_back(files[i].name, anciens.back());
    }
    en_place.emplace_back(temporaires[i], files[i].name);
  }
  std::vector<Renommages> etapes;
  if (!de_cote.empty()) etapes.push_back(de_cote);
  etapes.push_back(en_place);

  if (!verrou.encore_tenu()) return arreter(WriteStatus::failure(files.front().name, repris));
  // A journal that cannot be written is reported as the first file's failure: the pupil or the
  // teacher knows that file, not the journal.
  const auto journal = [&](const std::vector<Renommages>& reste) {
    WriteStatus s = ecrire_journal(verrou, reste);
    if (!s.ok()) s.file = files.front().name;
    return s;
  };
  if (WriteStatus s = journal(etapes); !s.ok()) return arreter(std::move(s));
  r.etat = EtatEnsemble::a_finir;
  for (std::size_t e = 0; e < etapes.size(); ++e) {
    for (const auto& [de, vers] : etapes[e]) {
      // Taken over: the new holder finishes the plan before it reads anything.
      if (!verrou.encore_tenu())
        return arreter(WriteStatus::failure(e + 1 < etapes.size() ? de : vers, repris));
      int erreur = panne();
      if (erreur == 0 && std::rename(de.c_str(), vers.c_str()) != 0) erreur = errno;
      // Named after the data file: the source of a setting aside, the target of a putting in place.
      const std::string& fichier = e + 1 < etapes.size() ? de : vers;
      if (erreur != 0) return arreter(WriteStatus::failure(fichier, raison_systeme(erreur)));
    }
    if (e + 1 < etapes.size())
      if (WriteStatus s =
              journal({etapes.begin() + static_cast<std::ptrdiff_t>(e) + 1, etapes.end()});
          !s.ok())
        return arreter(std::move(s));
  }
  synchroniser_dossier();
  // Done: a journal that stays is replayed for nothing (its sources are gone).
  if (panne() == 0) ::unlink(nom_journal_classes);
  r.etat = EtatEnsemble::ecrit;
  for (const auto& a : anciens) ::unlink(a.c_str());
  return r;
}

std::string etat_des_fichiers(const EcritureEnsemble& e) {
  switch (e.etat) {
    case EtatEnsemble::ecrit:
      return {};
    case EtatEnsemble::rien_change:
      return e.statut.message() + "\nRien n'a été changé.";
    case EtatEnsemble::a_finir:
      break;
  }
  return e.statut.message() +
         "\nL'enregistrement est commencé : le prochain Vimbalo qui ouvrira ce dossier ou y "
         "enregistrera le terminera avant toute lecture.";
}

}  // namespace vimbalo
