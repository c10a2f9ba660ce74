#pragma once

namespace vimbalo {

// Removes the temporary files of the data folder that a saver left when it died (the names that
// nom_temporaire_unique makes): only those of this computer whose process is gone, and those of
// any computer older than an hour (a save lives for milliseconds). Returns how many were removed.
int nettoyer_temporaires_orphelins();

// The same, at most once per process and data folder: the savers call it before their first
// write.
void nettoyer_temporaires_orphelins_une_fois();

}  // namespace vimbalo
