#include "data/verrou.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <map>
#include <mutex>
#include <random>
#include <string_view>
#include <thread>
#include <utility>

#include "data/ecriture_atomique.h"
#include "data/machine.h"
#include "data/raisons_systeme.h"

namespace vimbalo {
namespace {

using horloge = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How long this process must have seen a lock unchanged before it may call it stale by age:
// a save holds it for milliseconds, so a lock that stays is no save in progress.
constexpr auto garde = 1s;
// A takeover that crashed halfway leaves its own file; it is removed after this long.
constexpr auto peremption_reprise = 5s;

struct Contenu {
  std::string texte;  // the whole file, as read: tells one lock from the next
  Occupant occupant;
  std::string cle;
  std::string jeton;
  bool lisible = false;  // holds at least the time and the token
};

std::string texte_du_verrou(const std::string& jeton) {
  const Identite moi = identite_locale();
  return "Vimbalo : verrou du dossier des données (il disparaît de lui-même)\n"
         "hote=" +
         moi.hote + "\npid=" + std::to_string(moi.pid) +
         "\nheure=" + std::to_string(heure_murale()) + "\ncle=" + moi.cle + "\njeton=" + jeton +
         "\n";
}

Contenu analyser(std::string texte) {
  Contenu c;
  bool heure = false;
  std::string_view reste = texte;
  while (!reste.empty()) {
    const auto fin = reste.find('\n');
    const std::string_view ligne = reste.substr(0, fin);
    reste = fin == std::string_view::npos ? std::string_view() : reste.substr(fin + 1);
    const auto egal = ligne.find('=');
    if (egal == std::string_view::npos) continue;
    const std::string_view cle = ligne.substr(0, egal);
    const std::string valeur(ligne.substr(egal + 1));
    if (cle == "hote") c.occupant.hote = valeur;
    if (cle == "pid") c.occupant.pid = std::strtol(valeur.c_str(), nullptr, 10);
    if (cle == "heure") {
      c.occupant.heure = std::strtoll(valeur.c_str(), nullptr, 10);
      heure = true;
    }
    if (cle == "cle") c.cle = valeur;
    if (cle == "jeton") c.jeton = valeur;
  }
  c.lisible = heure && !c.jeton.empty();
  const std::string ma_cle = identite_locale().cle;
  c.occupant.meme_machine = !ma_cle.empty() && c.cle == ma_cle;
  c.texte = std::move(texte);
  return c;
}

// The lock file as it is now; nullopt when it is gone. `erreur` gets the reason it cannot be
// read (a folder at its name, say).
std::optional<Contenu> lire(const std::string& nom, std::string& erreur,
                            long long* modification = nullptr) {
  const int fd = ::open(nom.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    if (errno != ENOENT) erreur = raison_systeme(errno) + " (" + nom + ")";
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    erreur = "le verrou " + nom + " n'est pas un fichier";
    return std::nullopt;
  }
  if (modification) *modification = static_cast<long long>(st.st_mtime);
  std::string texte;
  char tampon[1024];
  // A lock file is a few lines; more is not ours and is read no further.
  while (texte.size() < 4096) {
    const ssize_t n = ::read(fd, tampon, sizeof tampon);
    if (n > 0)
      texte.append(tampon, static_cast<std::size_t>(n));
    else if (n == 0 || errno != EINTR)
      break;
  }
  ::close(fd);
  return analyser(std::move(texte));
}

struct Creation {
  bool pris = false;   // a file already has that name
  std::string erreur;  // the system refused
  bool ok() const { return !pris && erreur.empty(); }
};

// Creates `nom` with `texte` only if no file has that name.
Creation creer(const std::string& nom, const std::string& texte) {
  const int fd = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return errno == EEXIST ? Creation{true, {}} : Creation{false, raison_systeme(errno)};
  int erreur = ecrire_tout(fd, texte) ? 0 : errno;
  // A network disk may tell only at close that the text did not fit (quota, disk full).
  if (::close(fd) != 0 && erreur == 0) erreur = errno;
  if (erreur != 0) {
    ::unlink(nom.c_str());
    return {false, raison_systeme(erreur)};
  }
  return {};
}

// When this process first saw each lock file's content: how long it has stayed unchanged.
horloge::duration vu_depuis(const std::string& nom, const std::string& texte) {
  static std::mutex garde_carte;
  static std::map<std::string, horloge::time_point> premiere_vue;
  const auto maintenant = horloge::now();
  const std::lock_guard<std::mutex> verrou(garde_carte);
  if (premiere_vue.size() > 256) premiere_vue.clear();
  const auto [place, nouveau] = premiere_vue.try_emplace(nom + '\n' + texte, maintenant);
  return nouveau ? horloge::duration::zero() : maintenant - place->second;
}

enum class Etat { en_usage, perime, presque_perime };

Etat etat(const Contenu& c, long long modification, horloge::duration vu,
          const ReglageVerrou& reglage) {
  // This machine's own lock whose process is gone: nobody else can hold it.
  if (c.lisible && c.occupant.meme_machine && !processus_vivant(c.occupant.pid))
    return Etat::perime;
  // An unreadable file (being written, or cut short by a crash) counts from its last change.
  // A time no computer wrote (years away, up to the ends of long long) is brought within a year:
  // as old or as new for the rules, and an age that neither the subtraction nor the conversion
  // to nanoseconds can overflow.
  constexpr long long un_an = 366LL * 24 * 3600;
  const long long maintenant = heure_murale();
  const long long depuis = std::clamp(c.lisible ? c.occupant.heure : modification,
                                      maintenant - un_an, maintenant + un_an);
  const auto age_horloge = std::chrono::seconds(maintenant - depuis);
  const auto age = std::max<horloge::duration>(age_horloge, vu);
  if (age < reglage.peremption) return Etat::en_usage;
  return vu >= garde ? Etat::perime : Etat::presque_perime;
}

// Removes the stale lock `perime`, unless it changed meanwhile; another process that does the
// same at the same moment finds the takeover file and waits.
bool reprendre(const std::string& nom, const Contenu& perime) {
  const std::string nom_reprise = nom + ".reprise";
  if (!creer(nom_reprise, texte_du_verrou(jeton_aleatoire())).ok()) {
    // A takeover under way elsewhere, or one that crashed halfway.
    std::string erreur;
    if (const auto reprise = lire(nom_reprise, erreur))
      if (vu_depuis(nom_reprise, reprise->texte) >= peremption_reprise)
        ::unlink(nom_reprise.c_str());
    return false;
  }
  std::string erreur;
  bool retire = false;
  if (const auto maintenant = lire(nom, erreur); maintenant && maintenant->texte == perime.texte)
    retire = ::unlink(nom.c_str()) == 0;
  ::unlink(nom_reprise.c_str());
  return retire;
}

std::string heure_lisible(long long secondes) {
  const std::time_t t = static_cast<std::time_t>(secondes);
  std::tm local{};
  if (secondes <= 0 || ::localtime_r(&t, &local) == nullptr) return {};
  char texte[32];
  std::strftime(texte, sizeof texte, "%H h %M", &local);
  return texte;
}

}  // namespace

Verrou::Verrou(Verrou&& autre) noexcept
    : nom_(std::exchange(autre.nom_, {})), jeton_(std::exchange(autre.jeton_, {})) {}

Verrou& Verrou::operator=(Verrou&& autre) noexcept {
  if (this != &autre) {
    rendre();
    nom_ = std::exchange(autre.nom_, {});
    jeton_ = std::exchange(autre.jeton_, {});
  }
  return *this;
}

Verrou::~Verrou() { rendre(); }

bool Verrou::encore_tenu() const {
  if (!tenu()) return false;
  std::string erreur;
  const auto c = lire(nom_, erreur);
  return c && c->jeton == jeton_;
}

bool Verrou::rafraichir() {
  if (!encore_tenu()) return false;
  // The new time goes to a file of its own, renamed over the lock: a reader never sees it half
  // written. The name is unique to this process, as the savers' temporary files are.
  const std::string temporaire = nom_temporaire_unique(nom_);
  if (!creer(temporaire, texte_du_verrou(jeton_)).ok()) return false;
  if (::rename(temporaire.c_str(), nom_.c_str()) != 0) {
    ::unlink(temporaire.c_str());
    return false;
  }
  return true;
}

void Verrou::rendre() {
  if (!tenu()) return;
  // A lock taken over after its time limit belongs to its new holder: left alone.
  if (encore_tenu()) ::unlink(nom_.c_str());
  nom_.clear();
  jeton_.clear();
}

std::string TentativeVerrou::raison() const {
  if (tenu()) return {};
  if (!erreur.empty()) return erreur;
  if (!occupant) return "verrou introuvable";
  std::string qui = occupant->meme_machine
                        ? "un autre Vimbalo de cet ordinateur (« " + occupant->hote + " »)"
                        : "l'ordinateur « " + occupant->hote + " »";
  const std::string depuis = heure_lisible(occupant->heure);
  return "occupé par " + qui + (depuis.empty() ? "" : " depuis " + depuis);
}

TentativeVerrou prendre_verrou(const std::string& nom, const ReglageVerrou& reglage) {
  TentativeVerrou t;
  const std::string jeton = jeton_aleatoire();
  const std::string texte = texte_du_verrou(jeton);
  auto limite = horloge::now() + reglage.attente_max;
  std::minstd_rand hasard(static_cast<unsigned>(std::stoul(jeton.substr(0, 8), nullptr, 16)));
  auto pause = 2ms;
  for (;;) {
    const Creation cree = creer(nom, texte);
    if (cree.ok()) {
      t.verrou.nom_ = nom;
      t.verrou.jeton_ = jeton;
      t.occupant.reset();
      return t;
    }
    if (!cree.pris) {
      t.erreur = cree.erreur;
      return t;
    }
    long long modification = 0;
    std::string erreur;
    const auto present = lire(nom, erreur, &modification);
    if (!present && !erreur.empty()) {
      t.erreur = erreur;
      return t;
    }
    if (present) {
      t.occupant = present->occupant;
      switch (etat(*present, modification, vu_depuis(nom, present->texte), reglage)) {
        case Etat::perime:
          if (reprendre(nom, *present)) continue;
          break;
        case Etat::presque_perime:
          // Old by its time: seen a moment longer before it is broken, even when not waiting.
          limite = std::max(limite, horloge::now() + garde + 100ms);
          break;
        case Etat::en_usage:
          break;
      }
    }
    if (horloge::now() >= limite) return t;
    // A few milliseconds, a little random so that two waiting computers do not keep meeting.
    std::this_thread::sleep_for(pause + std::chrono::microseconds(hasard() % 3000));
    pause = std::min<std::chrono::milliseconds>(pause * 2, 20ms);
  }
}

TentativeVerrou verrou_du_dossier() {
  return prendre_verrou(nom_verrou_dossier, reglage_verrou_dossier);
}

}  // namespace vimbalo
