/*
 * Binds the program to an updater library that is loaded at run time. LoadFramework stores the
 * library's function table and folder in one process-wide slot. Each SUUpdaterMBS built afterwards
 * takes that table and asks it to create an updater handle. It also passes a host table of
 * callbacks whose context is the object itself, so library events come back through RaiseEvent to
 * Raise. Raise hands them to the user-interface thread with Dispatch, where Deliver turns them
 * into Event_ calls.
 */
#include "update/SUUpdaterMBS.h"

#include "platform/Application.h"
#include "platform/Dispatch.h"
#include "platform/FileName.h"
#include "platform/FolderItem.h"
#include "platform/MsgBox.h"
#include "platform/TrustedLibrary.h"
#include "platform/Window.h"
#include "update/NSExceptionMBS.h"
#include "update/SUAppcastItemMBS.h"
#include "update/SUAppcastMBS.h"

namespace {
// The framework loaded last, and its folder.
struct LoadedFramework {
  // Null until a LoadFramework succeeds; a failed load resets it, so any later constructor throws.
  const OrvalisUpdaterInterface* functions = nullptr;
  std::string folder;
};
// A function-local static, so the slot exists on first use whatever the order of static
// initialization.
LoadedFramework& Loaded() {
  static LoadedFramework loaded;
  return loaded;
}

// The library may leave fields null; a null becomes an empty String, so an absent item field reads
// as empty rather than failing.
String Text(const char* text) { return String::fromUtf8(text ? text : ""); }

// The context is the SUUpdaterMBS pointer that the constructor puts first in host_.
void RaiseEvent(void* context, int event, const OrvalisUpdaterItem* item, int itemCount) {
  static_cast<SUUpdaterMBS*>(context)->Raise(event, item, itemCount);
}

// The framework offers its download pages; only https: ones are opened. The
// framework tells the user when the system cannot open one.
int OpenURL(void*, const char* url) {
  bool opened = false;
  Dispatch([&] {
    const String address = Text(url);
    opened = address.startsWith("https://", Qt::CaseInsensitive) && ShowURL(address);
  });
  return opened ? 1 : 0;
}

void Quit(void*) {
  Dispatch([] {
    // When Application::Current() is null, the quit request is dropped.
    if (auto* app = Application::Current()) app->RequestQuit();
  });
}

// The window the user is in, over which the framework's window opens as a
// dialog would, and to which it belongs.
void* ProgramWindow(void*) {
  // The library gets the front window's native frame handle, or null when no window is in front.
  const Window* front = Window::Front();
  return front ? front->FrameHandle() : nullptr;
}
}  // namespace

bool SUUpdaterMBS::LoadFramework(const std::shared_ptr<FolderItem>& folder) {
  if (!folder) return false;
  // The same encoded path is stored below and later handed to create, so loading and the updater
  // use one text.
  const std::string path = FileName::Encode(folder->AbsolutePath()).toStdString();
  const auto loaded = TrustedLibrary::LoadInterface<OrvalisUpdaterInterface>(path, kLibraryName, "OrvalisUpdaterEntry",
                                                                             ORVALIS_UPDATER_INTERFACE_VERSION);
  if (!loaded.functions) {
    Loaded() = {};  // the loader has logged why
    return false;
  }
  Loaded() = {loaded.functions, path};
  return true;
}

SUUpdaterMBS::SUUpdaterMBS()
    : framework_(Loaded().functions), host_{this, &RaiseEvent, &OpenURL, &Quit, &ProgramWindow} {
  // Checked before create so that a missing LoadFramework raises an exception instead of calling
  // through a null table.
  if (!framework_) throw NSExceptionMBS("The updater framework is not loaded.");
  OrvalisUpdaterError error{};
  // host_ is already built in the initializer list, since create receives its address.
  updater_ = framework_->create(Loaded().folder.c_str(), &host_, &error);
  if (!updater_) throw NSExceptionMBS(Text(error.message));
}

// A destructor runs only for a fully built object, so updater_ here is always the handle create
// returned.
SUUpdaterMBS::~SUUpdaterMBS() { framework_->destroy(updater_); }

void SUUpdaterMBS::checkForUpdates() { Check(true); }

void SUUpdaterMBS::checkForUpdateInformation() { Check(false); }

void SUUpdaterMBS::SetLanguage(const String& language) {
  framework_->setLanguage(updater_, language.toUtf8().constData());
}

void SUUpdaterMBS::Check(bool interactive) {
  OrvalisUpdaterError error{};
  // A nonzero return from check means failure; the message comes from the error record the library
  // filled.
  if (framework_->check(updater_, interactive ? 1 : 0, &error) != 0) throw NSExceptionMBS(Text(error.message));
}

void SUUpdaterMBS::Raise(int event, const OrvalisUpdaterItem* item, int itemCount) {
  Dispatch([&] { Deliver(event, item, itemCount); });
}

void SUUpdaterMBS::Deliver(int event, const OrvalisUpdaterItem* item, int itemCount) {
  switch (event) {
    case kUpdaterDidFinishLoadingAppcast:
      Event_didFinishLoadingAppcast(std::make_shared<SUAppcastMBS>(itemCount));
      break;
    // A null item still raises the event, with an empty pointer.
    case kUpdaterDidFindValidUpdate: {
      std::shared_ptr<SUAppcastItemMBS> found;
      if (item) {
        found = std::make_shared<SUAppcastItemMBS>();
        found->title = Text(item->title);
        found->itemDescription = Text(item->itemDescription);
        found->infoURL = Text(item->infoURL);
        found->fileURL = Text(item->fileURL);
        found->versionString = Text(item->version);
        found->displayVersionString = Text(item->displayVersionString);
        found->DSASignature = Text(item->DSASignature);
      }
      Event_didFindValidUpdate(found);
      break;
    }
    case kUpdaterDidNotFindUpdate: Event_updaterDidNotFindUpdate(); break;
    // Unknown codes are dropped; no case here calls Event_willInstallUpdate.
    default: break;
  }
}
