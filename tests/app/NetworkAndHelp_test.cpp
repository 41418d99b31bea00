// The local network address and the about box's site lines, and the help
// command: the manual of the interface language from the bundle, or its copy on
// the web.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>

#include "app/App.h"
#include "app/LanguagePass.h"
#include "app/MainMenuBar.h"
#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/FolderItem.h"
#include "platform/NetworkInterface.h"
#include "support/TestSupport.h"
#include "texts/RiredBasic.h"
#include "windows/AboutDlg.h"

namespace {
const String kSite = ORVALIS_SITE_BASE;
const NetworkInterface kNone{"0.0.0.0", "00:00:00:00:00:00", "0.0.0.0"};
const NetworkInterface kWired{"192.168.1.20", "AA:BB:CC:DD:EE:01", "255.255.255.0"};
const NetworkInterface kWireless{"10.0.0.7", "AA:BB:CC:DD:EE:02", "255.0.0.0"};
const NetworkInterface kUnknown{"???.???.???.???", "XX:XX:XX:XX:XX:XX", "XXX.XXX.XXX.0"};

// Records the documents handed to the system, answering that they opened or not.
class LaunchRecorder {
public:
  explicit LaunchRecorder(bool opens = true) {
    Seams::SetLaunchHandler([this, opens](const String& path) {
      paths_.push_back(path);
      return opens;
    });
  }
  ~LaunchRecorder() { Seams::SetLaunchHandler({}); }
  const std::vector<String>& Paths() const { return paths_; }

private:
  std::vector<String> paths_;
};

class NetworkAndHelpTest : public ::testing::Test {
protected:
  void SetUp() override {
    StartProgram();
    bundle_ = String::fromUtf8(qgetenv("ORVALIS_BUNDLE")) + "/Contents";
  }
  void TearDown() override {
    SetNetworkInterfacesForTesting({});
    SetNetworkConnectedForTesting({});
    Application::SetBundleContentsForTesting(bundle_);
    StopProgram();
  }

  static void Report(std::vector<NetworkInterface> interfaces, bool connected) {
    SetNetworkInterfacesForTesting([interfaces] { return interfaces; });
    SetNetworkConnectedForTesting([connected] { return connected; });
  }

  static NetworkInterface AddressValues() { return {App().IPAdress, App().MACAdress, App().SubnetMask}; }

  static void SetLangage(int langage) {
    RiredBasic::Langage = langage;
    RiredBasic::SetLangage();
  }

  String bundle_;
  MsgBoxRecorder boxes_;
  URLRecorder urls_;
};

bool operator==(const NetworkInterface& a, const NetworkInterface& b) {
  return a.IPAddress == b.IPAddress && a.MACAddress == b.MACAddress && a.SubnetMask == b.SubnetMask;
}

struct NetworkCase {
  const char* Name;
  std::vector<NetworkInterface> Interfaces;
  bool Connected;
  NetworkInterface Expected;
};

TEST_F(NetworkAndHelpTest, TakesTheFirstInterfaceWithAnAddressAndShowsTheSiteLinesOnlyWhenConnected) {
  const NetworkCase cases[] = {
      {"first at 0.0.0.0, second with an address", {kNone, kWired, kWireless}, true, kWired},
      {"the first with an address wins", {kWireless, kWired}, true, kWireless},
      {"an address but no connection", {kWired}, false, kUnknown},
      {"connected, every interface at 0.0.0.0", {kNone, kNone}, true, kUnknown},
      {"no interface at all", {}, true, kUnknown},
      {"no interface, no connection", {}, false, kUnknown},
  };
  for (const NetworkCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Report(c.Interfaces, c.Connected);
    App().GetNetworkInterface();
    EXPECT_TRUE(AddressValues() == c.Expected) << AddressValues().IPAddress.toStdString();
    EXPECT_EQ(AboutDlg().STURL().Visible(), c.Connected);
    EXPECT_EQ(AboutDlg().STUpdate().Visible(), c.Connected);
    EXPECT_FALSE(AboutDlg().Visible());
  }
  EXPECT_EQ(boxes_.Count(), 0);
}

TEST_F(NetworkAndHelpTest, AFailureWhileReadingTheInterfacesGivesTheUnknownAddress) {
  SetNetworkInterfacesForTesting(
      []() -> std::vector<NetworkInterface> { throw RuntimeException("the network interfaces cannot be read"); });
  SetNetworkConnectedForTesting([] { return true; });
  App().GetNetworkInterface();
  EXPECT_TRUE(AddressValues() == kUnknown);
  EXPECT_TRUE(AboutDlg().STURL().Visible());
  EXPECT_EQ(boxes_.Count(), 0);
}

// A fault that is not the system's answer is no unknown address: it goes on
// to the unhandled-exception handling.
TEST_F(NetworkAndHelpTest, AnotherFaultWhileReadingTheInterfacesGoesOn) {
  SetNetworkInterfacesForTesting([]() -> std::vector<NetworkInterface> { throw std::logic_error("broken"); });
  EXPECT_THROW(App().GetNetworkInterface(), std::logic_error);
}

TEST_F(NetworkAndHelpTest, LeavesTheAboutBoxHidden) {
  Report({kWired}, true);
  AboutDlg().SetVisible(true);
  App().GetNetworkInterface();
  EXPECT_FALSE(AboutDlg().Visible());
}

// The interfaces the system reports have dotted addresses, and the list's ends
// are guarded.
TEST_F(NetworkAndHelpTest, TheSystemsInterfacesHaveDottedAddresses) {
  const int count = System::NetworkInterfaceCount();
  for (int i = 0; i < count; ++i) {
    const String address = System::GetNetworkInterface(i).IPAddress;
    EXPECT_EQ(address.split('.').size(), 4) << address.toStdString();
    EXPECT_NE(address, "127.0.0.1");
  }
  EXPECT_THROW(System::GetNetworkInterface(count), OutOfBoundsException);
  EXPECT_THROW(System::GetNetworkInterface(-1), OutOfBoundsException);
}

TEST_F(NetworkAndHelpTest, HelpOpensTheManualOfTheLanguageFromTheBundle) {
  const char* const files[] = {"MacHelpOrvalisEnglish.pdf", "MacHelpOrvalisFrench.pdf", "MacHelpOrvalisGerman.pdf"};
  for (int langage = 0; langage < 3; ++langage) {
    SCOPED_TRACE(langage);
    SetLangage(langage);
    LaunchRecorder launched;
    EXPECT_TRUE(App()._AideHelp_Action());
    const String expected = bundle_ + "/Resources/Documentation/Documentation Mac/" + files[langage];
    EXPECT_EQ(launched.Paths(), std::vector<String>{QDir::cleanPath(expected)});
    EXPECT_TRUE(FolderItem(expected).Exists());
  }
  EXPECT_EQ(boxes_.Count(), 0);
  EXPECT_TRUE(urls_.URLs().empty());
}

struct MissingCase {
  const char* Name;
  int Langage;
  bool EmptyBundle;  // else the system refuses to open the manual
  const char* Message;
  const char* WebFile;
};

// When the manual cannot be opened: one message, then its copy on the web.
TEST_F(NetworkAndHelpTest, HelpFallsBackOnTheWebCopyWhenTheManualCannotBeOpened) {
  const MissingCase cases[] = {
      {"missing, English", 0, true,
       "Unable to find file MacHelpOrvalisEnglish.pdf.\nTry to locate the file on the web.",
       "/MacHelpOrvalisEnglish.pdf"},
      {"missing, German", 2, true, "Datei nicht gefundenMacHelpOrvalisGerman.pdf.\nVersuch, um die Datei auf dem Web.",
       "/MacHelpOrvalisGerman.pdf"},
      {"refused by the system, French", 1, false,
       "Impossible de trouver le fichier MacHelpOrvalisFrench.pdf.\nEssai pour localiser le fichier sur le web.",
       "/MacHelpOrvalisFrench.pdf"},
      {"a language with no manual", 7, false, "Unable to find file MacHelp.\nTry to locate the file on the web.",
       "/MacHelp"},
  };
  QTemporaryDir emptyBundle;
  for (const MissingCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetLangage(0);  // the texts of a language out of range stay English
    SetLangage(c.Langage);
    Application::SetBundleContentsForTesting(c.EmptyBundle ? emptyBundle.path() : bundle_);
    LaunchRecorder launched(false);
    URLRecorder urls;
    boxes_.Clear();
    App().DoHelp();
    ASSERT_EQ(boxes_.Count(), 1);
    EXPECT_EQ(boxes_.Last().Text, String(c.Message).replace('\n', EndOfLine));
    EXPECT_EQ(urls.URLs(), std::vector<String>{kSite + "/Contents/Orvalis" + c.WebFile});
    EXPECT_EQ(launched.Paths().size(), c.EmptyBundle || c.Langage > 2 ? 0u : 1u);
  }
}
// The manual cannot be opened and neither can its web copy: the help command
// tells the user both, the second time with the address.
TEST_F(NetworkAndHelpTest, AWebCopyTheSystemCannotOpenShowsItsAddress) {
  SetLangage(1);
  LaunchRecorder launched(false);
  URLRecorder failing(false);
  AideHelp().Trigger();
  const String address = kSite + "/Contents/Orvalis/MacHelpOrvalisFrench.pdf";
  EXPECT_EQ(failing.URLs(), std::vector<String>{address});
  ASSERT_EQ(boxes_.Count(), 2);
  EXPECT_TRUE(boxes_.Calls()[0].Text.startsWith("Impossible de trouver le fichier MacHelpOrvalisFrench.pdf."));
  EXPECT_EQ(boxes_.Calls()[1].Text, "Le système n'a pas pu ouvrir cette adresse :" + EndOfLine + address);
}

// A desktop opener, first on the PATH, that answers every address with one exit
// status and writes down the addresses it was given.
class FakeOpener {
public:
  explicit FakeOpener(int exitStatus) : path_(qgetenv("PATH")) {
    const QString script = folder_.filePath("xdg-open");
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly)) ADD_FAILURE() << "cannot write " << script.toStdString();
    file.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + Log().toUtf8() + "'\nexit " + QByteArray::number(exitStatus) +
               "\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", folder_.path().toUtf8() + ":" + path_);
  }
  ~FakeOpener() { qputenv("PATH", path_); }
  FakeOpener(const FakeOpener&) = delete;
  FakeOpener& operator=(const FakeOpener&) = delete;

  std::vector<String> Addresses() const {
    QFile file(Log());
    std::vector<String> addresses;
    if (!file.open(QIODevice::ReadOnly)) return addresses;
    for (const QByteArray& line : file.readAll().split('\n'))
      if (!line.isEmpty()) addresses.push_back(String::fromUtf8(line));
    return addresses;
  }

private:
  QString Log() const { return folder_.filePath("addresses"); }

  QTemporaryDir folder_;
  QByteArray path_;
};

// Runs the event loop until every opener the program started has ended and its
// end has been handled.
void WaitForOpeners() {
  const QDeadlineTimer deadline(10000);
  while (!QCoreApplication::instance()->findChildren<QProcess*>(Qt::FindDirectChildrenOnly).isEmpty()) {
    ASSERT_FALSE(deadline.hasExpired()) << "an opener did not end";
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// With no viewer for the manual and no browser, the desktop's opener starts and
// then fails: the help command hears of it, says so, tries the web copy, and
// shows its address when that fails too, in the interface language.
TEST_F(NetworkAndHelpTest, AnOpenerThatFailsAfterStartingIsToldWithTheAddress) {
  Seams::SetShowURLHandler({});  // the real desktop, whose opener is the fake one
  SetLangage(1);
  const FakeOpener opener(3);
  AideHelp().Trigger();
  WaitForOpeners();
  const String address = kSite + "/Contents/Orvalis/MacHelpOrvalisFrench.pdf";
  const std::vector<String> handed = opener.Addresses();
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_TRUE(handed[0].startsWith("file:///") && handed[0].endsWith("/MacHelpOrvalisFrench.pdf"))
      << handed[0].toStdString();
  EXPECT_EQ(handed[1], address);
  ASSERT_EQ(boxes_.Count(), 2);
  EXPECT_EQ(boxes_.Calls()[0].Text, "Impossible de trouver le fichier MacHelpOrvalisFrench.pdf." + EndOfLine +
                                        "Essai pour localiser le fichier sur le web.");
  EXPECT_EQ(boxes_.Calls()[1].Text, "Le système n'a pas pu ouvrir cette adresse :" + EndOfLine + address);
}

TEST_F(NetworkAndHelpTest, AnOpenerThatSucceedsIsNotAnswered) {
  Seams::SetShowURLHandler({});
  SetLangage(0);
  const FakeOpener opener(0);
  AideHelp().Trigger();
  WaitForOpeners();
  ASSERT_EQ(opener.Addresses().size(), 1u);
  EXPECT_TRUE(opener.Addresses()[0].endsWith("/MacHelpOrvalisEnglish.pdf"));
  EXPECT_EQ(boxes_.Count(), 0);
  App().OpenAddress(kSite);
  WaitForOpeners();
  ASSERT_EQ(opener.Addresses().size(), 2u);
  EXPECT_EQ(opener.Addresses()[1], kSite);
  EXPECT_EQ(boxes_.Count(), 0);
}
}  // namespace
