#pragma once
// The application object: start-up, quitting, the preferences and page-setup
// values, and the menu commands.
#include <memory>
#include "app/PreferencesFile.h"
#include "platform/Application.h"
#include "platform/ImplicitAccessor.h"
#include "platform/String.h"
#include "texts/AppServices.h"
#include "texts/RiredBasic.h"

class FolderItem;
class Picture;
class PrinterSetup;
class Window;

class App : public Application, public AppServices {
public:
  explicit App(Token token);
  ~App() override;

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
  // The recent-item slots SubMenu0 ... SubMenu14, each opening its own entry.
  bool _SubMenu0_Action();
  bool _SubMenu1_Action();
  bool _SubMenu2_Action();
  bool _SubMenu3_Action();
  bool _SubMenu4_Action();
  bool _SubMenu5_Action();
  bool _SubMenu6_Action();
  bool _SubMenu7_Action();
  bool _SubMenu8_Action();
  bool _SubMenu9_Action();
  bool _SubMenu10_Action();
  bool _SubMenu11_Action();
  bool _SubMenu12_Action();
  bool _SubMenu13_Action();
  bool _SubMenu14_Action();
  bool _MenuItemSuppress_Action();
  bool _MenuCheckUpdate_Action();

  // Preferences file.
  void ReadPreferences();
  bool WritePreferences() override;
  void ReadThisFile(const std::shared_ptr<FolderItem>& file) override;

  // Page setup.
  void PrinterSetUp();
  void DefaultPrinter();

  void UpdateMenus() {}
  String GetDateTimeStr(const String& format) const;
  void SetBgkPicture(const std::shared_ptr<Picture>& picture, Window& window);
  // The part of a pw x ph picture that SetBgkPicture scales into a ww x wh window:
  // centred, with the window's proportions.
  struct SourceRect {
    int x, y, w, h;
    bool operator==(const SourceRect&) const = default;
  };
  static SourceRect BackdropSource(int pw, int ph, int ww, int wh);
  bool DoClose() override;
  void DoPrefs();
  void GetNetworkInterface() override;
  String LocalIPAdress() const override { return IPAdress; }
  void DoHelp();
  // Hands a web or mail address to the system; when it cannot open it, shows
  // the address, so that the user can open it by other means.
  void OpenAddress(const String& url) override;
  void SetLangage() override;
  void ShowMainWindow() override;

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
  // The page-setup record, made by its first use and kept for the run.
  std::shared_ptr<PrinterSetup> PtrSp;
  int PageTop = 0, PageLeft = 0, PageHeight = 0, PageWidth = 0;
  int PrintableHeightInPixels = 0, PrintableWidthInPixels = 0;
  int HorizontalResolution = 0, VerticalResolution = 0;
  double HPixelsPerMM = 0, VPixelsPerMM = 0;

  static constexpr const char* kProductName = RiredBasic::kProductName;

private:
  // Puts the values read from the preferences file in place in their modules;
  // a value the file did not give keeps the one in force.
  void ApplyPreferences(const PreferencesFile::Contents& read);
  // The values in force, as the preferences file keeps them.
  PreferencesFile::Contents PreferencesInForce() const;

  // Opens the entry a recent-item slot shows; the command is handled.
  bool OpenRecentSlot(int slot);
  // The steps of the Open event.
  void OpenTitle();
  void OpenPrefVersion();
  void OpenHideToolsMenu();
  void OpenSplashBackdrop();
  void OpenRecentItems();
  void OpenPrefsDialog();
  void OpenPlaceMainWindow();
  void OpenPrefsLocation();
  void OpenDefaults();
  void OpenSystemLanguage();
  void OpenNoCheckAtStart();
  void OpenLanguageInForce();
  void OpenSplashScreen();
  void OpenMainWindowTitle();
  void OpenHideShowTools();
  void OpenUpdateCheck();
};

// The application object handed to the framework; raises NilObjectException
// before start-up has created it.
DECLARE_IMPLICIT_ACCESSOR(App)
