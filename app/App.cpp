#include "app/App.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "app/LanguagePass.h"
#include "app/MainMenuBar.h"
#include "app/PageSetup.h"
#include "app/PreferencesFile.h"
#include "calculator/MW.h"
#include "platform/Date.h"
#include "platform/Exceptions.h"
#include "platform/FolderItem.h"
#include "platform/Graphics.h"
#include "platform/MsgBox.h"
#include "platform/NetworkInterface.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"
#include "platform/PrinterSetup.h"
#include "platform/Screen.h"
#include "platform/Seams.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"
#include "recent/OpenRecentModule_200.h"
#include "texts/AutoLangModule.h"
#include "texts/FileErrors.h"
#include "texts/Pictures.h"
#include "texts/RiredBasic.h"
#include "update/SparkleModule.h"
#include "update/TSUUpdater.h"
#include "windows/AboutDlg.h"
#include "windows/PrefsDlg.h"
#include "windows/SplashScreen.h"
#include "windows/Tools.h"

namespace {
constexpr int kPrefsFormatVersion = 3;
constexpr int kMainWindowDrop = 20;  // the main window sits this much below the centre
constexpr int kPrefsButtonsTop = 155;
constexpr int kPrefsBottomMargin = 20;
constexpr double kDefaultLongueur = 135.0;
// The least stored top of the main window.
constexpr int kLeastStoredWindowTop = 100;
const Color kWhite = RGB(255, 255, 255);
// A write that failed without telling why is an input/output error.
int WriteFailureCode(int code) { return code != FolderItem::kNoError ? code : FileErrors::kInputOutputError; }

// The address values shown when no interface has an address or there is no
// connection.
constexpr const char* kNoInterfaceAddress = "0.0.0.0";
constexpr const char* kUnknownIPAdress = "???.???.???.???";
constexpr const char* kUnknownMACAdress = "XX:XX:XX:XX:XX:XX";
constexpr const char* kUnknownSubnetMask = "XXX.XXX.XXX.0";

void SetUnknownAddress(class App& app) {
  app.IPAdress = kUnknownIPAdress;
  app.MACAdress = kUnknownMACAdress;
  app.SubnetMask = kUnknownSubnetMask;
}

// The first interface, in the system's order, with an address; the unknown
// address when none has one.
void ReadFirstAddress(class App& app) {
  for (int i = 0; i <= System::NetworkInterfaceCount() - 1; ++i) {
    const NetworkInterface found = System::GetNetworkInterface(i);
    app.IPAdress = found.IPAddress;
    if (found.IPAddress != kNoInterfaceAddress) {
      app.MACAdress = found.MACAddress;
      app.SubnetMask = found.SubnetMask;
      return;
    }
  }
  SetUnknownAddress(app);
}

// Nothing can be read or kept in a preferences folder that could not be made:
// the user is told which folder, and why.
void ShowPrefsFolderNotMade(const FolderItem& folder) {
  const int code =
      folder.LastErrorCode() != FolderItem::kNoError ? folder.LastErrorCode() : FolderItem::kDestinationDoesNotExist;
  FileErrors::ShowCaution(RiredBasic::StrPrefsFolderNotMade + EndOfLine +
                          FileErrors::Message(folder.AbsolutePath(), code));
}

// The help document of the interface language in the bundle; null while the
// language gives no file name.
std::shared_ptr<FolderItem> HelpDocument() {
  return App().ResourcesFolder()->Child("Documentation")->Child("Documentation Mac")->Child(RiredBasic::HelpFileName);
}
}  // namespace

class App& App() {
  auto* app = dynamic_cast<class App*>(Application::Current());
  if (!app) throw NilObjectException("App");
  return *app;
}

App::App(Token token) : Application(token) {}

// The updater and its window go with the application, before the framework's
// event loop does.
App::~App() {
  SparkleModule::Sparkle.reset();
  SparkleModule::gSparkleOn = false;
}

// The whole initialisation of the program, step by step in this order; an
// exception ends it at the step that raised.
void App::Event_Open() {
  using Step = void (App::*)();
  static constexpr std::pair<const char*, Step> kSteps[] = {
      {"title", &App::OpenTitle},
      {"prefs version", &App::OpenPrefVersion},
      {"hide tools menu", &App::OpenHideToolsMenu},
      {"splash backdrop", &App::OpenSplashBackdrop},
      {"recent items", &App::OpenRecentItems},
      {"preferences dialog", &App::OpenPrefsDialog},
      {"place main window", &App::OpenPlaceMainWindow},
      {"preferences location", &App::OpenPrefsLocation},
      {"defaults", &App::OpenDefaults},
      {"system language", &App::OpenSystemLanguage},
      {"no check at start", &App::OpenNoCheckAtStart},
      {"read preferences", &App::ReadPreferences},
      {"language in force", &App::OpenLanguageInForce},
      {"splash screen", &App::OpenSplashScreen},
      {"default printer", &App::DefaultPrinter},
      {"network interface", &App::GetNetworkInterface},
      {"main window title", &App::OpenMainWindowTitle},
      {"hide show tools", &App::OpenHideShowTools},
      {"update check", &App::OpenUpdateCheck},
  };
  for (const auto& [name, step] : kSteps) {
    Trace(String("App.Open: ") + name);
    (this->*step)();
  }
}

void App::OpenTitle() {
  const String version = "Version " + Str(MajorVersion()) + "." + Str(MinorVersion()) + "." + Str(BugVersion()) +
                         " (Build " + Str(NonReleaseVersion()) + ")";
  WindowTitle = String(kProductName) + "  " + version;
}

void App::OpenPrefVersion() { PrefVersion = kPrefsFormatVersion; }

void App::OpenHideToolsMenu() { MenuTools().SetVisible(false); }

// The first reference creates the splash screen, hidden.
void App::OpenSplashBackdrop() { SetBgkPicture(ADog(), SplashScreen()); }

void App::OpenRecentItems() { OpenRecentModule_200::InitRecents(); }

// The first reference creates the dialog; its calibration controls stay hidden,
// so its buttons move up into their place.
void App::OpenPrefsDialog() {
  RiredBasic::PaperScaling = false;
  class PrefsDlg& prefs = PrefsDlg();
  prefs.GBScaling().SetVisible(RiredBasic::PaperScaling);
  prefs.NEditA().SetVisible(RiredBasic::PaperScaling);
  prefs.RBInch().SetVisible(RiredBasic::PaperScaling);
  prefs.RBmm().SetVisible(RiredBasic::PaperScaling);
  prefs.Line1().SetVisible(RiredBasic::PaperScaling);
  prefs.PBOk().SetTop(kPrefsButtonsTop);
  prefs.PBCancel().SetTop(prefs.PBOk().Top());
  prefs.SetHeight(prefs.PBOk().Top() + prefs.PBOk().Height() + kPrefsBottomMargin);
}

// Centred in the main screen's available area, a little below the middle.
void App::OpenPlaceMainWindow() {
  const ScreenInfo screen = Screen(0);
  class MW& mainWindow = MW();
  mainWindow.SetLeft(ToInteger(screen.AvailableLeft + (screen.AvailableWidth - mainWindow.Width()) / 2.0));
  mainWindow.SetTop(
      ToInteger(screen.AvailableTop + kMainWindowDrop + (screen.AvailableHeight - mainWindow.Height()) / 2.0));
}

void App::OpenPrefsLocation() {
  PreferencesFileName = "MacPrefsOrvalis.txt";
  PrefsFolder = SpecialFolder::Preferences()->Child("Brevanne");
  if (!PrefsFolder->Directory()) PrefsFolder->CreateAsFolder();
  PrefFile = PrefsFolder->Child(PreferencesFileName)->AbsolutePath();
}

void App::OpenDefaults() {
  Longueur = kDefaultLongueur;
  RiredBasic::Langage = 0;
  Unit = 0;
  Orientation = PageSetup::kPortrait;
}

void App::OpenSystemLanguage() {
  RiredBasic::Langage = AutoLangModule::GetAutomaticLangage();
  RiredBasic::SetLangage();
}

void App::OpenNoCheckAtStart() { SparkleModule::CheckAtStart = false; }

void App::OpenLanguageInForce() { RiredBasic::SetLangage(); }

void App::SetLangage() { RiredBasic::SetLangage(); }

void App::ShowMainWindow() { MW().SetVisible(true); }

void App::OpenSplashScreen() {
  class SplashScreen& splash = SplashScreen();
  splash.STSplash().SetTextColor(kWhite);
  splash.STSplash().SetText(RiredBasic::StrWelcome + EndOfLine + WindowTitle + " !");
  splash.STInfos().SetText(RiredBasic::StrToStart);
  splash.STInfos().SetTextColor(kWhite);
  splash.SetVisible(true);
  splash.TimerSplash().SetEnabled(true);
}

void App::OpenMainWindowTitle() { MW().SetTitle(WindowTitle); }

void App::OpenHideShowTools() { MenuShowHideTools().SetVisible(false); }

void App::OpenUpdateCheck() { SparkleModule::InitSparkle(); }

bool App::Event_CancelClose() { return DoClose(); }

bool App::Event_UnhandledException(const std::exception&) {
  MsgBox(RiredBasic::StrVeryBadError);
  return true;
}

bool App::DoClose() {
  UpdateMenus();
  Quit(0);
  return false;
}

String App::GetDateTimeStr(const String& format) const {
  const Date now;
  const String kind = format.toUpper();
  if (kind == "LONG") return now.LongDate() + " " + now.LongTime();
  if (kind == "SHORT") return now.ShortDate() + " " + now.LongTime();
  return String();
}

App::SourceRect App::BackdropSource(int pw, int ph, int ww, int wh) {
  const double rp = static_cast<double>(pw) / ph;
  const double rw = static_cast<double>(ww) / wh;
  if (rw < rp) {  // the picture is relatively wider: equal strips off left and right
    const int sw = ToInteger(ph * rw);
    return {ToInteger((pw - sw) / 2.0), 0, sw, ph};
  }
  const int sh = ToInteger(pw / rw);  // relatively taller: strips off top and bottom
  return {0, ToInteger((ph - sh) / 2.0), pw, sh};
}

// Replaces the window's backdrop by the fitted picture, exactly the window's size.
void App::SetBgkPicture(const std::shared_ptr<Picture>& picture, Window& window) {
  if (!picture) return;
  const int ww = window.Width(), wh = window.Height();
  const SourceRect source = BackdropSource(picture->Width(), picture->Height(), ww, wh);
  auto backdrop = std::make_shared<Picture>(ww, wh, Screen(0).Depth);
  backdrop->Graphics_().DrawPicture(*picture, 0, 0, ww, wh, source.x, source.y, source.w, source.h);
  window.SetBackdrop(backdrop);
}

bool App::_AidePreferences_Action() {
  DoPrefs();
  return false;
}

bool App::_AideApropos_Action() {
  AboutDlg().ShowModal();
  return false;
}

bool App::_FilePrtOptions_Action() {
  PrinterSetUp();
  return false;
}

bool App::_AideHelp_Action() {
  DoHelp();
  return true;
}

bool App::_MenuShowHideTools_Action() { return false; }

bool App::OpenRecentSlot(int slot) {
  OpenRecentModule_200::DoMenuRecents(slot);
  return true;
}

bool App::_SubMenu0_Action() { return OpenRecentSlot(0); }
bool App::_SubMenu1_Action() { return OpenRecentSlot(1); }
bool App::_SubMenu2_Action() { return OpenRecentSlot(2); }
bool App::_SubMenu3_Action() { return OpenRecentSlot(3); }
bool App::_SubMenu4_Action() { return OpenRecentSlot(4); }
bool App::_SubMenu5_Action() { return OpenRecentSlot(5); }
bool App::_SubMenu6_Action() { return OpenRecentSlot(6); }
bool App::_SubMenu7_Action() { return OpenRecentSlot(7); }
bool App::_SubMenu8_Action() { return OpenRecentSlot(8); }
bool App::_SubMenu9_Action() { return OpenRecentSlot(9); }
bool App::_SubMenu10_Action() { return OpenRecentSlot(10); }
bool App::_SubMenu11_Action() { return OpenRecentSlot(11); }
bool App::_SubMenu12_Action() { return OpenRecentSlot(12); }
bool App::_SubMenu13_Action() { return OpenRecentSlot(13); }
bool App::_SubMenu14_Action() { return OpenRecentSlot(14); }

bool App::_MenuItemSuppress_Action() {
  OpenRecentModule_200::InitRecents();
  WritePreferences();
  UpdateMenus();
  return true;
}

bool App::_MenuCheckUpdate_Action() {
  SparkleModule::VerifieMiseAJour();
  return true;
}

// A missing file is written from the values in force; a damaged one is reported
// and rewritten, keeping the values read before the damage. A preferences
// folder that could not be made is reported by its path.
void App::ReadPreferences() {
  if (PrefsFolder && !PrefsFolder->Directory()) {
    ShowPrefsFolderNotMade(*PrefsFolder);
    return;
  }
  const auto file = GetFolderItem(PrefFile);
  if (!file) return;
  const auto stream = file->OpenAsTextFile();
  if (!stream) {
    if (file->LastErrorCode() == FolderItem::kFileNotFound) WritePreferences();
    else AfficheFileError(*file);
    return;
  }
  const PreferencesFile::Contents read = PreferencesFile::Read(*stream);
  ApplyPreferences(read);
  if (read.Damaged) {
    stream->Close();
    FileErrors::ShowCaution(file->DisplayName() + ". " + RiredBasic::ReadFileError);
    WritePreferences();
  }
}

// The main window's stored position is kept aside, as the window always starts
// centred; its left edge leaves room for the tool palette. The recent list
// keeps what AddRecent keeps, and a path that leads nowhere is dealt with when
// it is chosen. A language that follows the system's is the system's.
void App::ApplyPreferences(const PreferencesFile::Contents& read) {
  if (read.Longueur) Longueur = *read.Longueur;
  if (read.Unit) Unit = *read.Unit;
  if (read.Langage) RiredBasic::Langage = *read.Langage;
  if (read.Orientation) Orientation = *read.Orientation;
  if (read.WindowTop) RiredBasic::MWTop = std::max(kLeastStoredWindowTop, *read.WindowTop);
  if (read.WindowLeft) RiredBasic::MWLeft = std::max(Tools().Width(), *read.WindowLeft);
  if (read.RecentPaths) {
    OpenRecentModule_200::InitRecents();
    OpenRecentModule_200::AddRecents(*read.RecentPaths);
    OpenRecentModule_200::Swapped = read.RecentRepeated;
  }
  if (read.IndexDefaultRecent) {
    OpenRecentModule_200::IndexDefaultRecent = *read.IndexDefaultRecent;
    OpenRecentModule_200::UnCheckRecentsMenus();
  }
  if (read.CheckAtStart) SparkleModule::CheckAtStart = *read.CheckAtStart;
  if (read.Automatic) {
    AutoLangModule::Automatic = *read.Automatic;
    if (AutoLangModule::Automatic) RiredBasic::Langage = AutoLangModule::SystemLangage();
  }
}

PreferencesFile::Contents App::PreferencesInForce() const {
  return {.Version = PrefVersion,
          .Longueur = Longueur,
          .Unit = Unit,
          .Langage = RiredBasic::Langage,
          .Orientation = Orientation,
          .WindowTop = MW().Top(),
          .WindowLeft = MW().Left(),
          .RecentPaths = OpenRecentModule_200::FilePathName,
          .IndexDefaultRecent = OpenRecentModule_200::IndexDefaultRecent,
          .CheckAtStart = SparkleModule::CheckAtStart,
          .Automatic = AutoLangModule::Automatic};
}

// The file is replaced whole, and only once it is completely written: a
// failure at any line or at the end leaves the previous file as it was.
bool App::WritePreferences() {
  const auto file = GetFolderItem(PrefFile);
  if (!file) return false;
  const auto stream = file->CreateTextFile();
  if (!stream) {
    TrouveFileErreur(*file, WriteFailureCode(file->LastErrorCode()));
    return false;
  }
  try {
    for (const String& line : PreferencesFile::Lines(PreferencesInForce())) stream->WriteLine(line);
    stream->Close();
    return true;
  } catch (const IOException&) {
    TrouveFileErreur(*file, WriteFailureCode(stream->LastErrorCode()));
    return false;
  }
}

void App::ReadThisFile(const std::shared_ptr<FolderItem>& file) {
  if (!file || file->Exists()) return;
  OpenRecentModule_200::DeleteRecent(file->AbsolutePath());
  WritePreferences();
  MsgBox(RiredBasic::StrFileNotFound + " (" + file->DisplayName() + ").");
}

// The page-setup command: the page chosen in the dialog, on the printer or,
// without one, on a page for a file. Cancel changes nothing; a printer that
// fails leaves the page of no printer for the orientation in force.
void App::PrinterSetUp() {
  try {
    if (!PageSetup::Record(*this).PageSetupDialog()) return;
    PageSetup::TakeChosenPage(*this);
  } catch (const PrinterException&) {
    PrinterExist = false;
    PageSetup::SetFallbackPageValues(*this);
  }
  PageSetup::SetPixelsPerMM(*this);
}

// The default page setup for the orientation in force, without a dialog; the
// page of no printer when there is none or it fails. The record is turned
// first, printer or not, so that the page-setup dialog opens on the
// orientation the preferences hold.
void App::DefaultPrinter() {
  PrinterExist = false;
  try {
    PageSetup::TurnRecord(*this);
    if (PageSetup::Record(*this).HasPrinter()) {
      const PageSetup::PageValues page = PageSetup::TakePageForOrientation(*this);
      PageTop = page.PageTop;
      PageLeft = page.PageLeft;
      PrinterExist = true;
    }
  } catch (const PrinterException&) {
  }
  if (!PrinterExist) PageSetup::SetFallbackPageValues(*this);
  PageSetup::SetPixelsPerMM(*this);
}

// Runs the preferences dialog on copies of the values in force. The language
// switches as soon as it is chosen there; Cancel switches it back.
void App::DoPrefs() {
  class PrefsDlg& prefs = PrefsDlg();
  prefs.Ok = false;
  RiredBasic::ShowTools(false);
  prefs.Longueur = Longueur;
  prefs.Unit = Unit;
  prefs.Orientation = Orientation;
  const int langage = RiredBasic::Langage;
  const bool automatic = AutoLangModule::Automatic;
  prefs.CBUpdAtStart().SetValue(SparkleModule::CheckAtStart);
  prefs.ShowModal();
  if (prefs.Ok) {
    Longueur = prefs.Longueur;
    Unit = prefs.Unit;
    SparkleModule::CheckAtStart = prefs.CBUpdAtStart().Value();
    Orientation = prefs.Orientation;
    PageSetup::SetPageValuesForOrientation(*this);
    WritePreferences();
    PageSetup::SetPixelsPerMM(*this);
  } else {
    AutoLangModule::Automatic = automatic;
    RiredBasic::Langage = langage;
    RiredBasic::SetLangage();
  }
  RiredBasic::ShowTools(true);
}
// The local address for the about box, and its site link shown only while there
// is a network connection. Leaves the about box hidden. A list of interfaces the
// system cannot give (the layer's RuntimeException) gives the unknown address;
// any other fault goes on to the caller.
void App::GetNetworkInterface() {
  const NetworkInterfacesPass pass;
  try {
    ReadFirstAddress(*this);
  } catch (const RuntimeException&) {
    SetUnknownAddress(*this);
  }
  class AboutDlg& about = AboutDlg();
  about.STURL().SetVisible(true);
  about.STUpdate().SetVisible(true);
  if (!Network::IsConnected()) {
    SetUnknownAddress(*this);
    about.STURL().SetVisible(false);
    about.STUpdate().SetVisible(false);
  }
  about.Hide();
}

// Opens the manual of the interface language; when it cannot, at once or once
// its viewer has failed, says so and opens its copy on the maker's site.
void App::DoHelp() {
  const auto onTheWeb = [this] {
    MsgBox(RiredBasic::UnableToOpenFile + RiredBasic::HelpFileName + "." + EndOfLine + RiredBasic::LookFileOnTheWeb);
    OpenAddress(RiredBasic::URLHelpFileName);
  };
  if (const auto manual = HelpDocument(); manual && manual->Exists()) {
    manual->Launch(onTheWeb);
    if (manual->LastErrorCode() == FolderItem::kNoError) return;
  }
  onTheWeb();
}

// The address is shown when the desktop refuses it, or when its opener fails
// afterwards (no browser).
void App::OpenAddress(const String& url) {
  const auto cannotOpen = [url] { MsgBox(RiredBasic::StrCannotOpenAddress + EndOfLine + url); };
  if (!ShowURL(url, cannotOpen)) cannotOpen();
}
bool App::AfficheFileError(const FolderItem& file) { return AfficheFileError(file, FolderItem::kNoError); }

bool App::AfficheFileError(const FolderItem& file, int acceptedCode) {
  const int code = file.LastErrorCode();
  if (code == FolderItem::kNoError || code == acceptedCode) return true;
  TrouveFileErreur(file, code);
  return false;
}

void App::TrouveFileErreur(const FolderItem& file, int code) {
  FileErrors::ShowCaution(FileErrors::Message(file.DisplayName(), code));
}
