#pragma once
// The application object: start-up, quitting, the preferences and page-setup
// values, and the menu commands.
#include <memory>
#include "platform/Application.h"
#include "platform/String.h"

class FolderItem;
class Picture;
class Window;

class App : public Application {
public:
  explicit App(Token token);

  // Application events.
  void Event_Open() override;
  bool Event_CancelClose() override;
  bool Event_UnhandledException(const std::exception& error) override;

  // Menu commands; each returns whether it handled the command.
  bool _AidePreferences_Action();
  bool _AideApropos_Action();
  bool _FilePrtOptions_Action();
  bool _AideHelp_Action();
  bool _MenuShowHideTools_Action();
  bool _SubMenu_Action(int slot);  // _SubMenu0_Action ... _SubMenu14_Action
  bool _MenuItemSuppress_Action();
  bool _MenuCheckUpdate_Action();

  // Preferences file.
  void ReadPreferences();
  bool WritePreferences();
  void ReadThisFile(const std::shared_ptr<FolderItem>& file);

  // Page setup.
  void PrinterSetUp();
  void DefaultPrinter();

  void UpdateMenus() {}
  String GetDateTimeStr(const String& format) const;
  void SetBgkPicture(const std::shared_ptr<Picture>& picture, Window& window);
  bool DoClose();
  void DoPrefs();
  void GetNetworkInterface();
  void DoHelp();

  // File-error messages.
  // Shows the message for the item's last error code; true when that code is
  // 0 (or the accepted one) and nothing was shown.
  bool AfficheFileError(const FolderItem& file);
  bool AfficheFileError(const FolderItem& file, int acceptedCode);
  // Shows the message for `code` about the item.
  void TrouveFileErreur(const FolderItem& file, int code);

  // The title shared by the splash screen and the main window.
  String WindowTitle;

  String PreferencesFileName;
  int PrefVersion = 1;
  double Longueur = 0;
  int Unit = 0;
  int Orientation = 0;
  std::shared_ptr<FolderItem> PrefsFolder;
  String PrefFile;
  String IPAdress;
  String MACAdress;
  String SubnetMask;

  // Page-setup values.
  bool PrinterExist = false;
  int PageTop = 0, PageLeft = 0, PageHeight = 0, PageWidth = 0;
  int PrintableHeightInPixels = 0, PrintableWidthInPixels = 0;
  int HorizontalResolution = 0, VerticalResolution = 0;
  double HPixelsPerMM = 0, VPixelsPerMM = 0;

  static constexpr const char* kProductName = "Orvalis";

private:
  void ShowMainWindowAfterFailedOpen();
  bool openFinished_ = false;
};

// The application object handed to the framework; raises NilObjectException
// before start-up has created it.
class App& App();
