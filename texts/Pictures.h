#pragma once
// The pictures of the application bundle. Each accessor loads its file from the
// bundle's resources folder on first use and shares that one picture for the
// rest of the run; a picture that cannot be loaded is null, and the next call
// tries again.
#include <memory>

class Picture;

std::shared_ptr<Picture> ADog();
std::shared_ptr<Picture> IconCopy28x28();
std::shared_ptr<Picture> IconPasteDisabled28x28();
std::shared_ptr<Picture> IconPasteEnabled28x28();
std::shared_ptr<Picture> IconeArret32x32();
std::shared_ptr<Picture> Swap();
std::shared_ptr<Picture> FileNew32x32();
std::shared_ptr<Picture> Icon128();

// Empties every cache slot (tests change the bundle between cases).
void ForgetPicturesForTesting();
