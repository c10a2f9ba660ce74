#pragma once

namespace vimbalo {

// How one answer went.
enum class IssueEssai : char { juste, faux, temps_ecoule };

// One answer of the turn being played, kept until the end of the turn writes it into the fact
// file: the multiplication asked (facteur x table, each 1 to 9), how it went, how long it took.
struct Tentative {
  int facteur = 0;
  int table = 0;
  IssueEssai issue = IssueEssai::juste;
  int dixiemes = 0;  // answer time in tenths of a second, rounded down
  int date = 0;      // the day it was asked, as 20261224
};

}  // namespace vimbalo
