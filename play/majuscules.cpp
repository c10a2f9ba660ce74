#include "play/majuscules.h"

#include <QString>

namespace vimbalo {

std::string majuscules(const std::string& texte) {
  QString s = QString::fromStdString(texte);
  for (QChar& c : s) c = c.toUpper();
  return s.toStdString();
}

}  // namespace vimbalo
