#include "ui/file_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

#include "ui/qt_convert.h"

namespace ui {

std::optional<std::string> QtFileDialogs::open_file(const std::string& title,
                                                    const std::string& folder,
                                                    const std::string& filter_name,
                                                    const std::vector<std::string>& extensions) {
  QStringList motifs;
  for (const std::string& e : extensions) motifs << QStringLiteral("*.") + detail::qstr(e);
  const QString filtres = detail::qstr(filter_name) + QStringLiteral(" (") + motifs.join(u' ') +
                          QStringLiteral(");;") + QFileDialog::tr("All Files (*)");
  QFileDialog dialog(QApplication::activeWindow(), detail::qstr(title), detail::qstr(folder),
                     filtres);
  // The desktop's own dialog may speak another language than the program: Qt's speaks French.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return detail::str(dialog.selectedFiles().front());
}

}  // namespace ui
