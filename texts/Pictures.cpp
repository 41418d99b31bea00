/*
 * Loads bundle pictures lazily into a fixed array of shared slots, one slot per picture, each
 * reached through its own accessor below.
 */
#include "texts/Pictures.h"

#include <array>

#include "platform/Application.h"
#include "platform/FolderItem.h"
#include "platform/Picture.h"

namespace {
// kSlots stays last because it counts the enumerators and sizes the cache, so a new picture needs
// its own enumerator before it.
enum Slot { kADog, kIconCopy, kIconPasteDisabled, kIconPasteEnabled, kIconeArret, kSwap, kFileNew, kIcon128, kSlots };

std::array<std::shared_ptr<Picture>, kSlots>& Cache() {
  // A function-local static, built on first use rather than while the program starts.
  static std::array<std::shared_ptr<Picture>, kSlots> cache;
  return cache;
}

std::shared_ptr<Picture> BundlePicture(Slot slot, const char* fileName) {
  auto& cached = Cache()[slot];
  // Only a loaded picture is kept, so an empty slot means the next call tries to load it again.
  if (cached) return cached;
  const Application* app = Application::Current();
  // With no application nothing is loaded and nothing is cached.
  if (!app) return nullptr;
  if (auto resources = app->ResourcesFolder()) cached = resources->Child(fileName)->OpenAsPicture();
  return cached;
}
}  // namespace

std::shared_ptr<Picture> ADog() { return BundlePicture(kADog, "A Dog.jpg"); }
std::shared_ptr<Picture> IconCopy28x28() { return BundlePicture(kIconCopy, "IconCopy28x28.jpg"); }
std::shared_ptr<Picture> IconPasteDisabled28x28() {
  return BundlePicture(kIconPasteDisabled, "IconPasteDisabled28x28.jpg");
}
std::shared_ptr<Picture> IconPasteEnabled28x28() {
  return BundlePicture(kIconPasteEnabled, "IconPasteEnabled28x28.jpg");
}
std::shared_ptr<Picture> IconeArret32x32() { return BundlePicture(kIconeArret, "IconeArret32x32.jpg"); }
std::shared_ptr<Picture> Swap() { return BundlePicture(kSwap, "Swap.jpg"); }
std::shared_ptr<Picture> FileNew32x32() { return BundlePicture(kFileNew, "FileNew32x32.jpg"); }
std::shared_ptr<Picture> Icon128() { return BundlePicture(kIcon128, "Icon128.jpg"); }

// Empties the slots only; pictures that callers still hold through their shared pointers stay
// alive.
void ForgetPicturesForTesting() { Cache().fill(nullptr); }
