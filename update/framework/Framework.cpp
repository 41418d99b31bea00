// The framework library's one entry: the updater's C interface. Every call
// catches what the C++ inside raises, so that nothing but codes and messages
// reaches the program.
#include <QByteArray>
#include <cstdio>
#include <exception>

#include "update/framework/FrameworkUpdater.h"
#include "update/framework/UpdaterInterface.h"

// The handle the C interface hands out: one FrameworkUpdater, built from the framework's folder
// and a copy of the host's callbacks.
struct OrvalisUpdater {
  OrvalisUpdater(const QByteArray& folder, const OrvalisUpdaterHost& host) : updater(folder, host) {}
  FrameworkUpdater updater;
};

namespace {
// The code written into an error and returned by Check on failure; Check returns 0 when the check
// was started.
constexpr int kFailure = 1;

// A null `error` means the caller wants no detail. The "%s" format keeps the message from being
// read as a format, and snprintf cuts it to the buffer's size.
void SetError(OrvalisUpdaterError* error, const char* message) {
  if (!error) return;
  error->code = kFailure;
  std::snprintf(error->message, sizeof error->message, "%s", message);
}

// Runs `body`, turning an exception into the error code and message.
template <class Body>
bool Guarded(OrvalisUpdaterError* error, Body body) {
  // True only when `body` returned without throwing.
  try {
    body();
    return true;
  } catch (const std::exception& failure) {
    SetError(error, failure.what());
  } catch (...) {
    SetError(error, "unknown failure inside the updater");
  }
  return false;
}

// The folder must be absolute and the host must give all four callbacks. When construction throws,
// the error is set and null is returned.
OrvalisUpdater* Create(const char* frameworkFolder, const OrvalisUpdaterHost* host, OrvalisUpdaterError* error) {
  if (!frameworkFolder || !host || !host->raise || !host->openURL || !host->quit || !host->programWindow ||
      frameworkFolder[0] != '/') {
    SetError(error, "the updater needs the framework's absolute folder and its host");
    return nullptr;
  }
  OrvalisUpdater* made = nullptr;
  Guarded(error, [&] { made = new OrvalisUpdater(QByteArray(frameworkFolder), *host); });
  return made;
}

void Destroy(OrvalisUpdater* updater) {
  // A failure while tearing down is swallowed, as there is no error to report it in.
  Guarded(nullptr, [&] { delete updater; });
}

int Check(OrvalisUpdater* updater, int interactive, OrvalisUpdaterError* error) {
  if (!updater) {
    SetError(error, "no updater");
    return kFailure;
  }
  // Only starts the check: its outcome reaches the host later, through its `raise` callback.
  return Guarded(error, [&] { updater->updater.Check(interactive != 0); }) ? 0 : kFailure;
}

void SetLanguage(OrvalisUpdater* updater, const char* language) {
  if (!updater || !language) return;
  Guarded(nullptr, [&] { updater->updater.SetLanguage(QString::fromUtf8(language)); });
}

// The interface's version leads the table, ahead of the four functions.
const OrvalisUpdaterInterface kInterface = {ORVALIS_UPDATER_INTERFACE_VERSION, &Create, &Destroy, &Check, &SetLanguage};
}  // namespace

extern "C" __attribute__((visibility("default"))) const OrvalisUpdaterInterface* OrvalisUpdaterEntry(void) {
  return &kInterface;
}
