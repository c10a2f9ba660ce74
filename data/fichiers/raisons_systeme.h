#pragma once

#include <string>

namespace vimbalo {

// The reason of a failed system call, in French ("disque plein", "serveur injoignable").
std::string raison_systeme(int erreur);

}  // namespace vimbalo
