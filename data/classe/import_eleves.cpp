// Reading a list of pupils a teacher brings from a text file or a spreadsheet saved as text.

#include "data/classe/import_eleves.h"

#include <algorithm>
#include <map>
#include <optional>

#include "data/classe/import_eleves_lignes.h"
#include "data/fichiers/cp1252.h"
#include "data/fichiers/fichier_texte.h"
#include "data/fichiers/utf8.h"
#include "data/modele/prenoms.h"

namespace vimbalo {
namespace {

using namespace import;

bool utf8_valide(std::string_view texte) {
  for (std::size_t i = 0; i < texte.size();)
    if (est_hors_utf8(lire_utf8(texte, i))) return false;
  return true;
}

// UTF-16 with its byte-order mark, as some spreadsheets save "Unicode text".
std::string depuis_utf16(std::string_view octets, bool petit_boutiste) {
  std::string sortie;
  const auto unite = [&](std::size_t i) -> char32_t {
    const auto a = static_cast<unsigned char>(octets[i]);
    const auto b = static_cast<unsigned char>(octets[i + 1]);
    return petit_boutiste ? (char32_t{b} << 8 | a) : (char32_t{a} << 8 | b);
  };
  for (std::size_t i = 2; i + 1 < octets.size(); i += 2) {
    char32_t c = unite(i);
    if (c >= 0xD800 && c < 0xDC00 && i + 3 < octets.size()) {
      const char32_t bas = unite(i + 2);
      if (bas >= 0xDC00 && bas < 0xE000) {
        c = 0x10000 + ((c - 0xD800) << 10) + (bas - 0xDC00);
        i += 2;
      }
    }
    // A lone surrogate cannot be written in UTF-8: it becomes a character the roster refuses.
    if (c >= 0xD800 && c < 0xE000) c = 0xFFFD;
    ecrire_utf8(c, sortie);
  }
  return sortie;
}

// The first word of a header cell, accents and case aside.
std::string premier_mot(std::string_view cellule) {
  const std::string simple = forme_simple(cellule);
  std::string mot;
  for (const char c : simple) {
    if (c < 'a' || c > 'z') break;
    mot += c;
  }
  return mot;
}

bool colonne_prenom(std::string_view cellule) {
  const std::string mot = premier_mot(cellule);
  return mot == "prenom" || mot == "prenoms";
}

bool colonne_nom(std::string_view cellule) {
  const std::string mot = premier_mot(cellule);
  return mot == "nom" || mot == "noms";
}

// A level column, by preference: «Niveau», else «Classe» (in the register, the class's name),
// else «Cycle»; -1 for none.
int rang_niveau(std::string_view cellule) {
  const std::string mot = premier_mot(cellule);
  return mot == "niveau" ? 0 : mot == "classe" ? 1 : mot == "cycle" ? 2 : -1;
}

// Where the surname stands in a header «NOM Prénom» or «Prénom Nom», unknown for another one.
Ordre ordre_d_entete(std::string_view texte) {
  const std::vector<std::string> m = mots(texte);
  const auto nom =
      std::find_if(m.begin(), m.end(), [](const auto& w) { return w.rfind("nom", 0) == 0; });
  const auto prenom =
      std::find_if(m.begin(), m.end(), [](const auto& w) { return w.rfind("prenom", 0) == 0; });
  if (nom == m.end() || prenom == m.end()) return Ordre::inconnu;
  return nom < prenom ? Ordre::nom_prenom : Ordre::prenom_nom;
}

bool chiffre_de_niveau(std::string_view v) { return v.size() == 1 && v[0] >= '1' && v[0] <= '4'; }

bool a_une_lettre(std::string_view v) {
  return std::any_of(v.begin(), v.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           static_cast<unsigned char>(c) >= 0x80;
  });
}

bool sans_rien(const std::vector<std::string>& cells) {
  return std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); });
}

// A line of the file that may be a pupil: its first name and surname as read, the value of its
// level column.
struct Candidat {
  int ligne = 0;
  std::string prenom;
  std::string nom;
  std::string valeur_niveau;
};

// Where the header stands and which columns it names.
struct Colonnes {
  std::optional<std::size_t> prenom;
  std::optional<std::size_t> nom;
  std::optional<std::size_t> niveau;
  bool combinee = false;  // the first-name column holds «NOM Prénom»
  Ordre ordre = Ordre::inconnu;
};

Colonnes colonnes_de(const std::vector<std::string>& entete) {
  Colonnes c;
  for (std::size_t k = 0; k < entete.size() && !c.prenom; ++k)
    if (colonne_prenom(entete[k])) c.prenom = k;
  for (std::size_t k = 0; k < entete.size() && !c.prenom; ++k)
    if (mots_d_entete(entete[k]) && ordre_d_entete(entete[k]) != Ordre::inconnu) {
      c.prenom = k;
      c.combinee = true;
      c.ordre = ordre_d_entete(entete[k]);
    }
  if (!c.prenom) return c;
  int meilleur = 3;
  for (std::size_t k = 0; k < entete.size(); ++k) {
    if (k == *c.prenom) continue;
    if (!c.nom && colonne_nom(entete[k])) c.nom = k;
    if (const int r = rang_niveau(entete[k]); r >= 0 && r < meilleur) {
      meilleur = r;
      c.niveau = k;
    }
  }
  return c;
}

// "Le caractère « ✓ » ne peut pas être enregistré." as a reason in a list: "le caractère « ✓ »
// ne peut pas être enregistré".
std::string sans_point(std::string raison) {
  if (!raison.empty() && raison.back() == '.') raison.pop_back();
  if (!raison.empty() && raison[0] >= 'A' && raison[0] <= 'Z') raison[0] += 'a' - 'A';
  return raison;
}

}  // namespace

std::string forme_simple(std::string_view texte) {
  // The letters U+00C0 to U+00DF without their accents, lower case ('.': not a letter); the
  // small letters U+00E0 to U+00FE are the same 32 places further.
  static constexpr std::string_view sans_accent = "aaaaaaaceeeeiiiidnooooo.ouuuuyts";
  std::string sortie;
  for (std::size_t i = 0; i < texte.size();) {
    const char32_t c = lire_utf8(texte, i);
    if (c < 0x80) {
      sortie += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    } else if (c == 0x2019) {
      sortie += '\'';  // the typographic apostrophe of "Prénom de l’élève"
    } else if (c == 0x152 || c == 0x153) {
      sortie += "oe";
    } else if (c == 0xC6 || c == 0xE6) {
      sortie += "ae";
    } else if (c == 0xFF) {
      sortie += 'y';
    } else if (c >= 0xC0 && c < 0xFF && sans_accent[(c - 0xC0) % 32] != '.') {
      sortie += sans_accent[(c - 0xC0) % 32];
    } else if (!est_hors_utf8(c)) {
      ecrire_utf8(c, sortie);
    }
  }
  return sortie;
}

std::string texte_import(std::string_view octets, std::string& encodage) {
  if (octets.substr(0, 3) == "\xEF\xBB\xBF") {
    encodage = "UTF-8 avec marque d'ordre";
    return std::string(octets.substr(3));
  }
  if (octets.substr(0, 2) == "\xFF\xFE" || octets.substr(0, 2) == "\xFE\xFF") {
    encodage = "UTF-16";
    return depuis_utf16(octets, octets[0] == '\xFF');
  }
  if (utf8_valide(octets)) {
    encodage = "UTF-8";
    return std::string(octets);
  }
  encodage = "Windows-1252";
  return cp1252_to_utf8(octets);
}

namespace {

// The file's lines, as read.
struct LignesImport {
  std::vector<std::string_view> lignes;
  // A blank line, or a spreadsheet's empty row ";;;".
  bool vide(std::size_t n) const {
    return sans_rien(cellules(lignes[n], separateur_de(lignes[n])));
  }
};

// Below the header (the line `debut` on), a line is blank in its own eyes or in the table's
// (";;" in a list).
bool blanche(const LignesImport& l, std::size_t n, std::size_t debut, char separateur) {
  return n < debut ? l.vide(n) : l.vide(n) || sans_rien(cellules(l.lignes[n], separateur));
}

void refuser(AnalyseImport& a, int ligne, std::string texte_lu, std::string raison) {
  a.refusees.push_back({ligne, std::move(texte_lu), std::move(raison)});
}

struct Entete {
  std::optional<std::size_t> ligne;
  Colonnes col;
  std::optional<char> separateur;  // a table's; none in a list of names
};

// The header may stand below a title or two: the first of the first lines that names a
// first-name column, or in a list of names, that is only a header's words.
Entete recherche_entete(const LignesImport& l, std::size_t premiere) {
  Entete e;
  for (std::size_t n = premiere, vues = 0; n < l.lignes.size() && vues < 5; ++n) {
    if (l.vide(n)) continue;
    ++vues;
    const char sep = separateur_de(l.lignes[n]);
    const std::vector<std::string> c = cellules(l.lignes[n], sep);
    if (sep != 0) {
      e.col = colonnes_de(c);
      if (e.col.prenom) {
        e.ligne = n;
        e.separateur = sep;
        break;
      }
    } else if (mots_d_entete(c[0])) {
      // «Liste des élèves» above «Prénom» or above a table's header is a title: the last of such
      // lines is the header.
      std::size_t h = n;
      bool tableau_dessous = false;
      for (std::size_t m = n + 1; m < l.lignes.size() && m <= n + 3; ++m) {
        if (l.vide(m)) continue;
        const char sep_m = separateur_de(l.lignes[m]);
        const std::vector<std::string> c_m = cellules(l.lignes[m], sep_m);
        if (sep_m != 0) {
          tableau_dessous = colonnes_de(c_m).prenom.has_value();
          break;
        }
        if (!mots_d_entete(c_m[0])) break;
        h = m;
      }
      if (tableau_dessous) continue;
      n = h;
      e.ligne = n;
      const std::vector<std::string> c_entete = cellules(l.lignes[n], 0);
      e.col = {};
      e.col.prenom = 0;
      e.col.combinee = true;
      e.col.ordre = ordre_d_entete(c_entete[0]);
      break;
    }
  }
  return e;
}

// The lines that may be pupils, each with its first name, surname and level as read.
std::vector<Candidat> candidats_du_fichier(const LignesImport& l, std::size_t debut,
                                           const Colonnes& col, AnalyseImport& a) {
  std::vector<Candidat> candidats;
  for (std::size_t n = debut; n < l.lignes.size(); ++n) {
    if (blanche(l, n, debut, a.separateur)) continue;
    const std::vector<std::string> c = cellules(l.lignes[n], a.separateur);
    Candidat k;
    k.ligne = static_cast<int>(n) + 1;
    const std::string cellule = *col.prenom < c.size() ? c[*col.prenom] : std::string();
    if (col.combinee) {
      NomComplet nc = nom_complet(cellule, col.ordre);
      k.prenom = std::move(nc.prenom);
      k.nom = std::move(nc.nom);
    } else {
      k.prenom = cellule;
    }
    if (col.nom && *col.nom < c.size() && k.nom.empty()) k.nom = c[*col.nom];
    if (col.niveau && *col.niveau < c.size()) k.valeur_niveau = c[*col.niveau];
    if (k.prenom.empty()) {
      refuser(a, k.ligne, std::string(rogne(l.lignes[n])), "pas de prénom sur cette ligne");
      continue;
    }
    candidats.push_back(std::move(k));
  }
  return candidats;
}

// A candidate kept, with his level, or his school year (an index into the years found).
struct Retenu {
  const Candidat* k;
  std::string niveau;
  int annee;
};

// A level column that holds words holds school years («CE2»), each given a level below.
std::vector<Retenu> niveaux_des_candidats(const std::vector<Candidat>& candidats, AnalyseImport& a,
                                          std::vector<AnneeScolaire>& toutes_annees) {
  const bool annees = std::any_of(candidats.begin(), candidats.end(),
                                  [](const Candidat& k) { return a_une_lettre(k.valeur_niveau); });
  std::vector<std::string> cles_annees;
  std::vector<Retenu> retenus;
  for (const Candidat& k : candidats) {
    Retenu r{&k, "1", -1};
    const std::string& v = k.valeur_niveau;
    if (!v.empty() && annees && (a_une_lettre(v) || chiffre_de_niveau(v))) {
      const std::string cle = forme_simple(v);
      auto ou = std::find(cles_annees.begin(), cles_annees.end(), cle);
      if (ou == cles_annees.end()) {
        if (cles_annees.size() == max_annees_import) {
          refuser(a, k.ligne, k.prenom,
                  "niveau « " + v + " » : plus de " + std::to_string(max_annees_import) +
                      " niveaux différents dans le fichier");
          continue;
        }
        cles_annees.push_back(cle);
        toutes_annees.push_back({v, 0, chiffre_de_niveau(v) ? v : "1"});
        ou = cles_annees.end() - 1;
      }
      r.annee = static_cast<int>(ou - cles_annees.begin());
    } else if (!v.empty() && !chiffre_de_niveau(v)) {
      refuser(a, k.ligne, k.prenom, "niveau « " + v + " » : le niveau va de 1 à 4");
      continue;
    } else if (!v.empty()) {
      r.niveau = v;
    }
    if (const auto defaut = refus_prenom(k.prenom, {})) {
      refuser(a, k.ligne, k.prenom, sans_point(defaut->phrase));
      continue;
    }
    retenus.push_back(std::move(r));
  }
  return retenus;
}

// Each kept pupil's name as the roster will hold it, and what was done to it.
struct NomsRetenus {
  std::vector<std::string> finals;
  std::vector<std::string> remarques;
};

// Two pupils with the same first name: with a surname, each gets the start of his own, as
// short as tells them apart ("Lucas M.", "Lucas D."; "Emma Ma.", "Emma Mo."); a pupil of the
// class counts too, and keeps his name.
NomsRetenus noms_retenus(const std::vector<Retenu>& retenus,
                         const std::vector<std::string>& prenoms) {
  std::map<std::string, std::vector<std::size_t>> memes;
  for (std::size_t i = 0; i < retenus.size(); ++i)
    memes[forme_comparee(retenus[i].k->prenom)].push_back(i);
  std::vector<std::string> cles_classe;
  for (const std::string& p : prenoms) cles_classe.push_back(forme_comparee(p));
  NomsRetenus r{std::vector<std::string>(retenus.size()), std::vector<std::string>(retenus.size())};
  for (const auto& [cle, groupe] : memes) {
    const bool en_classe =
        std::find(cles_classe.begin(), cles_classe.end(), cle) != cles_classe.end();
    // The surnames' letters, each once, in order: the start that tells them all apart is one
    // letter longer than the longest start two neighbours share.
    std::vector<std::u32string> noms;
    std::size_t sans_nom = 0;
    for (const std::size_t i : groupe) {
      std::u32string l = lettres_du_nom(retenus[i].k->nom);
      if (l.empty())
        ++sans_nom;
      else
        noms.push_back(std::move(l));
    }
    std::sort(noms.begin(), noms.end());
    noms.erase(std::unique(noms.begin(), noms.end()), noms.end());
    std::size_t n = 1;
    for (std::size_t x = 1; x < noms.size(); ++x) {
      const auto [p, q] =
          std::mismatch(noms[x - 1].begin(), noms[x - 1].end(), noms[x].begin(), noms[x].end());
      n = std::max(n, static_cast<std::size_t>(p - noms[x - 1].begin()) + 1);
    }
    for (const std::size_t i : groupe) {
      const Candidat& k = *retenus[i].k;
      r.finals[i] = k.prenom;
      const std::u32string l = lettres_du_nom(k.nom);
      if ((groupe.size() < 2 && !en_classe) || l.empty()) continue;
      r.finals[i] = k.prenom + " " + debut_du_nom(l, n);
      const std::size_t en_tout = noms.size() + sans_nom + (en_classe ? 1 : 0);
      r.remarques[i] = (groupe.size() < 2 ? "« " + k.prenom + " » déjà en classe"
                        : en_tout == 2    ? "deux « " + k.prenom + " »"
                                          : "plusieurs « " + k.prenom + " »") +
                       (n == 1 ? " : initiale du nom" : " : début du nom");
    }
  }
  return r;
}

// Every name as the roster will hold it goes through the rule once more, against the class
// and the pupils before it. The pupils of each school year added are counted.
std::vector<int> ajout_des_eleves(AnalyseImport& a, const std::vector<Retenu>& retenus,
                                  const NomsRetenus& noms, const std::vector<std::string>& prenoms,
                                  int max_eleves, std::size_t nb_annees) {
  std::vector<std::string> autres = prenoms;
  std::vector<int> lignes_autres;
  const std::size_t deja = prenoms.size();
  std::vector<int> compte(nb_annees, 0);
  for (std::size_t i = 0; i < retenus.size(); ++i) {
    const Candidat& k = *retenus[i].k;
    if (const auto defaut = refus_prenom(noms.finals[i], autres)) {
      if (defaut->defaut == DefautPrenom::deja_pris && defaut->autre < deja)
        refuser(a, k.ligne, noms.finals[i], "déjà dans la classe");
      else if (defaut->defaut == DefautPrenom::deja_pris)
        refuser(a, k.ligne, noms.finals[i],
                "deux fois dans le fichier (déjà ligne " +
                    std::to_string(lignes_autres[defaut->autre - deja]) + ")");
      else
        refuser(a, k.ligne, k.prenom, "« " + noms.finals[i] + " » : " + sans_point(defaut->phrase));
      continue;
    }
    if (deja + a.ajouts.size() >= static_cast<std::size_t>(std::max(max_eleves, 0))) {
      refuser(a, k.ligne, noms.finals[i],
              "au-delà de " + std::to_string(max_eleves) + " élèves : la classe est pleine");
      continue;
    }
    autres.push_back(noms.finals[i]);
    lignes_autres.push_back(k.ligne);
    a.ajouts.push_back(
        {k.ligne, noms.finals[i], retenus[i].niveau, retenus[i].annee, noms.remarques[i]});
    if (retenus[i].annee >= 0) ++compte[static_cast<std::size_t>(retenus[i].annee)];
  }
  return compte;
}

// Only the school years of pupils added are offered a level.
void annees_offertes(AnalyseImport& a, const std::vector<AnneeScolaire>& toutes_annees,
                     const std::vector<int>& compte) {
  std::vector<int> nouveau_rang(toutes_annees.size(), -1);
  for (std::size_t y = 0; y < toutes_annees.size(); ++y) {
    if (compte[y] == 0) continue;
    nouveau_rang[y] = static_cast<int>(a.annees.size());
    a.annees.push_back(toutes_annees[y]);
    a.annees.back().nb_eleves = compte[y];
  }
  for (EleveImporte& e : a.ajouts)
    if (e.annee >= 0) {
      e.annee = nouveau_rang[static_cast<std::size_t>(e.annee)];
      e.niveau = a.annees[static_cast<std::size_t>(e.annee)].niveau;
    }
}

}  // namespace

AnalyseImport analyse_import(std::string_view octets, const std::vector<std::string>& prenoms,
                             int max_eleves) {
  AnalyseImport a;
  const std::string texte = texte_import(octets, a.encodage);
  if (texte.find('\0') != std::string::npos) {
    a.refus = "ce n'est pas un fichier de texte";
    return a;
  }
  LignesImport l;
  for (LineReader lecteur(texte); const auto ligne = lecteur.next();) l.lignes.push_back(*ligne);
  std::size_t premiere = 0;
  while (premiere < l.lignes.size() && l.vide(premiere)) ++premiere;
  if (premiere == l.lignes.size()) {
    a.refus = "le fichier ne contient aucun prénom";
    return a;
  }

  const Entete e = recherche_entete(l, premiere);
  const std::optional<std::size_t> ligne_entete = e.ligne;
  Colonnes col = e.col;
  if (e.separateur) a.separateur = *e.separateur;
  std::size_t debut = premiere;
  if (ligne_entete) {
    a.entete = true;
    const std::vector<std::string> entete = cellules(l.lignes[*ligne_entete], a.separateur);
    a.colonne_prenom = entete[*col.prenom];
    if (col.nom) a.colonne_nom = entete[*col.nom];
    if (col.niveau) a.colonne_niveau = entete[*col.niveau];
    for (std::size_t n = premiere; n < *ligne_entete; ++n)
      if (!l.vide(n)) {
        // A spreadsheet's title row, "Liste des élèves;;", reads without its empty cells.
        std::string titre;
        for (const std::string& c : cellules(l.lignes[n], separateur_de(l.lignes[n])))
          if (!c.empty()) titre += (titre.empty() ? "" : " ") + c;
        a.titres.push_back({static_cast<int>(n) + 1, std::move(titre)});
      }
    debut = *ligne_entete + 1;
  } else if (separateur_de(l.lignes[premiere]) != 0) {
    // A table whose columns are not named: which one holds the first names is a guess.
    a.refus =
        "la première ligne est celle d'un tableau, mais aucune de ses colonnes ne s'appelle "
        "« Prénom » : ajoutez en première ligne les noms des colonnes, par exemple « Prénom » et "
        "« Niveau »";
    return a;
  } else {
    col.prenom = 0;
    col.combinee = true;
  }
  for (std::size_t n = 0; n < l.lignes.size(); ++n)
    a.lignes_vides += blanche(l, n, debut, a.separateur) ? 1 : 0;

  const std::vector<Candidat> candidats = candidats_du_fichier(l, debut, col, a);
  std::vector<AnneeScolaire> toutes_annees;
  const std::vector<Retenu> retenus = niveaux_des_candidats(candidats, a, toutes_annees);
  const NomsRetenus noms = noms_retenus(retenus, prenoms);
  const std::vector<int> compte =
      ajout_des_eleves(a, retenus, noms, prenoms, max_eleves, toutes_annees.size());
  annees_offertes(a, toutes_annees, compte);
  std::sort(a.refusees.begin(), a.refusees.end(),
            [](const LigneRefusee& x, const LigneRefusee& y) { return x.ligne < y.ligne; });
  return a;
}

std::vector<EleveImporte> eleves_gardes(const AnalyseImport& a, const std::vector<bool>& gardes) {
  std::vector<EleveImporte> sortie;
  for (std::size_t i = 0; i < a.ajouts.size(); ++i) {
    if (i < gardes.size() && !gardes[i]) continue;
    EleveImporte e = a.ajouts[i];
    if (e.annee >= 0 && static_cast<std::size_t>(e.annee) < a.annees.size())
      e.niveau = a.annees[static_cast<std::size_t>(e.annee)].niveau;
    sortie.push_back(std::move(e));
  }
  return sortie;
}

}  // namespace vimbalo
