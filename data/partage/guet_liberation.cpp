#include "data/partage/guet_liberation.h"

namespace vimbalo {
namespace {

std::string dossier_de(const std::string& nom) {
  const auto barre = nom.rfind('/');
  return barre == std::string::npos ? "." : nom.substr(0, barre + 1);
}

std::string base_de(const std::string& nom) {
  const auto barre = nom.rfind('/');
  return barre == std::string::npos ? nom : nom.substr(barre + 1);
}

}  // namespace

GuetLiberation::GuetLiberation(const std::string& nom) : guet_(dossier_de(nom), base_de(nom)) {}

GuetLiberation::~GuetLiberation() = default;

}  // namespace vimbalo
