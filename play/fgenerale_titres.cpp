// The date line, the title with its underline, and the centred message lines.

#include <array>

#include "data/fichiers/nombres.h"
#include "play/disposition.h"
#include "play/fgenerale.h"

namespace vimbalo {

namespace dp = disposition;

namespace {

constexpr std::array<const char*, 8> jours = {"",         "Dimanche", "Lundi",    "Mardi",
                                              "Mercredi", "Jeudi",    "Vendredi", "Samedi"};
// Each month keeps its leading blank; August is written " aôut", accent on the o.
constexpr std::array<const char*, 13> mois = {
    "",         " janvier", " février",   " mars",    " avril",    " mai",     " juin",
    " juillet", " aôut",    " septembre", " octobre", " novembre", " décembre"};

}  // namespace

void Fgenerale::centrer(ui::Label& label) { label.set_left((width() - label.width()) / 2); }

void Fgenerale::affichage_jour() {
  const ui::Date aujourdhui = s_.clock.today();
  const auto jour = static_cast<std::size_t>(
      aujourdhui.weekday >= 1 && aujourdhui.weekday <= 7 ? aujourdhui.weekday : 0);
  const auto m = static_cast<std::size_t>(
      aujourdhui.month >= 1 && aujourdhui.month <= 12 ? aujourdhui.month : 0);
  Ejour.set_caption(std::string(jours[jour]) + ", " + nombre_signe(aujourdhui.day) + " " + mois[m] +
                    ".");
  centrer(Ejour);
}

void Fgenerale::affichage_titre() {
  centrer(Etitre);
  const int y = Etitre.top() + Etitre.height() + dp::ecart_soulignement;
  Ltitre.set_points(Etitre.left(), y, Etitre.left() + Etitre.width(), y);
  Etitre.show();
  Ltitre.show();
}

void Fgenerale::affichage_message1() {
  centrer(Emessage1);
  Emessage1.show();
}

void Fgenerale::affichage_message2() {
  centrer(Emessage2);
  Emessage2.show();
}

void Fgenerale::affichage_consigne1() {
  centrer(Econsigne1);
  Econsigne1.show();
}

}  // namespace vimbalo
