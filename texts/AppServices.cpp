/*
 * Keeps a pointer to the one live AppServices object so TheApp can reach it, and throws when there
 * is none.
 */
#include "texts/AppServices.h"

#include "platform/Exceptions.h"

namespace {
AppServices* running = nullptr;
}  // namespace

AppServices::AppServices() { running = this; }

AppServices::~AppServices() {
  if (running == this) running = nullptr;
}

AppServices& TheApp() {
  if (!running) throw NilObjectException("App");
  return *running;
}
