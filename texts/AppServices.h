#pragma once
// What the windows ask of the application object. The application object lives
// above every window's folder and answers these; the windows name only this
// interface, so no folder below the application includes it.
#include <memory>
#include "platform/String.h"

class FolderItem;

class AppServices {
public:
  AppServices(const AppServices&) = delete;
  AppServices& operator=(const AppServices&) = delete;

  // The main window's close request: quits, and answers whether the quit was
  // cancelled.
  virtual bool DoClose() = 0;
  // Rewrites the preferences file; false when it could not be written.
  virtual bool WritePreferences() = 0;
  // Opens a recent item.
  virtual void ReadThisFile(const std::shared_ptr<FolderItem>& file) = 0;
  // Reads the local network interface again.
  virtual void GetNetworkInterface() = 0;
  // The local IP address, as last read.
  virtual String LocalIPAdress() const = 0;
  // Hands a web or mail address to the system, and says so when it cannot.
  virtual void OpenAddress(const String& url) = 0;
  // Assigns every interface text for the language in force, in every window.
  virtual void SetLangage() = 0;
  // The splash screen hands over: the main window shows.
  virtual void ShowMainWindow() = 0;

protected:
  // The object registers itself for its lifetime.
  AppServices();
  virtual ~AppServices();
};

// The running application's services; raises NilObjectException when there is
// no application object.
AppServices& TheApp();
