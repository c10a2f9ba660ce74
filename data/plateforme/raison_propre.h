#pragma once

#include <string>

namespace vimbalo::plateforme {

// The reason of a failure the shared table (raisons.cpp) does not know, told by each system's
// side: its own failures, and "erreur inattendue du système (code N)" for the rest.
std::string raison_propre(int code);

}  // namespace vimbalo::plateforme
