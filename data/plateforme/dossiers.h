#pragma once

#include <optional>
#include <string>
#include <vector>

// The user's folders and the environment, as the program reads them to find its data folder.
namespace vimbalo::plateforme {

// The value of an environment variable in UTF-8, nullopt when it is not set (an empty value is
// given as "": the caller decides what it means).
std::optional<std::string> variable_d_environnement(const char* nom);

// The home folder of the account running the program, as the system's user database gives it
// (POSIX: getpwuid(getuid())->pw_dir), not from the environment; nullopt when it names none or
// an empty one.
std::optional<std::string> dossier_personnel();

// The program's arguments after its own name, in UTF-8: on POSIX as main() received them; on
// Windows read again from the command line in UTF-16, main()'s being in the code page of the
// system, where a folder named in another alphabet loses its letters.
std::vector<std::string> arguments_du_programme(int argc, char** argv);

}  // namespace vimbalo::plateforme
