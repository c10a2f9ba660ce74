// A new school year for a class: its files archived as they are, then its statistics, podiums
// and facts emptied.

#include "data/nouvelle_annee.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

#include "data/cp1252.h"
#include "data/donnees.h"
#include "data/fichier_texte.h"
#include "data/fichiers_classe.h"
#include "data/journal_classes.h"
#include "data/noms.h"
#include "data/raisons_systeme.h"
#include "data/records.h"
#include "data/verrou.h"

namespace vimbalo {
namespace {

// A folder made by this call alone: false with errno EEXIST when the name is taken.
bool creer_dossier(const std::string& chemin) { return ::mkdir(chemin.c_str(), 0777) == 0; }

bool est_dossier(const std::string& chemin) {
  struct stat st {};
  return ::lstat(chemin.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A copy of the bytes, on disk before it takes its name.
WriteStatus copier(const std::string& dossier, const std::string& nom, const std::string& octets) {
  const std::string final_ = dossier + "/" + nom;
  const std::string temporaire = dossier + "/." + nom + ".tmp";
  const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return WriteStatus::failure(final_, raison_systeme(errno));
  const bool ecrit = ecrire_tout(fd, octets) && ::fsync(fd) == 0;
  const int erreur = errno;
  if (::close(fd) != 0 || !ecrit) {
    ::unlink(temporaire.c_str());
    return WriteStatus::failure(final_, raison_systeme(ecrit ? errno : erreur));
  }
  if (std::rename(temporaire.c_str(), final_.c_str()) != 0) {
    const int e = errno;
    ::unlink(temporaire.c_str());
    return WriteStatus::failure(final_, raison_systeme(e));
  }
  return WriteStatus::success();
}

void synchroniser_dossier(const std::string& dossier) {
  const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A new folder of archives/ for this class and date, its name free: " (2)" and so on.
std::optional<std::string> dossier_d_archive(const std::string& base, WriteStatus& echec) {
  if (!creer_dossier(dossier_archives) && errno != EEXIST) {
    echec = WriteStatus::failure(dossier_archives, raison_systeme(errno));
    return std::nullopt;
  }
  if (!est_dossier(dossier_archives)) {
    echec = WriteStatus::failure(dossier_archives, "ce n'est pas un dossier");
    return std::nullopt;
  }
  for (int n = 1; n < 1000; ++n) {
    const std::string chemin = std::string(dossier_archives) + "/" + base +
                               (n == 1 ? std::string() : " (" + std::to_string(n) + ")");
    if (creer_dossier(chemin)) return chemin;
    if (errno != EEXIST) {
      echec = WriteStatus::failure(chemin, raison_systeme(errno));
      return std::nullopt;
    }
  }
  echec = WriteStatus::failure(dossier_archives, "trop d'archives portent déjà ce nom");
  return std::nullopt;
}

std::string date_francaise(const std::string& date_iso) {
  if (date_iso.size() != 10) return date_iso;
  return date_iso.substr(8, 2) + "/" + date_iso.substr(5, 2) + "/" + date_iso.substr(0, 4);
}

// The roster line with statistics 0, its first name, password and level as they are.
std::string ligne_remise_a_zero(std::string_view ligne) {
  auto champs = champs_de_ligne(ligne);
  std::string sortie;
  for (std::size_t k = 0; k < champs.size(); ++k) {
    if (k > 0) sortie += ',';
    sortie += k >= premiere_statistique ? std::string("0") : champs[k];
  }
  return sortie;
}

}  // namespace

std::string nom_archive(const std::string& date_iso, const std::string& nom_classe) {
  std::string propre;
  for (const char c : nom_classe) {
    const auto u = static_cast<unsigned char>(c);
    const bool interdit = u < 32 || u == 127 || c == '/' || c == '\\' || c == ':' || c == '*' ||
                          c == '?' || c == '"' || c == '<' || c == '>' || c == '|';
    propre += interdit ? '-' : c;
  }
  // A file name holds 255 bytes: the name is cut well before, between two characters.
  constexpr std::size_t max_octets = 120;
  if (propre.size() > max_octets) {
    std::size_t fin = max_octets;
    while (fin > 0 && (static_cast<unsigned char>(propre[fin]) & 0xC0) == 0x80) --fin;
    propre.resize(fin);
  }
  while (!propre.empty() && (propre.back() == ' ' || propre.back() == '.')) propre.pop_back();
  return propre.empty() ? date_iso : date_iso + " " + propre;
}

std::vector<std::string> faits_sans_eleves(const std::vector<std::string>& lignes) {
  if (lignes.empty()) return {};
  return {lignes.front()};
}

ResultatNouvelleAnnee nouvelle_annee_classe(int classe, const std::string& nom_classe,
                                            const std::string& date_iso) {
  ResultatNouvelleAnnee r;
  const TentativeVerrou verrou = verrou_du_dossier_en_ordre();
  if (!verrou.tenu()) {
    r.statut = WriteStatus::failure("classes", "dossier des données " + verrou.raison());
    return r;
  }
  // Everything read first: a file that cannot be read is neither archived nor emptied.
  const std::vector<std::string> fichiers = fichiers_de_classe(classe);
  std::vector<std::pair<std::string, std::string>> contenus;
  for (const std::string& f : fichiers) {
    FileBytes lu = read_file(f, max_octets_fichier);
    if (!lu.status.ok()) {
      r.statut = WriteStatus::failure(f, lu.status.reason);
      return r;
    }
    if (lu.bytes) contenus.emplace_back(f, std::move(*lu.bytes));
  }

  WriteStatus echec;
  const std::optional<std::string> dossier =
      dossier_d_archive(nom_archive(date_iso, nom_classe), echec);
  if (!dossier) {
    r.statut = echec;
    return r;
  }
  for (const auto& [nom, octets] : contenus) {
    if (WriteStatus s = copier(*dossier, nom, octets); !s.ok()) {
      r.statut = s;
      return r;
    }
  }
  const std::string lisezmoi =
      "Classe « " + nom_classe + " », fichiers tels qu'ils étaient le " + date_francaise(date_iso) +
      ",\r\navant la nouvelle année scolaire.\r\n"
      "Pour les retrouver, Vimbalo fermé, copiez-les dans le dossier des données\r\n"
      "à la place de ceux de la classe (même numéro de classe).\r\n";
  if (WriteStatus s = copier(*dossier, "LISEZMOI.txt", lisezmoi); !s.ok()) {
    r.statut = s;
    return r;
  }
  synchroniser_dossier(*dossier);
  synchroniser_dossier(dossier_archives);
  r.archive = *dossier;

  // The archive is on disk: the class starts its new year.
  std::vector<FileContent> remises;
  for (const auto& [nom, octets] : contenus) {
    std::vector<std::string> lignes;
    for (LineReader lecteur(octets); const auto l = lecteur.next();)
      lignes.push_back(cp1252_to_utf8(*l));
    if (nom == nom_fichier_noms(classe)) {
      FileContent c{nom, {"zz"}, {}};
      for (std::size_t i = 1; i < lignes.size(); ++i)
        c.lines.push_back(ligne_remise_a_zero(lignes[i]));
      remises.push_back(std::move(c));
    } else if (nom == nom_fichier_faits(classe)) {
      remises.push_back({nom, faits_sans_eleves(lignes), {}});
    } else {
      for (int n = 1; n <= nb_niveaux; ++n) {
        if (nom != nom_fichier_record(n, classe)) continue;
        Donnees vide;
        vide.classe_courante = classe;
        vide.nb_eleves = vide.eleve_courant = 1;
        vide.niveau_eleve[1] = std::to_string(n);
        lecture_podiums(vide, {});
        remises.push_back(contenu_records(vide));
      }
    }
  }
  for (const WriteStatus& s : write_files(remises)) {
    if (!s.ok() && r.statut.ok()) r.statut = s;
  }
  return r;
}

}  // namespace vimbalo
