#include "results/feuille_epreuve.h"

#include <algorithm>

#include "results/export_csv.h"

namespace vimbalo {
namespace {

std::string score_de(const ResultatEpreuve& r, const OuvertureEpreuve& o) {
  return std::to_string(r.score()) + "/" + std::to_string(o.questions.size()) +
         (r.fini ? "" : " (pas fini)");
}

// Whole, or with ",5".
std::string mediane(std::vector<int> v) {
  if (v.empty()) return "";
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  const int deux_fois = n % 2 ? 2 * v[n / 2] : v[n / 2 - 1] + v[n / 2];
  return std::to_string(deux_fois / 2) + (deux_fois % 2 ? ",5" : "");
}

}  // namespace

std::string date_epreuve(const std::string& quand) {
  if (quand.size() < 10) return quand;
  return quand.substr(8, 2) + "/" + quand.substr(5, 2) + "/" + quand.substr(0, 4);
}

FeuilleClasseEpreuve feuille_classe_epreuve(const FichierEpreuve& f,
                                            const std::vector<std::string>& prenoms) {
  FeuilleClasseEpreuve feuille;
  for (const OuvertureEpreuve& o : f.ouvertures) feuille.dates.push_back(date_epreuve(o.quand));
  std::vector<std::vector<int>> scores(f.ouvertures.size());
  for (const std::string& p : prenoms) {
    FeuilleClasseEpreuve::Ligne l{p, {}};
    for (std::size_t k = 0; k < f.ouvertures.size(); ++k) {
      const ResultatEpreuve* r = f.resultat(p, f.ouvertures[k].quand);
      l.scores.push_back(r ? score_de(*r, f.ouvertures[k]) : "");
      if (r) scores[k].push_back(r->score());
    }
    feuille.lignes.push_back(std::move(l));
  }
  for (auto& s : scores) feuille.medianes.push_back(mediane(s));
  return feuille;
}

FeuilleEleveEpreuve feuille_eleve_epreuve(const FichierEpreuve& f, const std::string& prenom) {
  FeuilleEleveEpreuve feuille;
  const OuvertureEpreuve* derniere = nullptr;
  const ResultatEpreuve* essai = nullptr;
  for (const OuvertureEpreuve& o : f.ouvertures)
    if (const ResultatEpreuve* r = f.resultat(prenom, o.quand)) {
      if (derniere)
        feuille.avant.push_back(date_epreuve(derniere->quand) + " : " +
                                score_de(*essai, *derniere));
      derniere = &o;
      essai = r;
    }
  if (!derniere) return feuille;
  feuille.date = date_epreuve(derniere->quand);
  feuille.score = score_de(*essai, *derniere);
  for (const ReponseEpreuve& r : essai->reponses) {
    FeuilleEleveEpreuve::Ligne l;
    l.question = std::to_string(r.fait.a) + " × " + std::to_string(r.fait.b);
    l.reponse = r.temps_ecoule ? "—" : r.reponse;
    l.juste = r.juste();
    l.temps = r.temps_ecoule
                  ? "temps écoulé"
                  : std::to_string(r.dixiemes / 10) + "," + std::to_string(r.dixiemes % 10) + " s";
    feuille.lignes.push_back(std::move(l));
  }
  return feuille;
}

std::vector<std::string> prenoms_epreuve(const Donnees& d) {
  std::vector<std::string> p;
  for (int i = 1; i <= std::clamp(d.nb_eleves, 0, max_eleves_classe); ++i)
    if (!d.prenom[static_cast<std::size_t>(i)].empty())
      p.push_back(d.prenom[static_cast<std::size_t>(i)]);
  return p;
}

std::string lignes_csv_epreuves(const FichierEpreuve& f, const std::vector<std::string>& prenoms) {
  if (f.ouvertures.empty()) return "";
  const FeuilleClasseEpreuve feuille = feuille_classe_epreuve(f, prenoms);
  // A score is a number the spreadsheet can add ("21/25" would read as a date); the number of
  // questions goes into the heading.
  std::string s = "\r\nL'épreuve\r\nPrénom";
  for (const OuvertureEpreuve& o : f.ouvertures)
    s += ";" + date_epreuve(o.quand) + " (sur " + std::to_string(o.questions.size()) + ")";
  s += "\r\n";
  for (const std::string& p : prenoms) {
    s += champ_csv(p);
    for (const OuvertureEpreuve& o : f.ouvertures) {
      const ResultatEpreuve* r = f.resultat(p, o.quand);
      s += ";";
      if (r) s += std::to_string(r->score()) + (r->fini ? "" : " (pas fini)");
    }
    s += "\r\n";
  }
  s += "Médiane de la classe";
  for (const std::string& m : feuille.medianes) s += ";" + m;
  return s + "\r\n";
}

}  // namespace vimbalo
