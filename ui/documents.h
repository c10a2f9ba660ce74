#pragma once

#include <string>

class QFileDevice;

namespace ui {

// The user's documents folder, where printed pages that could not go to a printer and exported
// files are written. Tests point it elsewhere with set_documents_folder.
std::string documents_folder();
// An empty path goes back to the desktop's documents folder.
void set_documents_folder(std::string path);

// A path in the documents folder for "<name>.<extension>" that names no existing file: "<name>
// (2).<extension>" and so on when the name is taken. Characters a file name cannot hold become
// "-", those that reverse or hide text are dropped, and a name too long for the file system is
// cut. Creates the folder; on failure returns an empty path and says why in `reason`.
std::string free_document_path(const std::string& name, const std::string& extension,
                               std::string& reason);

struct SavedDocument {
  bool saved = false;
  std::string path;    // the file written, or the one that could not be
  std::string reason;  // why it could not be written
};

// Why a file of the documents folder could not be written, in French ("le disque est plein").
std::string file_error_reason(const QFileDevice& file);

// Writes the bytes as a new file of the documents folder, whole or not at all.
SavedDocument save_document(const std::string& name, const std::string& extension,
                            const std::string& bytes);

}  // namespace ui
