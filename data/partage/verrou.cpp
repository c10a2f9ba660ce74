#include "data/partage/verrou.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <map>
#include <mutex>
#include <random>
#include <string_view>
#include <thread>
#include <utility>

#include "data/fichiers/generations.h"
#include "data/fichiers/machine.h"
#include "data/fichiers/utf8.h"
#include "data/partage/guet_liberation.h"
#include "data/partage/vues_de_verrou.h"
#include "data/plateforme/erreurs.h"
#include "data/plateforme/fichiers_systeme.h"
#include "data/plateforme/guet.h"
#include "data/plateforme/processus.h"

namespace vimbalo {
namespace {

using horloge = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How long a file that is no well-formed lock is given before it counts as stale: its creator
// writes it within microseconds of creating it.
constexpr auto garde = 1s;
// A takeover lives for microseconds; one that crashed halfway is judged with this limit.
constexpr ReglageVerrou reglage_reprise{5s, 0ms};
// A lock file is a few lines: more is not ours.
constexpr std::size_t max_octets_verrou = 4096;
constexpr std::size_t max_caracteres_hote = 40;
// How often a waiting attempt looks at what holds the lock.
constexpr auto intervalle_des_vues = 20ms;

class HorlogeSysteme final : public HorlogeVerrous {
 public:
  horloge::time_point maintenant() override { return horloge::now(); }
  long long heure_murale() override { return vimbalo::heure_murale(); }
  void attendre(std::chrono::microseconds duree) override { std::this_thread::sleep_for(duree); }
  void attendre_reveil(std::chrono::microseconds duree, int reveil) override {
    if (reveil < 0) return attendre(duree);
    plateforme::attendre_reveil(reveil, duree);
  }
};

std::atomic<HorlogeVerrous*> horloge_remplacante{nullptr};

HorlogeVerrous& horloge_des_verrous() {
  static HorlogeSysteme systeme;
  HorlogeVerrous* remplacante = horloge_remplacante.load(std::memory_order_acquire);
  return remplacante ? *remplacante : systeme;
}

bool controle(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x061C || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
}

// What a lock says, as it may stand in a message: control and direction-changing characters
// removed, bytes that are no UTF-8 made "?", at most `max` characters (then "…").
std::string texte_affichable(std::string_view brut, std::size_t max) {
  std::string sortie;
  std::size_t nb = 0;
  for (std::size_t i = 0; i < brut.size();) {
    char32_t c = lire_utf8(brut, i);
    if (est_hors_utf8(c)) c = U'?';
    if (controle(c)) continue;
    if (nb == max) return sortie + "…";
    ecrire_utf8(c, sortie);
    ++nb;
  }
  return sortie;
}

std::string texte_du_verrou(const std::string& jeton) {
  const Identite moi = identite_locale();
  return "Vimbalo : verrou du dossier des données (il disparaît de lui-même)\n"
         "hote=" +
         moi.hote + "\npid=" + std::to_string(moi.pid) +
         "\nheure=" + std::to_string(horloge_des_verrous().heure_murale()) + "\ncle=" + moi.cle +
         "\njeton=" + jeton + "\n";
}

// A whole number as a lock writes it: digits, a minus sign first for the time.
std::optional<long long> entier(std::string_view texte, bool signe) {
  if (texte.empty() || (!signe && texte[0] == '-')) return std::nullopt;
  long long n = 0;
  const char* fin = texte.data() + texte.size();
  const auto [arret, erreur] = std::from_chars(texte.data(), fin, n);
  if (erreur != std::errc() || arret != fin) return std::nullopt;
  return n;
}

// What stands at a lock's name, as this process sees it now.
struct Vue {
  enum class Genre {
    absent,
    verrou,     // a well-formed lock
    illisible,  // a file, but no well-formed lock (empty, cut short, garbage)
    autre,      // a folder, a pipe, a link, a device: nothing a lock ever is
    erreur,     // cannot be looked at (the folder unreadable, the disk gone)
  };
  Genre genre = Genre::absent;
  std::string erreur;
  // Changes whenever what stands at the name changes: tells one lock from the next.
  std::string signature;
  Occupant occupant;
  std::string jeton;
  std::string texte;  // of a well-formed lock, with its file's time: what its sighting is known by
};

void analyser(std::string_view texte, Vue& v) {
  std::optional<long long> pid, heure;
  std::string_view hote, cle, jeton;
  while (!texte.empty()) {
    const auto fin = texte.find('\n');
    const std::string_view ligne = texte.substr(0, fin);
    texte = fin == std::string_view::npos ? std::string_view() : texte.substr(fin + 1);
    const auto egal = ligne.find('=');
    if (egal == std::string_view::npos) continue;  // the first line says what the file is
    const std::string_view nom = ligne.substr(0, egal);
    const std::string_view valeur = ligne.substr(egal + 1);
    if (nom == "hote") hote = valeur;
    if (nom == "pid") pid = entier(valeur, false);
    if (nom == "heure") heure = entier(valeur, true);
    if (nom == "cle") cle = valeur;
    if (nom == "jeton") jeton = valeur;
  }
  if (!pid || !heure || jeton.empty()) {
    v.genre = Vue::Genre::illisible;
    return;
  }
  v.genre = Vue::Genre::verrou;
  v.occupant.hote = texte_affichable(hote, max_caracteres_hote);
  if (v.occupant.hote.empty()) v.occupant.hote = "inconnu";
  v.occupant.pid = static_cast<long>(std::clamp<long long>(*pid, 0, 1LL << 30));
  v.occupant.heure = *heure;
  const std::string ma_cle = identite_locale().cle;
  v.occupant.meme_machine = !ma_cle.empty() && cle == ma_cle;
  v.jeton = std::string(jeton);
}

// Looks at `nom` without following a link and without opening anything but a regular file (a
// pipe would wait, a device may act).
Vue observer(const std::string& nom) {
  Vue v;
  const plateforme::Regard vu = plateforme::regarder(nom);
  if (!vu.etat) {
    if (vu.erreur != ENOENT) {
      v.genre = Vue::Genre::erreur;
      v.erreur = plateforme::raison_systeme(vu.erreur) + " (" + nom + ")";
    }
    return v;
  }
  v.signature = vu.etat->signature;
  if (vu.etat->genre != plateforme::Genre::fichier) {
    v.genre = Vue::Genre::autre;
    return v;
  }
  plateforme::Fichier f = plateforme::ouvrir_en_lecture(nom);
  if (!f.ouvert()) {
    // Replaced between the two looks (or unreadable): looked at again on the next attempt.
    if (f.erreur() != ENOENT && f.erreur() != ELOOP) {
      v.genre = Vue::Genre::erreur;
      v.erreur = plateforme::raison_systeme(f.erreur()) + " (" + nom + ")";
    }
    return v;
  }
  if (const plateforme::Regard ouvert = f.etat();
      !ouvert.etat || ouvert.etat->identite != vu.etat->identite)
    return v;  // replaced between the two looks
  // A network client may keep an older lock's size for seconds: asked afresh of the server, so
  // that the reads go to the end of this one.
  // The time the server gave the file: a lock written anew within the same second (its time the
  // same) is another lock all the same.
  std::string date;
  if (const auto frais =
          f.demander_au_serveur(plateforme::taille_demandee | plateforme::heure_demandee);
      frais && frais->modifie)
    date = "\nmodifie=" + std::to_string(frais->modifie->secondes) + "." +
           std::to_string(frais->modifie->nanosecondes);
  std::string texte(max_octets_verrou + 1, '\0');
  std::size_t lu = 0;
  while (lu < texte.size()) {
    const plateforme::Lu n = f.lire(texte.data() + lu, texte.size() - lu);
    if (n.octets == 0) break;
    lu += n.octets;
  }
  f = {};
  texte.resize(lu);
  v.signature += texte;
  if (lu > max_octets_verrou)
    v.genre = Vue::Genre::illisible;
  else
    analyser(texte, v);
  // Its text and the time the server gave the file.
  if (v.genre == Vue::Genre::verrou) v.texte = std::move(texte) + date;
  return v;
}

struct Creation {
  bool pris = false;   // a file already has that name, or may have
  bool refus = false;  // refused with EPERM: taken under contention, or truly refused
  std::string erreur;  // the system refused
  bool ok() const { return !pris && erreur.empty(); }
};

// Creates `nom` with `texte` only if no file has that name.
Creation creer(const std::string& nom, const std::string& texte) {
  plateforme::Fichier f = plateforme::creer_exclusif(nom);
  if (!f.ouvert()) {
    // Some network file systems answer EPERM instead of EEXIST to a creation that meets another
    // computer's: waited for as a lock in use; a folder that truly refuses is said at the end.
    if (f.erreur() == EEXIST) return {true, false, {}};
    if (f.erreur() == EPERM) return {true, true, {}};
    return {false, false, plateforme::raison_systeme(f.erreur())};
  }
  int erreur = f.ecrire_tout(texte);
  // A network disk may tell only at close that the text did not fit (quota, disk full).
  if (const int e = f.fermer(); e != 0 && erreur == 0) erreur = e;
  if (erreur != 0) {
    plateforme::supprimer(nom);
    return {false, false, plateforme::raison_systeme(erreur)};
  }
  return {};
}

std::string dossier_du(const std::string& nom) {
  const auto barre = nom.rfind('/');
  return barre == std::string::npos ? "." : nom.substr(0, barre + 1);
}

// How long this process has seen what stands at `nom` unchanged. A well-formed lock seen so for a
// second (longer than any lock in use lives: the disk is not asked at every meeting), or at once
// by an attempt that does not wait (`sans_attente`: one look, no busy meeting), is counted from
// the first sighting of this computer's earlier programs, when one of them saw it first;
// otherwise this sighting is written down for the next ones.
horloge::duration vu_depuis(const std::string& nom, const Vue& v, bool retenir,
                            bool sans_attente = false) {
  struct Premiere {
    std::string signature;
    horloge::time_point depuis;
    bool consultee = false;  // the sighting of the earlier programs looked at
  };
  static std::mutex garde_carte;
  static std::map<std::string, Premiere> premiere_vue;
  HorlogeVerrous& h = horloge_des_verrous();
  const auto maintenant = h.maintenant();
  const std::lock_guard<std::mutex> verrou(garde_carte);
  if (premiere_vue.size() > 64) premiere_vue.clear();
  const auto [place, nouveau] = premiere_vue.try_emplace(nom, Premiere{v.signature, maintenant});
  Premiere& p = place->second;
  if (!nouveau && p.signature != v.signature) p = {v.signature, maintenant};
  const auto vu = maintenant - p.depuis;
  if (retenir && !p.consultee && (vu >= garde || sans_attente) && v.genre == Vue::Genre::verrou) {
    p.consultee = true;
    if (const auto partage = h.heure_du_partage(dossier_du(nom))) {
      // This process's first sighting, on the folder's clock.
      const long long premiere =
          *partage - std::chrono::duration_cast<std::chrono::nanoseconds>(vu).count();
      p.depuis -= std::chrono::duration_cast<horloge::duration>(deja_vu(nom, v.texte, premiere));
    }
  }
  return maintenant - p.depuis;
}

// How long until what stands at the name turns stale (zero: it is).
horloge::duration avant_peremption(const Vue& v, horloge::duration vu, const ReglageVerrou& r) {
  switch (v.genre) {
    case Vue::Genre::autre:
      return horloge::duration::zero();
    case Vue::Genre::illisible:
      return std::max<horloge::duration>(garde - vu, horloge::duration::zero());
    case Vue::Genre::verrou:
      // This machine's own lock whose process is gone: nobody else can hold it.
      if (v.occupant.meme_machine && !processus_vivant(v.occupant.pid))
        return horloge::duration::zero();
      return std::max<horloge::duration>(r.peremption - vu, horloge::duration::zero());
    case Vue::Genre::absent:
    case Vue::Genre::erreur:
      break;
  }
  return horloge::duration::max();
}

// Frees the name of a stale lock: a file is removed, anything else set aside under a name of its
// own (a folder may hold something of somebody's). "" or why it could not be done.
std::string retirer(const std::string& nom, const Vue& v) {
  const int e = v.genre == Vue::Genre::autre
                    ? plateforme::renommer(nom, nom + ".ecarte." + jeton_aleatoire())
                    : plateforme::supprimer(nom);
  if (e == 0 || e == ENOENT) return {};
  return "le verrou " + nom + " ne peut pas être retiré : " + plateforme::raison_systeme(e);
}

// Takes the stale lock `perime` away, unless it changed meanwhile; another process that does the
// same at the same moment finds the takeover file and waits. `repris` says the name is free now,
// `a_refaire` that a stale takeover file was taken away instead: worth trying again at once.
// "" or why it could not be done.
std::string reprendre(const std::string& nom, const Vue& perime, bool& repris, bool& a_refaire) {
  repris = false;
  a_refaire = false;
  const std::string nom_reprise = nom + ".reprise";
  const std::string jeton = jeton_aleatoire();
  const Creation cree = creer(nom_reprise, texte_du_verrou(jeton));
  if (!cree.ok()) {
    if (!cree.erreur.empty()) return cree.erreur;
    // A takeover under way elsewhere, one that crashed halfway, or anything else at its name.
    const Vue reprise = observer(nom_reprise);
    if (reprise.genre == Vue::Genre::erreur) return reprise.erreur;
    if (reprise.genre != Vue::Genre::absent &&
        avant_peremption(reprise, vu_depuis(nom_reprise, reprise, false), reglage_reprise) ==
            horloge::duration::zero()) {
      // Checked once more just before: another taker may have replaced it since.
      if (observer(nom_reprise).signature == reprise.signature) {
        std::string erreur = retirer(nom_reprise, reprise);
        a_refaire = erreur.empty();
        return erreur;
      }
    }
    return {};
  }
  std::string erreur;
  if (const Vue maintenant = observer(nom); maintenant.signature == perime.signature) {
    erreur = retirer(nom, maintenant);
    repris = erreur.empty();
    // Its holder may be a saver frozen before a rename, which it will do when it wakes (not
    // one of this computer that is gone).
    const bool disparu =
        maintenant.occupant.meme_machine && !processus_vivant(maintenant.occupant.pid);
    if (repris && maintenant.genre == Vue::Genre::verrou && !disparu &&
        nom.ends_with(nom_verrou_dossier))
      commencer_les_generations(nom);
  }
  // Left alone if another taker judged it stale meanwhile (this one was frozen for long).
  if (const Vue fin = observer(nom_reprise); fin.genre == Vue::Genre::verrou && fin.jeton == jeton)
    plateforme::supprimer(nom_reprise);
  return erreur;
}

std::string heure_lisible(long long secondes) {
  if (secondes <= 0) return {};
  const std::optional<std::tm> local = plateforme::heure_locale(secondes);
  if (!local) return {};
  char texte[32];
  std::strftime(texte, sizeof texte, "%H h %M", &*local);
  return texte;
}

// The pause before the next attempt: at most 2 ms, short beside a save's few milliseconds, so
// that a lock given back is soon taken again; shorter the longer this saver has waited (down to
// 0.1 ms), so that the first come are most often the first served; half of it random, so that
// two savers do not keep meeting.
std::chrono::microseconds pause(horloge::duration attendu, std::minstd_rand& hasard) {
  const long long us = std::chrono::duration_cast<std::chrono::microseconds>(attendu).count();
  const long long base = std::clamp<long long>(8'000'000 / std::max<long long>(us, 1), 100, 2000);
  return std::chrono::microseconds(base / 2 + static_cast<long long>(hasard() % base));
}

}  // namespace

std::optional<long long> HorlogeVerrous::heure_du_partage(const std::string& dossier) {
  return heure_du_dossier(dossier);
}

void remplacer_horloge_verrous(HorlogeVerrous* horloge) {
  horloge_remplacante.store(horloge, std::memory_order_release);
}

Verrou::Verrou(Verrou&& autre) noexcept
    : nom_(std::exchange(autre.nom_, {})),
      jeton_(std::exchange(autre.jeton_, {})),
      guet_(std::move(autre.guet_)) {}

Verrou& Verrou::operator=(Verrou&& autre) noexcept {
  if (this != &autre) {
    rendre();
    nom_ = std::exchange(autre.nom_, {});
    jeton_ = std::exchange(autre.jeton_, {});
    guet_ = std::move(autre.guet_);
  }
  return *this;
}

Verrou::~Verrou() { rendre(); }

bool Verrou::encore_tenu() const {
  if (!tenu()) return false;
  const Vue v = observer(nom_);
  return v.genre == Vue::Genre::verrou && v.jeton == jeton_;
}

bool Verrou::rafraichir() {
  if (!tenu()) return false;
  // A lock held for long keeps its watch too: what the folder saw meanwhile is let go.
  if (guet_) guet_->libere();
  // The new time goes to a file of its own, renamed over the lock: a reader never sees it half
  // written. The name is unique to this process, as the savers' temporary files are.
  const std::string temporaire = nom_temporaire_unique(nom_);
  if (!creer(temporaire, texte_du_verrou(jeton_)).ok()) return false;
  // Checked just before the rename: a lock taken over is never written back over its new holder.
  if (!encore_tenu() || plateforme::renommer(temporaire, nom_) != 0) {
    plateforme::supprimer(temporaire);
    return false;
  }
  return true;
}

void Verrou::rendre() {
  if (!tenu()) return;
  // A lock taken over after its time limit belongs to its new holder: left alone.
  if (encore_tenu()) plateforme::supprimer(nom_);
  nom_.clear();
  jeton_.clear();
  guet_.reset();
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
  HorlogeVerrous& h = horloge_des_verrous();
  TentativeVerrou t;
  const std::string jeton = jeton_aleatoire();
  const std::string texte = texte_du_verrou(jeton);
  const auto debut = h.maintenant();
  auto limite = debut + reglage.attente_max;
  std::minstd_rand hasard(static_cast<unsigned>(std::stoul(jeton.substr(0, 8), nullptr, 16)));
  // Set up when the lock is first found in use: a release by a process of this computer ends
  // the pause at once.
  std::unique_ptr<GuetLiberation> guet;
  std::optional<horloge::time_point> derniere_vue;  // when what holds the lock was last looked at
  const auto tenir = [&] {
    // The lock this computer was watching is gone: its sighting with it.
    if (derniere_vue) oublier_vue(nom);
    // What this thread read under an earlier lock is no base for what it writes under this one.
    oublier_les_relectures();
    t.verrou.nom_ = nom;
    t.verrou.jeton_ = jeton;
    t.verrou.guet_ = std::move(guet);
    t.occupant.reset();
    t.erreur.clear();
  };
  // The pause before the next attempt, ended by the lock's release; whatever else happens in the
  // folder meanwhile (the holder's own renames) lets it go on.
  const auto patienter = [&](horloge::time_point maintenant) {
    const auto fin = maintenant + std::min<horloge::duration>(
                                      pause(maintenant - debut, hasard),
                                      limite - maintenant + std::chrono::microseconds(1));
    for (auto reste = fin - maintenant; reste > horloge::duration::zero();
         reste = fin - h.maintenant()) {
      h.attendre_reveil(std::chrono::ceil<std::chrono::microseconds>(reste), guet->descripteur());
      if (guet->libere()) return;
    }
  };
  bool refus = false;  // the creation was refused with EPERM, and nothing was found at the name
  int reprises_a_refaire = 0;
  for (;;) {
    const Creation cree = creer(nom, texte);
    if (cree.ok()) {
      tenir();
      return t;
    }
    if (!cree.pris) {
      t.erreur = cree.erreur;
      return t;
    }
    if (!guet) {
      // Tried once more at once: a release between the attempt and the watch goes unseen.
      guet = std::make_unique<GuetLiberation>(nom);
      continue;
    }
    // Looked at on the first failure, then every few milliseconds only: taking the lock needs
    // nothing but the creation, and each look costs the holder's disk a little.
    const auto vu_a = h.maintenant();
    if (!cree.refus && derniere_vue && vu_a - *derniere_vue < intervalle_des_vues &&
        vu_a < limite) {
      patienter(vu_a);
      continue;
    }
    derniere_vue = vu_a;
    t.erreur.clear();
    const Vue present = observer(nom);
    if (present.genre == Vue::Genre::erreur) {
      t.erreur = present.erreur;
      return t;
    }
    refus = cree.refus && present.genre == Vue::Genre::absent;
    if (present.genre == Vue::Genre::verrou && present.jeton == jeton) {
      // Made by this very attempt, though the disk said otherwise (a creation sent again).
      tenir();
      return t;
    }
    if (present.genre != Vue::Genre::absent) {
      if (present.genre == Vue::Genre::verrou)
        t.occupant = present.occupant;
      else
        t.occupant = Occupant{"inconnu", 0, 0, false};
      const auto reste = avant_peremption(
          present, vu_depuis(nom, present, true, reglage.attente_max < garde), reglage);
      if (reste == horloge::duration::zero()) {
        bool repris = false, a_refaire = false;
        t.erreur = reprendre(nom, present, repris, a_refaire);
        if (repris || (a_refaire && ++reprises_a_refaire <= 4)) continue;
      } else if (reste <= garde) {
        // About to turn stale: watched until it does, even by an attempt that does not wait.
        limite = std::max(limite, h.maintenant() + reste + 100ms);
      }
    }
    const auto maintenant = h.maintenant();
    if (maintenant >= limite) {
      if (refus && !t.occupant) t.erreur = plateforme::raison_systeme(EPERM);
      return t;
    }
    patienter(maintenant);
  }
}

TentativeVerrou verrou_du_dossier() {
  return prendre_verrou(nom_verrou_dossier, reglage_verrou_dossier);
}

namespace {

GardeRenommage garde_du_verrou(const Verrou& verrou) {
  return [&verrou] {
    return verrou.encore_tenu() ? std::string()
                                : std::string("dossier des données repris par un autre ordinateur");
  };
}

}  // namespace

std::vector<WriteStatus> ecrire_sous_verrou(const Verrou& verrou,
                                            const std::vector<FileContent>& files) {
  return write_files(files, garde_du_verrou(verrou));
}

std::vector<WriteStatus> ecrire_et_rendre(Verrou&& verrou, const std::vector<FileContent>& files) {
  Verrou tenu = std::move(verrou);
  return write_files(files, garde_du_verrou(tenu), [&tenu] { tenu.rendre(); });
}

}  // namespace vimbalo
