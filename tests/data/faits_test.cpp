// The fact file: its round trip, lines it cannot read kept as they are, the five states of a
// multiplication, the turn written with the roster, and the pupils followed when renamed,
// deleted or renumbered.

#include "data/faits/faits.h"

#include <gtest/gtest.h>

#include "data/classe/noms.h"
#include "data/classe/records.h"
#include "data/classe/sauvegarde_administration.h"
#include "data/classe/suppression_classe.h"
#include "data/faits/faits_tour.h"
#include "data/tour/enregistrement_tour.h"
#include "tests/support/dossier_temporaire.h"

namespace vimbalo::test {
namespace {

Essai juste(int dixiemes) { return {IssueEssai::juste, dixiemes}; }
constexpr Essai faux{IssueEssai::faux, 0};
constexpr Essai temps{IssueEssai::temps_ecoule, 0};

HistoriqueFait historique(std::initializer_list<Essai> essais) {
  HistoriqueFait h;
  for (const Essai& e : essais) h.ajouter(e, 20261224);
  return h;
}

std::vector<std::string> lignes_du_fichier(const std::string& nom) {
  std::vector<std::string> lignes;
  const auto octets = lire_octets(nom);
  if (!octets) return lignes;
  std::size_t debut = 0;
  while (debut < octets->size()) {
    const auto fin = octets->find("\r\n", debut);
    if (fin == std::string::npos) break;
    lignes.push_back(octets->substr(debut, fin - debut));
    debut = fin + 2;
  }
  return lignes;
}

// --- The five states, from a table of attempt histories (threshold 3 s, 30 tenths).

struct CasEtat {
  const char* nom;
  std::vector<Essai> essais;
  EtatFait attendu;
};

TEST(EtatDuFait, DesDerniersEssais) {
  const std::vector<CasEtat> cas{
      {"jamais posée", {}, EtatFait::jamais_posee},
      {"une fausse", {faux}, EtatFait::pas_sue},
      {"temps écoulé", {juste(10), juste(10), juste(10), temps}, EtatFait::pas_sue},
      {"sue puis fausse", {juste(5), juste(5), juste(5), faux}, EtatFait::pas_sue},
      {"une juste rapide, pas encore trois", {juste(4)}, EtatFait::a_confirmer},
      {"deux justes rapides", {faux, juste(12), juste(8)}, EtatFait::a_confirmer},
      {"une fausse entre deux rapides", {juste(9), faux, juste(9)}, EtatFait::a_confirmer},
      {"une seule juste, lente", {juste(35)}, EtatFait::juste_lente},
      {"trois justes dont une lente", {juste(12), juste(35), juste(8)}, EtatFait::juste_lente},
      {"trois secondes pile : lente", {juste(12), juste(30), juste(8)}, EtatFait::juste_lente},
      {"une lente il y a trois essais", {juste(35), juste(9), juste(9)}, EtatFait::juste_lente},
      {"la lente sortie des trois derniers",
       {juste(35), juste(9), juste(9), juste(9)},
       EtatFait::sue},
      {"2,9 s : sue", {juste(29), juste(29), juste(29)}, EtatFait::sue},
      {"fausse puis trois justes rapides",
       {faux, temps, juste(9), juste(9), juste(9)},
       EtatFait::sue},
      {"la sixième chasse la plus ancienne",
       {faux, juste(9), juste(9), juste(9), juste(9), juste(9)},
       EtatFait::sue},
  };
  for (const CasEtat& c : cas) {
    HistoriqueFait h;
    for (const Essai& e : c.essais) h.ajouter(e, 20261224);
    EXPECT_EQ(etat_du_fait(h, 30), c.attendu) << c.nom;
    EXPECT_LE(h.nb_derniers, nb_derniers_essais) << c.nom;
    EXPECT_EQ(h.posees, static_cast<int>(c.essais.size())) << c.nom;
  }
  // A threshold of 4 s makes the 3.5 s answer quick enough; one of 2,5 s makes 2.5 s slow.
  EXPECT_EQ(etat_du_fait(historique({juste(12), juste(35), juste(8)}), 40), EtatFait::sue);
  EXPECT_EQ(etat_du_fait(historique({juste(24), juste(24), juste(24)}), 25), EtatFait::sue);
  EXPECT_EQ(etat_du_fait(historique({juste(24), juste(25), juste(24)}), 25), EtatFait::juste_lente);
}

// The threshold typed by the teacher and as the file stores it.
TEST(SeuilFaits, TexteEtDixiemes) {
  const struct {
    const char* texte;
    char virgule;
    std::optional<int> dixiemes;
  } cas[] = {{"3", ',', 30},    {"2,5", ',', 25}, {"60", ',', 600},  {"1", ',', 10},
             {"1,0", ',', 10},  {"2.5", '.', 25}, {"0", ',', {}},    {"61", ',', {}},
             {"60,5", ',', {}}, {"0,5", ',', {}}, {"2,55", ',', {}}, {"2,", ',', {}},
             {",5", ',', {}},   {"2.5", ',', {}}, {"abc", ',', {}},  {"", ',', {}},
             {"-3", ',', {}},   {"2,5", '.', {}}};
  for (const auto& c : cas)
    EXPECT_EQ(seuil_de_texte(c.texte, c.virgule), c.dixiemes) << c.texte << " " << c.virgule;
  EXPECT_EQ(texte_seuil(25, ','), "2,5");
  EXPECT_EQ(texte_seuil(25, '.'), "2.5");
  EXPECT_EQ(texte_seuil(600, ','), "60");
}

// --- The file's layout, both ways.

TEST(FichierFaits, AllerRetour) {
  FichierFaits f;
  f.seuil = 45;
  f.entete_en_plus = {"avenir=oui"};
  FaitsEleve lea;
  lea.prenom = "Léa";
  lea.fixer_reglage("reflexion", "1.5");
  for (const Essai& e : {juste(12), faux, temps, juste(9), juste(15)})
    lea.fait(7, 8).ajouter(e, 20261224);
  lea.fait(6, 8).ajouter(faux, 20261223);
  f.lignes.push_back({{}, lea});
  FaitsEleve paul;
  paul.prenom = "Paul Émile";
  f.lignes.push_back({{}, paul});

  const auto lignes = lignes_faits(f);
  EXPECT_EQ(lignes, (std::vector<std::string>{
                        "Vimbalo faits 1,seuil=4.5,avenir=oui",
                        "Léa,reflexion=1.5,6x8=1/0/F/2026-12-23,7x8=5/3/12 F T 9 15/2026-12-24",
                        "Paul Émile"}));
  const LectureFaits relu = faits_de_lignes(lignes);
  ASSERT_TRUE(relu.ecrivable()) << relu.raison;
  EXPECT_EQ(relu.fichier.seuil, 45);
  EXPECT_EQ(relu.fichier.entete_en_plus, f.entete_en_plus);
  ASSERT_NE(relu.fichier.eleve("Léa"), nullptr);
  EXPECT_EQ(*relu.fichier.eleve("Léa"), lea);
  EXPECT_EQ(relu.fichier.eleve("Léa")->reglage("reflexion"), "1.5");
  EXPECT_EQ(*relu.fichier.eleve("Paul Émile"), paul);
  EXPECT_EQ(lignes_faits(relu.fichier), lignes);
}

TEST(FichierFaits, UneLigneIlliseEstGardeeTelleQuelleEtDite) {
  const std::vector<std::string> lignes{
      "Vimbalo faits 1,seuil=3",
      "Léa,7x8=2/1/F 12/2026-12-24",
      "Paul,7x8=2/3/F 12/2026-12-24",        // more right than asked
      "Zoé,7x8=1/1/12/2026-12-24,??",        // a field of no kind
      "Tom,10x8=1/1/12/2026-12-24",          // no such multiplication
      "Ana,7x8=1/1/12/2026-13-01",           // no such month
      "Ève,7x8=9/9/1 2 3 4 5 6/2026-12-24",  // six attempts
  };
  const LectureFaits lu = faits_de_lignes(lignes);
  ASSERT_TRUE(lu.ecrivable());
  EXPECT_EQ(lu.fichier.illisibles, (std::vector<int>{3, 4, 5, 6, 7}));
  EXPECT_NE(lu.message().find("lignes 3, 4, 5, 6, 7"), std::string::npos) << lu.message();
  EXPECT_EQ(lignes_faits(lu.fichier), lignes) << "written back exactly";

  FichierFaits f = lu.fichier;
  EXPECT_TRUE(ajouter_tentatives(f, "Léa", {{7, 8, IssueEssai::juste, 10, 20261225}}));
  EXPECT_EQ(f.eleve("Léa")->fait(7, 8).posees, 3);
}

// A turn of a pupil whose own line cannot be read is recorded on a new line of his; the old one
// stays exactly as it stood, and his thinking time, readable in it, follows him.
TEST(FichierFaits, LeTourDUneLigneIlliseVaSurUneNouvelleLigne) {
  const std::vector<std::string> lignes{
      "Vimbalo faits 1,seuil=3",
      "Paul,reflexion=2,7x8=2/3/F 12/2026-12-24",  // more right than asked
      "Léa,7x8=2/1/F 12/2026-12-24",
  };
  FichierFaits f = faits_de_lignes(lignes).fichier;
  ASSERT_EQ(f.eleve("Paul"), nullptr);
  ASSERT_TRUE(ajouter_tentatives(
      f, "Paul", {{7, 8, IssueEssai::juste, 10, 20261225}, {6, 8, IssueEssai::faux, 0, 20261225}}));
  const auto ecrites = lignes_faits(f);
  EXPECT_EQ(ecrites, (std::vector<std::string>{
                         "Vimbalo faits 1,seuil=3", "Paul,reflexion=2,7x8=2/3/F 12/2026-12-24",
                         "Léa,7x8=2/1/F 12/2026-12-24",
                         "Paul,reflexion=2,6x8=1/0/F/2026-12-25,7x8=1/1/10/2026-12-25"}));
  // Read again: the new line is his, the old one still said; the next turn goes on the new one.
  const LectureFaits relu = faits_de_lignes(ecrites);
  EXPECT_EQ(relu.fichier.illisibles, (std::vector<int>{2}));
  FichierFaits g = relu.fichier;
  ASSERT_TRUE(ajouter_tentatives(g, "Paul", {{7, 8, IssueEssai::juste, 9, 20261226}}));
  EXPECT_EQ(g.lignes.size(), 3u);
  EXPECT_EQ(g.eleve("Paul")->fait(7, 8).posees, 2);
  EXPECT_EQ(lignes_faits(g)[1], lignes[1]);
}

TEST(FichierFaits, EnTeteInconnuOuPlusRecentNEstPasRecrit) {
  for (const auto& [entete, raison] : std::vector<std::pair<std::string, std::string>>{
           {"Léa,7x8=1/1/12/2026-12-24", "première ligne"},
           {"Vimbalo faits x", "première ligne"},
           {"Vimbalo faits 2,seuil=3", "plus récente"}}) {
    const LectureFaits lu = faits_de_lignes({entete});
    EXPECT_FALSE(lu.ecrivable()) << entete;
    EXPECT_NE(lu.raison.find(raison), std::string::npos) << lu.raison;
  }
  // A threshold out of range is kept as an unknown field, the default used.
  const LectureFaits lu = faits_de_lignes({"Vimbalo faits 1,seuil=0"});
  EXPECT_EQ(lu.fichier.seuil, seuil_faits_defaut);
}

TEST(FichierFaits, BilanDesTablesDuNiveau) {
  FaitsEleve e;
  for (int k = 0; k < 3; ++k) e.fait(2, 3).ajouter(juste(10), 20261224);
  e.fait(7, 8).ajouter(faux, 20261224);
  e.fait(4, 5).ajouter(juste(10), 20261224);  // table 5 is not lit
  std::array<int, 10> tables{};
  tables[3] = 3;
  tables[8] = 8;
  const BilanFaits b = bilan_faits(&e, tables, 30);
  EXPECT_EQ(b.allumees, 18);
  EXPECT_EQ(b.posees, 2);
  EXPECT_EQ(b.sues, 1);
}

// --- Written with the turn and with the administration screen's save.

class FaitsDuDossier : public DossierTemporaire {
 protected:
  void SetUp() override {
    DossierTemporaire::SetUp();
    ecrire_octets("classe.001",
                  "zz\r\nPaul,,1,0,0,0,0,0,0\r\nL\xE9"
                  "a,,1,0,0,0,0,0,0\r\nZo\xE9,,1,0,0,0,0,0,0\r\n");
    d.classe_courante = 1;
    d.jeu_100 = true;
    d.niveau_courant = 1;
    d.nbx_niveau[1] = "2";
    initialisation_noms(d);
  }
  Donnees d;
};

TEST_F(FaitsDuDossier, LeTourNEcritQueLaLigneDeLEleve) {
  // On disk: another computer wrote Paul's line, and a line nobody can read.
  ecrire_octets("faits.001",
                "Vimbalo faits 1,seuil=3\r\nPaul,2x2=1/1/8/2026-12-20\r\n#ab\xEEm\xE9"
                "e\r\n");
  d.eleve_courant = 2;  // Léa
  ASSERT_TRUE(initialisation_records(d).ok());
  d.tentatives_tour = {{7, 8, IssueEssai::faux, 40, 20261224},
                       {2, 3, IssueEssai::juste, 12, 20261224}};
  d.nb_bonnes_reponses = 1;
  d.nb_mauvaises_reponses = 1;
  const ResultatTour r = enregistrement_du_tour(d);
  ASSERT_TRUE(r.statut.ok()) << r.statut.message();
  EXPECT_TRUE(r.faits.ok()) << r.faits.message();
  EXPECT_EQ(lignes_du_fichier("faits.001"),
            (std::vector<std::string>{"Vimbalo faits 1,seuil=3", "Paul,2x2=1/1/8/2026-12-20",
                                      "#ab\xEEm\xE9"
                                      "e",
                                      "L\xE9"
                                      "a,2x3=1/1/12/2026-12-24,7x8=1/0/F/2026-12-24"}));
  const LectureFaits lu = lecture_faits(1);
  EXPECT_EQ(etat_du_fait(lu.fichier.eleve("Léa")->fait(7, 8), lu.fichier.seuil), EtatFait::pas_sue);
}

TEST_F(FaitsDuDossier, UnFichierIllisibleNeBloquePasLeTourEtResteTelQuel) {
  std::filesystem::create_directory("faits.001");
  d.eleve_courant = 1;
  ASSERT_TRUE(initialisation_records(d).ok());
  d.tentatives_tour = {{7, 8, IssueEssai::faux, 40, 20261224}};
  const ResultatTour r = enregistrement_du_tour(d);
  EXPECT_TRUE(r.statut.ok()) << r.statut.message();
  EXPECT_FALSE(r.faits.ok());
  EXPECT_EQ(r.faits.file, "faits.001");
  EXPECT_EQ(d.nb_parties_100[1], "1") << "the turn itself is saved";
  EXPECT_TRUE(std::filesystem::is_directory("faits.001"));
}

// A pupil whose own line cannot be read: the turn is saved and his answers are recorded, on a
// new line of his; the old line stays exactly as it stood, and with the next turn too.
TEST_F(FaitsDuDossier, UneLigneIlliseDeLEleveNePerdPasSonTour) {
  ecrire_octets("faits.001",
                "Vimbalo faits 1,seuil=3\r\nPaul,reflexion=2,2x2=1/1/8/2026-13-20\r\n");
  d.eleve_courant = 1;  // Paul
  ASSERT_TRUE(initialisation_records(d).ok());
  for (const int jour : {20261224, 20261225}) {
    d.tentatives_tour = {{7, 8, IssueEssai::faux, 40, jour}, {2, 3, IssueEssai::juste, 12, jour}};
    d.nb_bonnes_reponses = 1;
    d.nb_mauvaises_reponses = 1;
    const ResultatTour r = enregistrement_du_tour(d);
    ASSERT_TRUE(r.statut.ok()) << r.statut.message();
    EXPECT_TRUE(r.faits.ok()) << r.faits.message();
  }
  EXPECT_EQ(
      lignes_du_fichier("faits.001"),
      (std::vector<std::string>{"Vimbalo faits 1,seuil=3", "Paul,reflexion=2,2x2=1/1/8/2026-13-20",
                                "Paul,reflexion=2,2x3=2/2/12 12/2026-12-25,"
                                "7x8=2/0/F F/2026-12-25"}));
  const LectureFaits lu = lecture_faits_eleve(1, "Paul");
  EXPECT_EQ(lu.fichier.illisibles.size(), 1u) << "still said";
  ASSERT_NE(lu.fichier.eleve("Paul"), nullptr);
  EXPECT_EQ(lu.fichier.eleve("Paul")->fait(7, 8).posees, 2);
}

TEST_F(FaitsDuDossier, LaGestionRenommeSupprimeEtGardeLeSeuil) {
  ecrire_octets("faits.001",
                "Vimbalo faits 1,seuil=3\r\nPaul,2x2=1/1/8/2026-12-20\r\n"
                "L\xE9"
                "a,7x8=1/0/F/2026-12-24\r\nZo\xE9,3x3=1/1/9/2026-12-24\r\n"
                "Horsliste,4x4=1/1/9/2026-12-24\r\n");
  SuiviRoster suivi = suivi_du_chargement(d);
  lecture_seuil_faits(d);
  EXPECT_EQ(d.seuil_faits, 30);
  // Léa renamed Léna, Paul deleted (Léna and Zoé move up), the threshold set to 5.
  d.prenom[1] = "Léna";
  d.prenom[2] = "Zoé";
  suivi.ligne_lue[1] = 2;
  suivi.ligne_lue[2] = 3;
  d.prenom[3].clear();
  suivi.ligne_lue[3] = 0;
  d.nb_eleves = 2;
  d.seuil_faits = 50;
  const ResultatAdministration r = sauvegarde_administration(d, suivi);
  ASSERT_TRUE(r.ok()) << r.premier_echec().message();
  EXPECT_EQ(
      lignes_du_fichier("faits.001"),
      (std::vector<std::string>{"Vimbalo faits 1,seuil=5", "L\xE9na,7x8=1/0/F/2026-12-24",
                                "Zo\xE9,3x3=1/1/9/2026-12-24", "Horsliste,4x4=1/1/9/2026-12-24"}));
  // Saved again with nothing changed: the file is not rewritten.
  const auto avant = std::filesystem::last_write_time("faits.001");
  ASSERT_TRUE(sauvegarde_administration(d, suivi).ok());
  EXPECT_EQ(std::filesystem::last_write_time("faits.001"), avant);
}

TEST_F(FaitsDuDossier, UnFichierInconnuNEmpechePasLaGestionDEnregistrer) {
  ecrire_octets("faits.001", "Vimbalo faits 7\r\nPaul,quelque chose\r\n");
  SuiviRoster suivi = suivi_du_chargement(d);
  d.prenom[1] = "Paulo";
  d.seuil_faits = 50;
  const ResultatAdministration r = sauvegarde_administration(d, suivi);
  EXPECT_TRUE(r.ok()) << r.premier_echec().message();
  EXPECT_EQ(r.faits.file, "faits.001");
  EXPECT_NE(r.faits.reason.find("plus récente"), std::string::npos) << r.faits.reason;
  EXPECT_EQ(lire_octets("faits.001"), "Vimbalo faits 7\r\nPaul,quelque chose\r\n");
  EXPECT_NE(lire_octets("classe.001")->find("Paulo"), std::string::npos);
}

TEST_F(FaitsDuDossier, DeuxPrenomsEchangesSuiventChacunSaLigne) {
  FichierFaits f =
      faits_de_lignes({"Vimbalo faits 1", "A,1x1=1/1/9/2026-12-24", "B,2x2=1/1/9/2026-12-24"})
          .fichier;
  suivre_les_eleves(f, {"A", "B"}, {"B", "A"});
  EXPECT_EQ(f.eleve("B")->fait(1, 1).posees, 1);
  EXPECT_EQ(f.eleve("A")->fait(2, 2).posees, 1);
}

TEST_F(FaitsDuDossier, SansFichierLaGestionNEnCreeQuePourUnAutreSeuil) {
  SuiviRoster suivi = suivi_du_chargement(d);
  ASSERT_TRUE(sauvegarde_administration(d, suivi).ok());
  EXPECT_FALSE(lire_octets("faits.001"));
  d.seuil_faits = 20;
  ASSERT_TRUE(sauvegarde_administration(d, suivi).ok());
  EXPECT_EQ(lignes_du_fichier("faits.001"), (std::vector<std::string>{"Vimbalo faits 1,seuil=2"}));
}

TEST_F(FaitsDuDossier, LaSuppressionDUneClasseRenumeroteLeFichier) {
  ecrire_octets("classes", "CP\r\nCE1\r\nCM2\r\n");
  ecrire_octets("faits.002", "Vimbalo faits 1,seuil=2\r\nLou,1x1=1/1/9/2026-12-24\r\n");
  ecrire_octets("faits.003", "Vimbalo faits 1,seuil=4\r\nMax,9x9=1/0/T/2026-12-24\r\n");
  d.nb_classes = 3;
  d.nom_classe[1] = "CP";
  d.nom_classe[2] = "CE1";
  d.nom_classe[3] = "CM2";
  d.classe_courante = 2;
  ASSERT_TRUE(suppression_classe_fichiers(d).ok());
  const LectureFaits lu = lecture_faits(2);
  EXPECT_EQ(lu.fichier.seuil, 40);
  ASSERT_NE(lu.fichier.eleve("Max"), nullptr);
  EXPECT_EQ(lu.fichier.eleve("Lou"), nullptr);
  EXPECT_FALSE(lire_octets("faits.003"));
}

}  // namespace
}  // namespace vimbalo::test
