// The families of facts a level may ask instead of its ticked tables, and where a class keeps
// its choice: the first line of its fact file.

#include "data/faits/ensembles_faits.h"

#include <algorithm>

namespace vimbalo {
namespace {

struct Description {
  EnsembleFaits ensemble;
  std::string_view code;
  const char* libelle;
};

constexpr std::array<Description, nb_ensembles> descriptions{{
    {EnsembleFaits::tables_cochees, "cochees", "Tables cochées"},
    {EnsembleFaits::faciles, "faciles", "Faciles : × 1, × 2, × 5"},
    {EnsembleFaits::carres, "carres", "Les carrés"},
    {EnsembleFaits::doubles, "doubles", "Les doubles : × 2, × 4, × 8"},
    {EnsembleFaits::trois_et_neuf, "trois_neuf", "× 3 et × 9"},
    {EnsembleFaits::difficiles, "difficiles", "Les trois difficiles : 6 × 7, 6 × 8, 7 × 8"},
    {EnsembleFaits::toutes, "toutes", "Toutes"},
}};

const Description& description(EnsembleFaits e) {
  return descriptions[static_cast<std::size_t>(e)];
}

bool un_facteur_parmi(int a, int b, std::initializer_list<int> tables) {
  return std::find(tables.begin(), tables.end(), a) != tables.end() ||
         std::find(tables.begin(), tables.end(), b) != tables.end();
}

std::vector<std::string_view> mots(std::string_view valeur) {
  std::vector<std::string_view> m;
  std::size_t debut = 0;
  for (;;) {
    const std::size_t fin = valeur.find('/', debut);
    m.push_back(valeur.substr(debut, fin == std::string_view::npos ? fin : fin - debut));
    if (fin == std::string_view::npos) return m;
    debut = fin + 1;
  }
}

// The field "ensembles=..." among the first line's fields, nullptr when there is none.
std::string* champ_ensembles(std::vector<std::string>& champs) {
  for (std::string& c : champs)
    if (c.size() > cle_ensembles.size() && c.compare(0, cle_ensembles.size(), cle_ensembles) == 0 &&
        c[cle_ensembles.size()] == '=')
      return &c;
  return nullptr;
}

}  // namespace

std::string libelle_ensemble(EnsembleFaits e) { return description(e).libelle; }

std::string_view code_ensemble(EnsembleFaits e) { return description(e).code; }

std::optional<EnsembleFaits> ensemble_de_code(std::string_view code) {
  for (const Description& d : descriptions)
    if (d.code == code) return d.ensemble;
  return std::nullopt;
}

EnsembleFaits ensemble_de_nombre(int n) {
  return n >= 0 && n < nb_ensembles ? static_cast<EnsembleFaits>(n) : EnsembleFaits::tables_cochees;
}

bool dans_l_ensemble(EnsembleFaits e, int a, int b) {
  if (a < 1 || a > 9 || b < 1 || b > 9) return false;
  switch (e) {
    case EnsembleFaits::tables_cochees:
      return false;
    case EnsembleFaits::faciles:
      return un_facteur_parmi(a, b, {1, 2, 5});
    case EnsembleFaits::carres:
      return a == b;
    case EnsembleFaits::doubles:
      return un_facteur_parmi(a, b, {2, 4, 8});
    case EnsembleFaits::trois_et_neuf:
      return un_facteur_parmi(a, b, {3, 9});
    case EnsembleFaits::difficiles:
      return (a == 6 && b == 7) || (a == 7 && b == 6) || (a == 6 && b == 8) || (a == 8 && b == 6) ||
             (a == 7 && b == 8) || (a == 8 && b == 7);
    case EnsembleFaits::toutes:
      return true;
  }
  return false;
}

std::vector<Multiplication> faits_demandes(EnsembleFaits e, const std::array<int, 10>& tables) {
  std::vector<Multiplication> faits;
  for (int b = 1; b <= 9; ++b)
    for (int a = 1; a <= 9; ++a)
      if (e == EnsembleFaits::tables_cochees ? tables[static_cast<std::size_t>(b)] == b
                                             : dans_l_ensemble(e, a, b))
        faits.push_back({a, b});
  return faits;
}

std::vector<Multiplication> faits_du_niveau(const Donnees& d, int niveau) {
  const auto n = static_cast<std::size_t>(std::clamp(niveau, 0, nb_niveaux));
  return faits_demandes(ensemble_de_nombre(d.ensemble_niveau[n]), d.tables_niveau[n]);
}

std::array<int, 6> ensembles_de_l_entete(const FichierFaits& f) {
  std::array<int, 6> e{};
  auto champs = f.entete_en_plus;
  const std::string* champ = champ_ensembles(champs);
  if (!champ) return e;
  const auto m = mots(std::string_view(*champ).substr(cle_ensembles.size() + 1));
  for (std::size_t n = 1; n <= nb_niveaux && n <= m.size(); ++n)
    if (const auto lu = ensemble_de_code(m[n - 1])) e[n] = static_cast<int>(*lu);
  return e;
}

void fixer_ensembles(FichierFaits& f, const std::array<int, 6>& ensembles) {
  const std::array<int, 6> avant = ensembles_de_l_entete(f);
  std::string* champ = champ_ensembles(f.entete_en_plus);
  std::vector<std::string_view> lus;
  if (champ) lus = mots(std::string_view(*champ).substr(cle_ensembles.size() + 1));
  std::string valeur;
  bool que_des_cochees = true;
  for (std::size_t n = 1; n <= nb_niveaux; ++n) {
    const EnsembleFaits e = ensemble_de_nombre(ensembles[n]);
    // A level the teacher left as it was keeps its word, even one of a later version.
    const std::string_view mot =
        e == ensemble_de_nombre(avant[n]) && n <= lus.size() ? lus[n - 1] : code_ensemble(e);
    que_des_cochees = que_des_cochees && mot == code_ensemble(EnsembleFaits::tables_cochees);
    valeur += (n > 1 ? "/" : "") + std::string(mot);
  }
  if (que_des_cochees) {
    if (champ) f.entete_en_plus.erase(f.entete_en_plus.begin() + (champ - f.entete_en_plus.data()));
    return;
  }
  const std::string nouveau = std::string(cle_ensembles) + "=" + valeur;
  if (champ)
    *champ = nouveau;
  else
    f.entete_en_plus.push_back(nouveau);
}

bool ensembles_choisis(const std::array<int, 6>& ensembles) {
  for (std::size_t n = 1; n <= nb_niveaux; ++n)
    if (ensemble_de_nombre(ensembles[n]) != EnsembleFaits::tables_cochees) return true;
  return false;
}

void lecture_ensembles_faits(Donnees& d) {
  // No first name holds a comma: only the first line is decoded.
  const LectureFaits lu = lecture_faits_eleve(d.classe_courante, ",");
  d.ensemble_niveau = ensembles_de_l_entete(lu.fichier);
}

}  // namespace vimbalo
