// The fact file of a class: its reading, its writing, a turn added and the pupils followed.

#include "data/faits/faits.h"

#include "data/fichiers/cp1252.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <utility>

namespace vimbalo {
namespace {

constexpr std::string_view etiquette = "Vimbalo faits ";
constexpr int max_compte = 999999999;
constexpr int max_dixiemes = 99999;

// A whole number of at most nine digits and nothing else.
std::optional<int> entier_strict(std::string_view s, int maxi = max_compte) {
  if (s.empty() || s.size() > 9) return std::nullopt;
  int v = 0;
  const auto [fin, erreur] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (erreur != std::errc() || fin != s.data() + s.size() || v < 0 || v > maxi) return std::nullopt;
  return v;
}

std::vector<std::string_view> decouper(std::string_view s, char sep) {
  std::vector<std::string_view> morceaux;
  std::size_t debut = 0;
  for (;;) {
    const std::size_t fin = s.find(sep, debut);
    morceaux.push_back(s.substr(debut, fin == std::string_view::npos ? fin : fin - debut));
    if (fin == std::string_view::npos) return morceaux;
    debut = fin + 1;
  }
}

bool lettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "clé=valeur", the key a letter then letters, digits or "_".
bool champ_reglage(std::string_view s) {
  const std::size_t egal = s.find('=');
  if (egal == std::string_view::npos || egal == 0 || !lettre(s[0])) return false;
  for (std::size_t i = 1; i < egal; ++i)
    if (!lettre(s[i]) && !(s[i] >= '0' && s[i] <= '9') && s[i] != '_') return false;
  return true;
}

// "2026-12-24"
std::optional<int> date_de_texte(std::string_view s) {
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
  const auto a = entier_strict(s.substr(0, 4));
  const auto m = entier_strict(s.substr(5, 2));
  const auto j = entier_strict(s.substr(8, 2));
  if (!a || !m || !j || *a < 1 || *m < 1 || *m > 12 || *j < 1 || *j > 31) return std::nullopt;
  return date_faits(*a, *m, *j);
}

std::string texte_de_date(int date) {
  char tampon[16];
  const int a = std::clamp(date / 10000, 1, 9999);
  const int m = std::clamp(date / 100 % 100, 1, 12);
  const int j = std::clamp(date % 100, 1, 31);
  std::snprintf(tampon, sizeof tampon, "%04d-%02d-%02d", a, m, j);
  return tampon;
}

// The pieces of a text between separators, one at a time, without building a list.
class Morceaux {
 public:
  Morceaux(std::string_view texte, char sep) : texte_(texte), sep_(sep) {}
  std::optional<std::string_view> suivant() {
    if (fini_) return std::nullopt;
    const std::size_t fin = texte_.find(sep_, debut_);
    if (fin == std::string_view::npos) {
      fini_ = true;
      return texte_.substr(debut_);
    }
    const std::string_view m = texte_.substr(debut_, fin - debut_);
    debut_ = fin + 1;
    return m;
  }

 private:
  std::string_view texte_;
  char sep_;
  std::size_t debut_ = 0;
  bool fini_ = false;
};

// "AxB=asked/right/last/date" into the pupil, false when it is not one.
bool lire_fait(std::string_view champ, FaitsEleve& e) {
  if (champ.size() < 4 || champ[1] != 'x' || champ[3] != '=') return false;
  const int a = champ[0] - '0';
  const int b = champ[2] - '0';
  if (a < 1 || a > 9 || b < 1 || b > 9) return false;
  Morceaux parties(champ.substr(4), '/');
  std::array<std::string_view, 4> p;
  for (auto& m : p) {
    const auto suivant = parties.suivant();
    if (!suivant) return false;
    m = *suivant;
  }
  if (parties.suivant()) return false;
  HistoriqueFait h;
  const auto posees = entier_strict(p[0]);
  const auto justes = entier_strict(p[1]);
  const auto date = date_de_texte(p[3]);
  if (!posees || !justes || !date || *justes > *posees) return false;
  h.posees = *posees;
  h.justes = *justes;
  h.date = *date;
  if (!p[2].empty()) {
    Morceaux essais(p[2], ' ');
    while (const auto s = essais.suivant()) {
      if (h.nb_derniers == nb_derniers_essais) return false;
      Essai essai;
      if (*s == "F") {
        essai.issue = IssueEssai::faux;
      } else if (*s == "T") {
        essai.issue = IssueEssai::temps_ecoule;
      } else if (const auto t = entier_strict(*s, max_dixiemes)) {
        essai.dixiemes = *t;
      } else {
        return false;
      }
      h.derniers[static_cast<std::size_t>(h.nb_derniers++)] = essai;
    }
  }
  // Asked once at least, and never fewer times than the attempts kept.
  if (h.posees < h.nb_derniers || h.posees == 0) return false;
  HistoriqueFait& place = e.fait(a, b);
  if (place.posees != 0) return false;  // the same multiplication twice
  place = h;
  return true;
}

std::optional<FaitsEleve> lire_eleve(std::string_view ligne) {
  Morceaux champs(ligne, ',');
  FaitsEleve e;
  e.prenom = std::string(*champs.suivant());
  if (e.prenom.empty()) return std::nullopt;
  while (const auto champ = champs.suivant()) {
    if (lire_fait(*champ, e)) continue;
    if (!champ_reglage(*champ)) return std::nullopt;
    e.reglages.emplace_back(*champ);
  }
  return e;
}

std::string_view prenom_de(std::string_view ligne) { return ligne.substr(0, ligne.find(',')); }

std::string texte_essai(const Essai& e) {
  switch (e.issue) {
    case IssueEssai::faux:
      return "F";
    case IssueEssai::temps_ecoule:
      return "T";
    case IssueEssai::juste:
      break;
  }
  return std::to_string(e.dixiemes);
}

std::string ligne_eleve(const FaitsEleve& e) {
  std::string l = e.prenom;
  for (const std::string& r : e.reglages) l += "," + r;
  for (int b = 1; b <= 9; ++b)
    for (int a = 1; a <= 9; ++a) {
      const HistoriqueFait& h = e.fait(a, b);
      if (h.posees == 0) continue;
      l += ',';
      l += static_cast<char>('0' + a);
      l += 'x';
      l += static_cast<char>('0' + b);
      l += '=' + std::to_string(h.posees) + '/' + std::to_string(h.justes) + '/';
      for (int k = 0; k < h.nb_derniers; ++k) {
        if (k) l += ' ';
        l += texte_essai(h.derniers[static_cast<std::size_t>(k)]);
      }
      l += '/' + texte_de_date(h.date);
    }
  return l;
}

}  // namespace

void HistoriqueFait::ajouter(const Essai& e, int jour) {
  posees = std::min(posees + 1, max_compte);
  if (e.issue == IssueEssai::juste) justes = std::min(justes + 1, posees);
  if (nb_derniers == nb_derniers_essais) {
    std::move(derniers.begin() + 1, derniers.end(), derniers.begin());
    --nb_derniers;
  }
  Essai garde = e;
  garde.dixiemes = e.issue == IssueEssai::juste ? std::clamp(e.dixiemes, 0, max_dixiemes) : 0;
  derniers[static_cast<std::size_t>(nb_derniers++)] = garde;
  if (jour > 0) date = jour;
}

EtatFait etat_du_fait(const HistoriqueFait& h, int seuil_dixiemes) {
  if (h.posees == 0 || h.nb_derniers == 0) return EtatFait::jamais_posee;
  const int dernier = h.nb_derniers - 1;
  if (h.derniers[static_cast<std::size_t>(dernier)].issue != IssueEssai::juste)
    return EtatFait::pas_sue;
  // The last three attempts at most, newest first: a slow right answer among them makes the fact
  // slow; a miss ends the run of right answers.
  int justes_de_suite = 0;
  bool dans_la_suite = true;
  for (int k = dernier; k >= 0 && k > dernier - 3; --k) {
    const Essai& e = h.derniers[static_cast<std::size_t>(k)];
    if (e.issue != IssueEssai::juste) {
      dans_la_suite = false;
      continue;
    }
    if (e.dixiemes >= seuil_dixiemes) return EtatFait::juste_lente;
    if (dans_la_suite) ++justes_de_suite;
  }
  return justes_de_suite >= 3 ? EtatFait::sue : EtatFait::a_confirmer;
}

std::optional<int> seuil_de_texte(std::string_view texte, char virgule) {
  const std::size_t v = texte.find(virgule);
  const auto secondes = entier_strict(texte.substr(0, v), seuil_faits_max / 10);
  if (!secondes || (v != std::string_view::npos && v + 2 != texte.size())) return std::nullopt;
  int dixiemes = *secondes * 10;
  if (v != std::string_view::npos) {
    const char d = texte[v + 1];
    if (d < '0' || d > '9') return std::nullopt;
    dixiemes += d - '0';
  }
  if (dixiemes < seuil_faits_min || dixiemes > seuil_faits_max) return std::nullopt;
  return dixiemes;
}

std::string texte_seuil(int dixiemes, char virgule) {
  std::string t = std::to_string(dixiemes / 10);
  if (dixiemes % 10 != 0) t += std::string(1, virgule) + std::to_string(dixiemes % 10);
  return t;
}

std::optional<std::string> FaitsEleve::reglage(std::string_view cle) const {
  for (const std::string& r : reglages)
    if (r.size() > cle.size() && r.compare(0, cle.size(), cle) == 0 && r[cle.size()] == '=')
      return r.substr(cle.size() + 1);
  return std::nullopt;
}

void FaitsEleve::fixer_reglage(std::string_view cle, std::string_view valeur) {
  std::string champ = std::string(cle) + "=" + std::string(valeur);
  for (std::string& r : reglages)
    if (r.size() > cle.size() && r.compare(0, cle.size(), cle) == 0 && r[cle.size()] == '=') {
      r = std::move(champ);
      return;
    }
  reglages.push_back(std::move(champ));
}

double facteur_reflexion(const FaitsEleve* e) {
  const auto r = e ? e->reglage(cle_reflexion) : std::nullopt;
  if (r == "1.5") return 1.5;
  if (r == "2") return 2.0;
  return 1.0;
}

const FaitsEleve* FichierFaits::eleve(std::string_view prenom) const {
  for (const LigneFaits& l : lignes)
    if (l.eleve && l.eleve->prenom == prenom) return &*l.eleve;
  return nullptr;
}

FaitsEleve* FichierFaits::eleve_a_ecrire(std::string_view prenom) {
  // A readable line wins over one that cannot be read: a turn may have started a new line after
  // an unreadable one.
  bool illisible = false;
  for (LigneFaits& l : lignes) {
    if (l.eleve && l.eleve->prenom == prenom) return &*l.eleve;
    if (!l.eleve && prenom_de(l.texte) == prenom) illisible = true;
  }
  if (illisible) return nullptr;
  FaitsEleve nouveau;
  nouveau.prenom = std::string(prenom);
  lignes.push_back({{}, std::move(nouveau)});
  return &*lignes.back().eleve;
}

std::string LectureFaits::message() const {
  if (!statut.ok()) return statut.message() + ".";
  if (!raison.empty()) return "Le fichier des multiplications n'est pas lu\u00a0: " + raison + ".";
  if (fichier.illisibles.empty()) return {};
  std::string lignes;
  for (int n : fichier.illisibles) lignes += (lignes.empty() ? "" : ", ") + std::to_string(n);
  return (fichier.illisibles.size() == 1 ? "Une ligne du fichier des multiplications ne peut pas "
                                           "être lue (ligne "
                                         : "Des lignes du fichier des multiplications ne peuvent "
                                           "pas être lues (lignes ") +
         lignes + ")\u00a0: elle reste telle quelle.";
}

LectureFaits faits_de_lignes(const std::vector<std::string>& lignes,
                             std::optional<std::string_view> seul) {
  LectureFaits r;
  r.existe = true;
  if (lignes.empty()) return r;  // an empty file: nothing recorded yet
  const std::string_view entete = lignes[0];
  if (entete.substr(0, etiquette.size()) != etiquette) {
    r.raison = "sa première ligne n'est pas celle d'un fichier des multiplications";
    return r;
  }
  const auto champs = decouper(entete.substr(etiquette.size()), ',');
  const auto version = entier_strict(champs[0]);
  if (!version || *version < 1) {
    r.raison = "sa première ligne n'est pas celle d'un fichier des multiplications";
    return r;
  }
  if (*version > version_faits) {
    r.raison = "il vient d'une version plus récente de Vimbalo";
    return r;
  }
  for (std::size_t k = 1; k < champs.size(); ++k) {
    if (champs[k].substr(0, 6) == "seuil=") {
      if (const auto seuil = seuil_de_texte(champs[k].substr(6), '.')) {
        r.fichier.seuil = *seuil;
        continue;
      }
    }
    r.fichier.entete_en_plus.emplace_back(champs[k]);
  }
  r.fichier.lignes.reserve(lignes.size() - 1);
  for (std::size_t i = 1; i < lignes.size(); ++i) {
    LigneFaits l{lignes[i], std::nullopt};
    if (seul && prenom_de(l.texte) != *seul) {
      l.lue = false;
    } else {
      l.eleve = lire_eleve(l.texte);
      if (!l.eleve) r.fichier.illisibles.push_back(static_cast<int>(i + 1));
    }
    r.fichier.lignes.push_back(std::move(l));
  }
  return r;
}

namespace {

// A fact file that is there but cannot be read: said, and never written over.
LectureFaits lecture_refusee(const ReadStatus& statut) {
  LectureFaits r;
  r.existe = true;
  r.statut = statut;
  r.raison = statut.reason;
  return r;
}

}  // namespace

LectureFaits lecture_faits(int classe, std::optional<std::string_view> seul, Relecture relecture) {
  const std::string nom = nom_fichier_faits(classe);
  FileLines lu = read_file_lines(nom, max_octets_faits, relecture);
  if (!lu.status.ok()) return lecture_refusee(lu.status);
  if (!lu.lines) return {};
  return faits_de_lignes(*lu.lines, seul);
}

LectureFaits lecture_faits_eleve(int classe, std::string_view prenom) {
  const std::string nom = nom_fichier_faits(classe);
  FileBytes lu = read_file(nom, max_octets_faits);
  if (!lu.status.ok()) return lecture_refusee(lu.status);
  if (!lu.bytes) return {};
  // The first name as stored: the lines are compared as they stand, and only the header and
  // the pupil's own lines are decoded.
  const std::string cherche = utf8_to_cp1252(prenom);
  std::vector<std::string> lignes;
  LineReader lecteur(*lu.bytes);
  bool entete = true;
  while (const auto ligne = lecteur.next()) {
    if (entete || prenom_de(*ligne) == cherche) lignes.push_back(cp1252_to_utf8(*ligne));
    entete = false;
  }
  return faits_de_lignes(lignes, prenom);
}

std::vector<std::string> lignes_faits(const FichierFaits& f) {
  std::vector<std::string> lignes;
  lignes.reserve(f.lignes.size() + 1);
  std::string entete = std::string(etiquette) + std::to_string(version_faits) +
                       ",seuil=" + texte_seuil(f.seuil, '.');
  for (const std::string& c : f.entete_en_plus) entete += "," + c;
  lignes.push_back(std::move(entete));
  for (const LigneFaits& l : f.lignes) lignes.push_back(l.eleve ? ligne_eleve(*l.eleve) : l.texte);
  return lignes;
}

FileContent contenu_faits(int classe, const FichierFaits& f) {
  return FileContent{nom_fichier_faits(classe), lignes_faits(f), {}};
}

bool ajouter_tentatives(FichierFaits& f, std::string_view prenom,
                        const std::vector<Tentative>& tentatives) {
  FaitsEleve* e = f.eleve_a_ecrire(prenom);
  if (!e) {
    // His only line cannot be read: it stays as it stands, and the turn starts a new one after
    // it, with the settings that can still be read in the old one (his thinking time).
    FaitsEleve nouveau;
    nouveau.prenom = std::string(prenom);
    for (const LigneFaits& l : f.lignes) {
      if (l.eleve || prenom_de(l.texte) != prenom) continue;
      Morceaux champs(l.texte, ',');
      champs.suivant();
      while (const auto champ = champs.suivant())
        if (champ_reglage(*champ) && !nouveau.reglage(champ->substr(0, champ->find('='))))
          nouveau.reglages.emplace_back(*champ);
    }
    f.lignes.push_back({{}, std::move(nouveau)});
    e = &*f.lignes.back().eleve;
  }
  for (const Tentative& t : tentatives) {
    if (t.facteur < 1 || t.facteur > 9 || t.table < 1 || t.table > 9) continue;
    e->fait(t.facteur, t.table).ajouter({t.issue, t.dixiemes}, t.date);
  }
  return true;
}

void suivre_les_eleves(FichierFaits& f, const std::vector<std::string>& noms_lus,
                       const std::vector<std::string>& noms_ecran) {
  std::vector<LigneFaits> gardees;
  gardees.reserve(f.lignes.size());
  for (LigneFaits& l : f.lignes) {
    if (!l.eleve) {
      gardees.push_back(std::move(l));
      continue;
    }
    const auto lu = std::find(noms_lus.begin(), noms_lus.end(), l.eleve->prenom);
    if (lu != noms_lus.end()) {
      const auto k = static_cast<std::size_t>(lu - noms_lus.begin());
      const std::string nouveau = k < noms_ecran.size() ? noms_ecran[k] : std::string();
      if (nouveau.empty()) continue;  // deleted
      l.eleve->prenom = nouveau;
    }
    gardees.push_back(std::move(l));
  }
  f.lignes = std::move(gardees);
}

BilanFaits bilan_faits(const FaitsEleve* e, const std::array<int, 10>& tables, int seuil) {
  BilanFaits b;
  for (int t = 1; t <= 9; ++t) {
    if (tables[static_cast<std::size_t>(t)] == 0) continue;
    for (int a = 1; a <= 9; ++a) {
      ++b.allumees;
      if (!e) continue;
      const HistoriqueFait& h = e->fait(a, t);
      if (h.posees > 0) ++b.posees;
      if (etat_du_fait(h, seuil) == EtatFait::sue) ++b.sues;
    }
  }
  return b;
}

}  // namespace vimbalo
