// The end of a turn on Windows beside its floor, in the same run: the play screen's save
// (enregistrement_du_tour: the folder's lock taken, the roster and the record file read again,
// this turn applied, both written, the lock given back) against the same two files' bytes written
// as durably with plain Win32 calls (each to a temporary file, flushed, moved over the old one
// with MOVEFILE_WRITE_THROUGH), which no implementation can beat. Runs in a fresh folder of the
// current folder; prints the medians and ranges of rounds of saves, interleaved.
//   bench_sauvegarde_windows.exe [rounds] [saves per round]
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "data/classe/liste_classes.h"
#include "data/classe/noms.h"
#include "data/classe/options.h"
#include "data/classe/records.h"
#include "data/modele/donnees.h"
#include "data/tour/enregistrement_tour.h"

namespace {

using namespace vimbalo;
using horloge = std::chrono::steady_clock;

const char* const prenoms[30] = {"Léa",    "Hugo",    "Chloé",    "Nathan", "Inès",    "Lucas",
                                 "Zoé",    "Théo",    "Manon",    "Rayan",  "Jade",    "Louis",
                                 "Anaïs",  "Gabriel", "Maëlys",   "Noé",    "Camille", "Jules",
                                 "Océane", "Adam",    "Clémence", "Éloïse", "Raphaël", "Lina",
                                 "Mathéo", "Élise",   "Timothé",  "Ambre",  "Loïc",    "Salomé"};

// The class of 30 pupils of bench/data's end-of-turn measure, its pupil 7 at level 4.
Donnees classe_de_trente() {
  Donnees d;
  d.nb_classes = 3;
  d.nom_classe[1] = "CE1 de Mme Lefèvre";
  d.nom_classe[2] = "CE2 de M. Garnier";
  d.nom_classe[3] = "CM1 de Mme Bérénice Dupré";
  d.classe_courante = 1;
  d.entete_noms = "zz";
  d.nb_eleves = 30;
  for (int e = 1; e <= 30; ++e) {
    d.prenom[e] = prenoms[e - 1];
    d.niveau_eleve[e] = std::to_string(1 + e % 4);
    d.nb_parties_100[e] = std::to_string(10 + e);
    d.nb_parties_multi[e] = std::to_string(5 + e / 2);
    d.moyenne_100[e] = std::to_string(60 + e);
    d.temps_100[e] = std::to_string(40 + 2 * e);
    d.moyenne_multi[e] = std::to_string(8 + e / 3);
    d.temps_multi[e] = std::to_string(55 + e);
  }
  parametres_premier_lancement(d);
  for (int n = 1; n <= 4; ++n)
    for (int k = 1; k <= 9; ++k) d.choix_table[k][n] = (k + n) % 3 != 0;
  d.eleve_courant = 7;
  d.niveau_courant = 4;
  d.record100_nom = {"", "Zoé", "Léa", "Hugo"};
  d.record100_temps = {"", "31", "35", "40"};
  d.recordmulti_nom = {"", "Théo", "Jade", "Inès"};
  d.recordmulti_nombre = {"", "25", "19", "12"};
  d.jeu_100 = true;
  d.nbx_niveau[4] = "10";
  d.nb_bonnes_reponses = 9;
  d.duree = 48;
  return d;
}

std::string octets_de(const char* nom) {
  std::ifstream f(nom, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// The floor: the same bytes, as durably, with nothing else.
bool ecriture_plancher(const std::vector<std::pair<std::wstring, std::string>>& fichiers) {
  for (const auto& [nom, octets] : fichiers) {
    const std::wstring temporaire = L"." + nom + L".plancher";
    const HANDLE h = ::CreateFileW(temporaire.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD ecrits = 0;
    const bool ok =
        ::WriteFile(h, octets.data(), static_cast<DWORD>(octets.size()), &ecrits, nullptr) &&
        ecrits == octets.size() && ::FlushFileBuffers(h);
    if (!::CloseHandle(h) || !ok) return false;
    if (!::MoveFileExW(temporaire.c_str(), nom.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return false;
  }
  return true;
}

struct Mesure {
  double mediane, min, max;
};
Mesure mesure(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v[v.size() / 2], v.front(), v.back()};
}

}  // namespace

int main(int argc, char** argv) {
  const int tours = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  const int par_tour = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
  namespace fs = std::filesystem;
  const fs::path dossier =
      fs::current_path() / ("vimbalo-bench-" + std::to_string(::GetCurrentProcessId()));
  fs::create_directories(dossier);
  fs::current_path(dossier);
  Donnees d = classe_de_trente();
  if (!sauvegarde_liste_classes(d).ok() || !sauvegarde_parametres_du_jeu(d).ok() ||
      !sauvegarde_noms(d).ok() || !sauvegarde_records(d).ok() ||
      !enregistrement_du_tour(d).statut.ok()) {
    std::fprintf(stderr, "La classe d'essai n'a pas pu être écrite.\n");
    return 1;
  }
  const std::vector<std::pair<std::wstring, std::string>> fichiers{
      {L"classe.001", octets_de("classe.001")}, {L"record4.001", octets_de("record4.001")}};
  std::vector<double> temps, planchers, rapports;
  for (int t = 0; t < tours; ++t) {
    auto debut = horloge::now();
    for (int i = 0; i < par_tour; ++i) {
      const ResultatTour r = enregistrement_du_tour(d);
      if (!r.statut.ok() || r.eleve_introuvable || r.classe_changee) {
        std::fprintf(stderr, "Un enregistrement du tour a échoué.\n");
        return 1;
      }
    }
    const double t_tour =
        std::chrono::duration<double, std::milli>(horloge::now() - debut).count() / par_tour;
    debut = horloge::now();
    for (int i = 0; i < par_tour; ++i)
      if (!ecriture_plancher(fichiers)) {
        std::fprintf(stderr, "L'écriture directe a échoué.\n");
        return 1;
      }
    const double t_plancher =
        std::chrono::duration<double, std::milli>(horloge::now() - debut).count() / par_tour;
    temps.push_back(t_tour);
    planchers.push_back(t_plancher);
    rapports.push_back(t_tour / t_plancher);
  }
  fs::current_path(dossier.parent_path());
  std::error_code ec;
  fs::remove_all(dossier, ec);
  const Mesure a = mesure(temps), b = mesure(planchers), c = mesure(rapports);
  std::printf(
      "fin de tour sous Windows, %d séries de %d : %.2f ms (%.2f–%.2f), plancher %.2f ms "
      "(%.2f–%.2f), rapport %.2f (%.2f–%.2f)\n",
      tours, par_tour, a.mediane, a.min, a.max, b.mediane, b.min, b.max, c.mediane, c.min, c.max);
  return 0;
}
