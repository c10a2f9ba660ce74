#include "data/partage/verrou.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <utility>

#include "data/fichiers/generations.h"
#include "data/fichiers/machine.h"
#include "data/partage/fichier_verrou.h"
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
using fichier_verrou::Creation;
using fichier_verrou::creer;
using fichier_verrou::observer;
using fichier_verrou::Vue;

// How long a file that is no well-formed lock is given before it counts as stale: its creator
// writes it within microseconds of creating it.
constexpr auto garde = 1s;
// A takeover lives for microseconds; one that crashed halfway is judged with this limit.
constexpr ReglageVerrou reglage_reprise{5s, 0ms};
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

std::string texte_du_verrou(const std::string& jeton) {
  const Identite moi = identite_locale();
  return "Vimbalo : verrou du dossier des données (il disparaît de lui-même)\n"
         "hote=" +
         moi.hote + "\npid=" + std::to_string(moi.pid) +
         "\nheure=" + std::to_string(horloge_des_verrous().heure_murale()) + "\ncle=" + moi.cle +
         "\njeton=" + jeton + "\n";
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

// What an attempt at a lock keeps from one try to the next.
struct Attente {
  Attente(const std::string& nom_du_verrou, const ReglageVerrou& son_reglage)
      : nom(nom_du_verrou),
        reglage(son_reglage),
        jeton(jeton_aleatoire()),
        texte(texte_du_verrou(jeton)),
        debut(h.maintenant()),
        limite(debut + reglage.attente_max),
        hasard(static_cast<unsigned>(std::stoul(jeton.substr(0, 8), nullptr, 16))) {}

  HorlogeVerrous& h = horloge_des_verrous();
  const std::string& nom;
  const ReglageVerrou& reglage;
  const std::string jeton;
  const std::string texte;
  const horloge::time_point debut;
  horloge::time_point limite;
  std::minstd_rand hasard;
  // Set up when the lock is first found in use: a release by a process of this computer ends
  // the pause at once.
  std::unique_ptr<GuetLiberation> guet;
  std::optional<horloge::time_point> derniere_vue;  // when what holds the lock was last looked at
  bool refus = false;  // the creation was refused with EPERM, and nothing was found at the name
  int reprises_a_refaire = 0;
};

// What an attempt does after a try.
enum class Suite {
  tenir,      // the lock is this attempt's
  finir,      // given up: the attempt says why
  reessayer,  // tried again at once
  attendre,   // tried again after a pause, unless the time is up
};

// The pause before the next try, ended by the lock's release; whatever else happens in the
// folder meanwhile (the holder's own renames) lets it go on.
void patienter(Attente& a, horloge::time_point maintenant) {
  const auto fin = maintenant + std::min<horloge::duration>(
                                    pause(maintenant - a.debut, a.hasard),
                                    a.limite - maintenant + std::chrono::microseconds(1));
  for (auto reste = fin - maintenant; reste > horloge::duration::zero();
       reste = fin - a.h.maintenant()) {
    a.h.attendre_reveil(std::chrono::ceil<std::chrono::microseconds>(reste), a.guet->descripteur());
    if (a.guet->libere()) return;
  }
}

// Waits for the next try, unless the time is up: false then (the attempt says why).
bool attendre_encore(Attente& a, TentativeVerrou& t) {
  const auto maintenant = a.h.maintenant();
  if (maintenant >= a.limite) {
    if (a.refus && !t.occupant) t.erreur = plateforme::raison_systeme(EPERM);
    return false;
  }
  patienter(a, maintenant);
  return true;
}

// Takes over what holds the lock once it is stale; one about to turn stale is watched until it
// does, even by an attempt that does not wait.
Suite juger_peremption(Attente& a, const Vue& present, TentativeVerrou& t) {
  const auto reste = avant_peremption(
      present, vu_depuis(a.nom, present, true, a.reglage.attente_max < garde), a.reglage);
  if (reste == horloge::duration::zero()) {
    bool repris = false, a_refaire = false;
    t.erreur = reprendre(a.nom, present, repris, a_refaire);
    if (repris || (a_refaire && ++a.reprises_a_refaire <= 4)) return Suite::reessayer;
  } else if (reste <= garde) {
    a.limite = std::max(a.limite, a.h.maintenant() + reste + 100ms);
  }
  return Suite::attendre;
}

// Looks at what stands at the lock's name after a creation that failed: nothing (given back
// meanwhile), this attempt's own lock, or another holder's, judged for staleness.
Suite regarder_l_occupant(Attente& a, bool refus, TentativeVerrou& t) {
  t.erreur.clear();
  const Vue present = observer(a.nom);
  if (present.genre == Vue::Genre::erreur) {
    t.erreur = present.erreur;
    return Suite::finir;
  }
  a.refus = refus && present.genre == Vue::Genre::absent;
  // Made by this very attempt, though the disk said otherwise (a creation sent again).
  if (present.genre == Vue::Genre::verrou && present.jeton == a.jeton) return Suite::tenir;
  if (present.genre == Vue::Genre::absent) return Suite::attendre;
  if (present.genre == Vue::Genre::verrou)
    t.occupant = present.occupant;
  else
    t.occupant = Occupant{"inconnu", 0, 0, false};
  return juger_peremption(a, present, t);
}

// One try: the lock file created, or else what holds it looked at (on the first failure, then
// every few milliseconds only: taking the lock needs nothing but the creation, and each look
// costs the holder's disk a little).
Suite tenter(Attente& a, TentativeVerrou& t) {
  const Creation cree = creer(a.nom, a.texte);
  if (cree.ok()) return Suite::tenir;
  if (!cree.pris) {
    t.erreur = cree.erreur;
    return Suite::finir;
  }
  if (!a.guet) {
    // Tried once more at once: a release between the attempt and the watch goes unseen.
    a.guet = std::make_unique<GuetLiberation>(a.nom);
    return Suite::reessayer;
  }
  const auto vu_a = a.h.maintenant();
  if (!cree.refus && a.derniere_vue && vu_a - *a.derniere_vue < intervalle_des_vues &&
      vu_a < a.limite) {
    patienter(a, vu_a);
    return Suite::reessayer;
  }
  a.derniere_vue = vu_a;
  return regarder_l_occupant(a, cree.refus, t);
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
  Attente a(nom, reglage);
  TentativeVerrou t;
  for (;;) {
    const Suite suite = tenter(a, t);
    if (suite == Suite::finir) return t;
    if (suite == Suite::tenir) {
      // The lock this computer was watching is gone: its sighting with it.
      if (a.derniere_vue) oublier_vue(nom);
      // What this thread read under an earlier lock is no base for what it writes under this one.
      oublier_les_relectures();
      t.verrou.nom_ = nom;
      t.verrou.jeton_ = a.jeton;
      t.verrou.guet_ = std::move(a.guet);
      t.occupant.reset();
      t.erreur.clear();
      return t;
    }
    if (suite == Suite::attendre && !attendre_encore(a, t)) return t;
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
