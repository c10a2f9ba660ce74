#include "data/partage/fichier_verrou.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "data/fichiers/machine.h"
#include "data/fichiers/utf8.h"
#include "data/plateforme/erreurs.h"
#include "data/plateforme/fichiers_systeme.h"

namespace vimbalo::fichier_verrou {
namespace {

// A lock file is a few lines: more is not ours.
constexpr std::size_t max_octets_verrou = 4096;
constexpr std::size_t max_caracteres_hote = 40;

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

// A whole number as a lock writes it: digits, a minus sign first for the time.
std::optional<long long> entier(std::string_view texte, bool signe) {
  if (texte.empty() || (!signe && texte[0] == '-')) return std::nullopt;
  long long n = 0;
  const char* fin = texte.data() + texte.size();
  const auto [arret, erreur] = std::from_chars(texte.data(), fin, n);
  if (erreur != std::errc() || arret != fin) return std::nullopt;
  return n;
}

// What a lock file says, into `v`: a well-formed lock, or a file that is none.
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

}  // namespace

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

}  // namespace vimbalo::fichier_verrou
