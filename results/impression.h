#pragma once

#include <initializer_list>
#include <string>

#include "ui/control.h"
#include "ui/services.h"
#include "ui/window.h"

namespace vimbalo {

// Prints the window as it stands under the page's heading, without its controls, which come
// back afterwards. When the page went to a PDF file instead, or nowhere, a message box says
// where, or why.
void imprimer_sans(ui::Window& fenetre, ui::Services& s, const ui::Page& page,
                   std::initializer_list<ui::Control*> controles);

// The heading's last line, from the services' clock: «Imprimé le jeudi 24 décembre 2026 à 9h00».
std::string imprime_le(ui::Services& s);

// Writes an exported file into the documents folder and says where, or why it could not.
void enregistrer_export(ui::Services& s, const std::string& nom, const std::string& extension,
                        const std::string& contenu);

// "2026-12-24 10h32", from the services' clock.
std::string maintenant(ui::Services& s);

}  // namespace vimbalo
