#include "platform/Dispatch.h"

#include <QtDebug>
#include <stdexcept>

#include "platform/Application.h"
#include "platform/Seams.h"

namespace {
std::function<void(const std::exception&)>& OrphanHandler() {
  static std::function<void(const std::exception&)> handler;
  return handler;
}

// With no application object to take it (a control tried on its own), the
// exception still reaches someone: the installed receiver, else the log.
void Report(const std::exception& error) {
  if (Application* app = Application::Current()) {
    app->ReportUnhandled(error);
  } else if (OrphanHandler()) {
    OrphanHandler()(error);
  } else {
    qCritical("Unhandled exception with no application object: %s", error.what());
  }
}
}  // namespace

void Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    Report(error);
  } catch (...) {
    Report(std::runtime_error("unknown exception"));
  }
}

void Seams::SetOrphanExceptionHandler(std::function<void(const std::exception&)> handler) {
  OrphanHandler() = std::move(handler);
}
