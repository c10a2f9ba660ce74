// «L'épreuve»'s file: its openings and its pupils' answers, read, written, and changed under the
// data folder's lock.

#include "data/epreuve/epreuve.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "data/faits/faits_tour.h"
#include "data/modele/fichiers_classe.h"
#include "data/partage/journal_classes.h"
#include "data/partage/verrou.h"

namespace vimbalo {
namespace {

constexpr std::string_view entete = "Vimbalo epreuve ";

std::vector<std::string_view> decouper(std::string_view s, char sep) {
  std::vector<std::string_view> m;
  std::size_t debut = 0;
  for (;;) {
    const std::size_t fin = s.find(sep, debut);
    m.push_back(s.substr(debut, fin == std::string_view::npos ? fin : fin - debut));
    if (fin == std::string_view::npos) return m;
    debut = fin + 1;
  }
}

std::optional<int> entier(std::string_view s, int maxi) {
  if (s.empty() || s.size() > 9) return std::nullopt;
  int v = 0;
  const auto [fin, err] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (err != std::errc() || fin != s.data() + s.size() || v < 0 || v > maxi) return std::nullopt;
  return v;
}

// "7x8"
std::optional<Multiplication> fait_de_texte(std::string_view s) {
  if (s.size() != 3 || s[1] != 'x' || s[0] < '1' || s[0] > '9' || s[2] < '1' || s[2] > '9')
    return std::nullopt;
  return Multiplication{s[0] - '0', s[2] - '0'};
}

std::string texte_fait(const Multiplication& m) {
  return std::to_string(m.a) + "x" + std::to_string(m.b);
}

// "2027-01-02 14:05:33": digits where digits stand, nothing that could name a file.
bool moment_valide(std::string_view s) {
  static constexpr std::string_view modele = "0000-00-00 00:00:00";
  if (s.size() != modele.size()) return false;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (modele[i] == '0' ? s[i] < '0' || s[i] > '9' : s[i] != modele[i]) return false;
  return true;
}

std::optional<OuvertureEpreuve> lire_ouverture(std::string_view ligne) {
  const auto c = decouper(ligne, ',');
  if (c.size() != 8 || c[0] != "ouverture" || !moment_valide(c[1])) return std::nullopt;
  OuvertureEpreuve o;
  o.quand = std::string(c[1]);
  const auto n = entier(c[2], max_questions_epreuve);
  const auto s = entier(c[3], max_secondes_epreuve);
  const auto p = entier(c[4], max_pause_epreuve);
  if (!n || !s || !p || *n < 1 || *s < 1) return std::nullopt;
  o.reglage.nb_questions = *n;
  o.reglage.secondes = *s;
  o.reglage.pause = *p;
  o.reglage.tables.fill(false);
  for (const char t : c[5]) {
    if (t < '1' || t > '9') return std::nullopt;
    o.reglage.tables[static_cast<std::size_t>(t - '0')] = true;
  }
  if (!c[6].empty())
    for (const auto q : decouper(c[6], ' ')) {
      const auto m = fait_de_texte(q);
      if (!m) return std::nullopt;
      o.questions.push_back(*m);
    }
  if (c[7] != "ouverte" && c[7] != "fermee") return std::nullopt;
  o.ouverte = c[7] == "ouverte";
  return o;
}

std::optional<ResultatEpreuve> lire_resultat(std::string_view ligne) {
  const auto c = decouper(ligne, ',');
  if (c.size() != 4 || c[0].empty() || !moment_valide(c[1])) return std::nullopt;
  if (c[2] != "fini" && c[2] != "pas_fini") return std::nullopt;
  ResultatEpreuve r;
  r.prenom = std::string(c[0]);
  r.quand = std::string(c[1]);
  r.fini = c[2] == "fini";
  if (!c[3].empty())
    for (const auto champ : decouper(c[3], ' ')) {
      if (champ.size() < 5 || champ[3] != '=') return std::nullopt;
      const auto m = fait_de_texte(champ.substr(0, 3));
      if (!m) return std::nullopt;
      ReponseEpreuve rep;
      rep.fait = *m;
      const std::string_view reste = champ.substr(4);
      if (reste == "T") {
        rep.temps_ecoule = true;
      } else {
        const std::size_t barre = reste.find('/');
        if (barre == std::string_view::npos || barre > 6) return std::nullopt;
        const auto d = entier(reste.substr(barre + 1), 99999);
        if (!d) return std::nullopt;
        for (const char ch : reste.substr(0, barre))
          if (ch < '0' || ch > '9') return std::nullopt;
        rep.reponse = std::string(reste.substr(0, barre));
        rep.dixiemes = *d;
      }
      r.reponses.push_back(rep);
    }
  return r;
}

std::string ligne_ouverture(const OuvertureEpreuve& o) {
  std::string tables;
  for (int t = 1; t <= 9; ++t)
    if (o.reglage.tables[static_cast<std::size_t>(t)]) tables += static_cast<char>('0' + t);
  std::string questions;
  for (const Multiplication& m : o.questions)
    questions += (questions.empty() ? "" : " ") + texte_fait(m);
  return "ouverture," + o.quand + "," + std::to_string(o.reglage.nb_questions) + "," +
         std::to_string(o.reglage.secondes) + "," + std::to_string(o.reglage.pause) + "," + tables +
         "," + questions + "," + (o.ouverte ? "ouverte" : "fermee");
}

std::string ligne_resultat(const ResultatEpreuve& r) {
  std::string reponses;
  for (const ReponseEpreuve& rep : r.reponses) {
    if (!reponses.empty()) reponses += ' ';
    reponses += texte_fait(rep.fait) + "=";
    reponses += rep.temps_ecoule
                    ? std::string("T")
                    : rep.reponse + "/" + std::to_string(std::clamp(rep.dixiemes, 0, 99999));
  }
  return r.prenom + "," + r.quand + "," + (r.fini ? "fini" : "pas_fini") + "," + reponses;
}

LectureEpreuve refusee(const ReadStatus& s) {
  LectureEpreuve l;
  l.existe = true;
  l.statut = s;
  l.raison = s.reason.empty() ? "lecture impossible" : s.reason;
  return l;
}

FileContent contenu(int classe, const FichierEpreuve& f) {
  return FileContent{nom_fichier_epreuve(classe), lignes_epreuve(f), {}};
}

// A read-modify-write of the check's file under the folder's lock: `changer` changes it, adds
// the other files to write with it, and returns false when nothing is to be written.
template <typename F>
WriteStatus sous_verrou(int classe, F&& changer) {
  const std::string nom = nom_fichier_epreuve(classe);
  TentativeVerrou verrou = verrou_du_dossier_en_ordre();
  if (!verrou.tenu()) return WriteStatus::failure(nom, "dossier des données " + verrou.raison());
  LectureEpreuve lu = lecture_epreuve(classe);
  if (!lu.ecrivable()) return WriteStatus::failure(nom, lu.raison);
  std::vector<FileContent> fichiers;
  WriteStatus refus = WriteStatus::success();
  if (!changer(lu.fichier, fichiers, refus)) return refus;
  fichiers.insert(fichiers.begin(), contenu(classe, lu.fichier));
  for (WriteStatus& s : ecrire_et_rendre(std::move(verrou.verrou), fichiers))
    if (!s.ok()) return s;
  return WriteStatus::success();
}

}  // namespace

std::string moment_epreuve(int annee, int mois, int jour, double secondes_du_jour) {
  const int s = std::clamp(static_cast<int>(secondes_du_jour), 0, 86399);
  char t[48];
  std::snprintf(t, sizeof t, "%04d-%02d-%02d %02d:%02d:%02d", std::clamp(annee, 0, 9999),
                std::clamp(mois, 1, 12), std::clamp(jour, 1, 31), s / 3600, s / 60 % 60, s % 60);
  return t;
}

int ResultatEpreuve::score() const {
  return static_cast<int>(std::count_if(reponses.begin(), reponses.end(),
                                        [](const ReponseEpreuve& r) { return r.juste(); }));
}

const OuvertureEpreuve* FichierEpreuve::ouverte() const {
  return !ouvertures.empty() && ouvertures.back().ouverte ? &ouvertures.back() : nullptr;
}

const OuvertureEpreuve* FichierEpreuve::ouverture(std::string_view quand) const {
  for (const OuvertureEpreuve& o : ouvertures)
    if (o.quand == quand) return &o;
  return nullptr;
}

const ResultatEpreuve* FichierEpreuve::resultat(std::string_view prenom,
                                                std::string_view quand) const {
  for (const ResultatEpreuve& r : resultats)
    if (r.prenom == prenom && r.quand == quand) return &r;
  return nullptr;
}

LectureEpreuve epreuve_de_lignes(const std::vector<std::string>& lignes) {
  LectureEpreuve l;
  l.existe = true;
  if (lignes.empty()) return l;
  const std::string_view premiere = lignes[0];
  const auto version = premiere.substr(0, entete.size()) == entete
                           ? entier(premiere.substr(entete.size()), 999)
                           : std::nullopt;
  if (!version || *version < 1) {
    l.raison = "sa première ligne n'est pas celle d'un fichier d'épreuves";
    return l;
  }
  if (*version > version_epreuve) {
    l.raison = "il vient d'une version plus récente de Vimbalo";
    return l;
  }
  for (std::size_t i = 1; i < lignes.size(); ++i) {
    if (auto o = lire_ouverture(lignes[i])) {
      // A later opening closes the ones before it.
      for (OuvertureEpreuve& avant : l.fichier.ouvertures) avant.ouverte = false;
      l.fichier.ouvertures.push_back(std::move(*o));
    } else if (auto r = lire_resultat(lignes[i]); r && lignes[i].rfind("ouverture,", 0) != 0) {
      l.fichier.resultats.push_back(std::move(*r));
    } else {
      l.fichier.illisibles.push_back(lignes[i]);
    }
  }
  return l;
}

LectureEpreuve lecture_epreuve(int classe) {
  FileLines lu = read_file_lines(nom_fichier_epreuve(classe), max_octets_epreuve);
  if (!lu.status.ok()) return refusee(lu.status);
  if (!lu.lines) return {};
  return epreuve_de_lignes(*lu.lines);
}

std::vector<std::string> lignes_epreuve(const FichierEpreuve& f) {
  std::vector<std::string> l{std::string(entete) + std::to_string(version_epreuve)};
  for (const OuvertureEpreuve& o : f.ouvertures) l.push_back(ligne_ouverture(o));
  for (const ResultatEpreuve& r : f.resultats) l.push_back(ligne_resultat(r));
  for (const std::string& t : f.illisibles) l.push_back(t);
  return l;
}

std::vector<Multiplication> tirage_epreuve(const ReglageEpreuve& r,
                                           const std::function<double()>& hasard) {
  struct Candidat {
    Multiplication fait;
    int poids;
  };
  std::vector<Candidat> candidats;
  const auto lourd = [](int f) { return f >= 6 && f <= 9 ? 1 : 0; };
  for (int b = 1; b <= 9; ++b) {
    if (!r.tables[static_cast<std::size_t>(b)]) continue;
    for (int a = r.tables[1] ? 1 : 2; a <= 9; ++a)
      candidats.push_back({{a, b}, 1 + lourd(a) + lourd(b)});
  }
  std::vector<Multiplication> questions;
  while (static_cast<int>(questions.size()) < r.nb_questions && !candidats.empty()) {
    int total = 0;
    for (const Candidat& c : candidats) total += c.poids;
    const double x = std::clamp(hasard(), 0.0, 0.999999999) * total;
    std::size_t k = 0;
    for (double cumul = 0; k + 1 < candidats.size(); ++k) {
      cumul += candidats[k].poids;
      if (x < cumul) break;
    }
    const Multiplication m = candidats[k].fait;
    questions.push_back(m);
    std::erase_if(candidats, [&](const Candidat& c) {
      return c.fait == m || (c.fait.a == m.b && c.fait.b == m.a);
    });
  }
  return questions;
}

WriteStatus ouverture_epreuve(int classe, const ReglageEpreuve& r, const std::string& quand,
                              const std::function<double()>& hasard) {
  return sous_verrou(classe, [&](FichierEpreuve& f, std::vector<FileContent>&, WriteStatus&) {
    for (OuvertureEpreuve& o : f.ouvertures) o.ouverte = false;
    OuvertureEpreuve o;
    o.quand = quand;
    o.reglage = r;
    o.questions = tirage_epreuve(r, hasard);
    o.ouverte = true;
    f.ouvertures.push_back(std::move(o));
    return true;
  });
}

WriteStatus fermeture_epreuve(int classe) {
  return sous_verrou(classe, [&](FichierEpreuve& f, std::vector<FileContent>&, WriteStatus&) {
    bool change = false;
    for (OuvertureEpreuve& o : f.ouvertures) {
      change = change || o.ouverte;
      o.ouverte = false;
    }
    return change;
  });
}

DebutEpreuve debut_epreuve(int classe, const std::string& prenom) {
  DebutEpreuve d;
  d.statut = sous_verrou(classe, [&](FichierEpreuve& f, std::vector<FileContent>&, WriteStatus&) {
    const OuvertureEpreuve* o = f.ouverte();
    if (!o) {
      d.fermee = true;
      return false;
    }
    d.ouverture = *o;
    if (f.resultat(prenom, o->quand)) {
      d.deja = true;
      return false;
    }
    f.resultats.push_back({prenom, o->quand, false, {}});
    return true;
  });
  return d;
}

WriteStatus enregistrement_epreuve(Donnees& d, const ResultatEpreuve& r) {
  return sous_verrou(d.classe_courante, [&](FichierEpreuve& f, std::vector<FileContent>& en_plus,
                                            WriteStatus&) {
    auto it = std::find_if(f.resultats.begin(), f.resultats.end(), [&](const ResultatEpreuve& x) {
      return x.prenom == r.prenom && x.quand == r.quand;
    });
    if (it == f.resultats.end())
      f.resultats.push_back(r);
    else
      *it = r;
    // The fact file as the other games write it; a fact file left alone does not keep the
    // check's answers from being written.
    WriteStatus refus;
    if (auto faits = faits_du_tour(d, refus)) en_plus.push_back(std::move(*faits));
    return true;
  });
}

}  // namespace vimbalo
