// The about box opened from the Help menu: its texts in the three languages,
// its layout with and without the site link, the links, the about text and the
// operating-system lines.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QTest>

#include "app/App.h"
#include "app/LanguagePass.h"
#include "app/MainMenuBar.h"
#include "platform/NetworkInterface.h"
#include "platform/SystemInformation.h"
#include "support/TestSupport.h"
#include "support/UserActions.h"
#include "texts/RiredBasic.h"
#include "windows/AboutDlg.h"

namespace {
const String kSite = ORVALIS_SITE_BASE;
constexpr const char* kAddress = "192.168.1.20";

Qt::CursorShape CursorOver(const RectControl& control) { return control.Widget()->cursor().shape(); }

void Enter(RectControl& control) {
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QCoreApplication::sendEvent(control.Widget(), &enter);
}

void Leave(RectControl& control) {
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(control.Widget(), &leave);
}

class AboutDlgTest : public ::testing::Test {
protected:
  void SetUp() override { StartProgram(); }
  void TearDown() override {
    SetNetworkInterfacesForTesting({});
    SetNetworkConnectedForTesting({});
    StopProgram();
  }

  // Chooses About in the Help menu and runs `inside` from within the box's
  // modal loop; `inside` ends by leaving the box.
  static void OpenAbout(const std::function<void()>& inside) {
    RunOpening(
        AboutDlg(), [] { AideApropos().Trigger(); }, inside);
  }

  // What the system reports: one interface with `kAddress`, connected or not.
  static void SetNetwork(bool connected) {
    SetNetworkInterfacesForTesting([] { return std::vector<NetworkInterface>{{kAddress, "", ""}}; });
    SetNetworkConnectedForTesting([connected] { return connected; });
  }

  MsgBoxRecorder boxes_;
  URLRecorder urls_;
};

// The box's own texts; the about text, the version word and the contact line
// come from the language's module texts, checked with the language switch.
struct LanguageTexts {
  int Langage;
  const char *Title, *LocalIP, *Update;
};

const LanguageTexts kLanguages[] = {
    {0, "About Orvalis...", "Local IP adress:", "For updates, visit the site:"},
    {1, "À propos de Orvalis...", "Adresse IP locale:", "Pour les mises à jour visiter le site:"},
    {2, "Über Orvalis...", "lokale IP-Adresse:", "Für die Aktualisierung besuchen der Website:"},
};

TEST_F(AboutDlgTest, ShowsTheTextsOfTheLanguageInForceAtEachOpening) {
  for (const LanguageTexts& language : kLanguages) {
    SCOPED_TRACE(language.Langage);
    RiredBasic::Langage = language.Langage;
    RiredBasic::SetLangage();
    App().IPAdress = kAddress;
    const String aboutText = RiredBasic::AboutStr;
    const String versionWord = RiredBasic::STVersionText;
    OpenAbout([&] {
      class AboutDlg& box = AboutDlg();
      EXPECT_EQ(box.Title(), language.Title);
      EXPECT_EQ(box.STVersion().Text(), versionWord + App().LongVersion());
      EXPECT_EQ(box.STLocalIP().Text(), String(language.LocalIP) + kAddress);
      EXPECT_EQ(box.STUpdate().Text(), language.Update);
      EXPECT_EQ(box.EFAbout().Text(), aboutText);
      EXPECT_EQ(box.STmailName().Text(), ORVALIS_CONTACT_NAME);
      EXPECT_EQ(box.STCopyright().Text(), ORVALIS_COPYRIGHT);
      EXPECT_EQ(box.STURL().Text(), "Brevanne");
      EXPECT_EQ(box.PBOk().Caption(), "Ok");
      Click(box.PBOk());
    });
  }
}

// The contact lines keep their places whether or not the site lines show (when
// they show is the network's table); the upper part stays where the layout puts it.
TEST_F(AboutDlgTest, LaysOutTheLowerPartWhetherOrNotTheSiteLinkShows) {
  for (const bool connected : {true, false}) {
    SCOPED_TRACE(connected);
    SetNetwork(connected);
    App().GetNetworkInterface();
    OpenAbout([&] {
      class AboutDlg& box = AboutDlg();
      EXPECT_EQ(box.STLocalIP().Text(), "Local IP adress:" + String(connected ? kAddress : "???.???.???.???"));
      EXPECT_EQ(box.STURL().Top(), 357);
      EXPECT_EQ(box.EFAbout().Top(), 234);
      EXPECT_EQ(box.STemailTo().Top(), 377);
      EXPECT_EQ(box.STmailName().Top(), 395);
      EXPECT_EQ(box.STSystem().Top(), 420);
      EXPECT_EQ(box.STSystemName().Top(), 445);
      EXPECT_EQ(box.PBOk().Top(), 477);
      EXPECT_EQ(box.PBOk().Height(), 20);
      EXPECT_EQ(box.Height(), 517);
      EXPECT_EQ(box.Width(), 342);
      EXPECT_TRUE(box.STemailTo().Visible());
      EXPECT_TRUE(box.STmailName().Visible());
      Click(box.PBOk());
    });
  }
}

TEST_F(AboutDlgTest, LinksOpenOnThePressWhileTheBoxStaysOpen) {
  OpenAbout([&] {
    class AboutDlg& box = AboutDlg();
    for (Label* link : {&box.STURL(), &box.STmailName()}) {
      Enter(*link);
      EXPECT_EQ(CursorOver(*link), Qt::PointingHandCursor) << link->Name().toStdString();
      Leave(*link);
      EXPECT_EQ(CursorOver(*link), Qt::ArrowCursor) << link->Name().toStdString();
    }
    QTest::mousePress(box.STURL().Widget(), Qt::LeftButton);
    QTest::mousePress(box.STmailName().Widget(), Qt::LeftButton);
    EXPECT_EQ(urls_.URLs(), (std::vector<String>{kSite + "/index.html", ORVALIS_CONTACT_MAIL}));
    EXPECT_TRUE(box.Visible());
    QTest::keyClick(box.PBOk().Widget()->window(), Qt::Key_Return);  // OK is the default button
  });
  EXPECT_EQ(boxes_.Count(), 0);
}

// With no browser or mail program, the user is told which address to open.
TEST_F(AboutDlgTest, ALinkTheSystemCannotOpenShowsItsAddress) {
  URLRecorder failing(false);
  OpenAbout([&] {
    class AboutDlg& box = AboutDlg();
    QTest::mousePress(box.STURL().Widget(), Qt::LeftButton);
    QTest::mousePress(box.STmailName().Widget(), Qt::LeftButton);
    Click(box.PBOk());
  });
  EXPECT_EQ(failing.URLs(), (std::vector<String>{kSite + "/index.html", ORVALIS_CONTACT_MAIL}));
  ASSERT_EQ(boxes_.Count(), 2);
  EXPECT_EQ(boxes_.Calls()[0].Text, "The system could not open this address:" + EndOfLine + kSite + "/index.html");
  EXPECT_EQ(boxes_.Calls()[1].Text, "The system could not open this address:" + EndOfLine + ORVALIS_CONTACT_MAIL);
}

TEST_F(AboutDlgTest, TextTypedIntoTheAboutTextIsReplacedAtTheNextOpening) {
  OpenAbout([] {
    TextArea& about = AboutDlg().EFAbout();
    QTest::keyClicks(about.Widget(), "typed");
    EXPECT_TRUE(about.Text().contains("typed"));
    Click(AboutDlg().PBOk());
  });
  OpenAbout([] {
    EXPECT_EQ(AboutDlg().EFAbout().Text(), RiredBasic::AboutStr);
    Click(AboutDlg().PBOk());
  });
}

TEST_F(AboutDlgTest, TheSystemLinesAreWrittenOnceWhenTheBoxIsMade) {
  class AboutDlg& box = AboutDlg();
  EXPECT_EQ(box.STSystem().Text(), SystemInformation::OSVersionString());
  EXPECT_EQ(box.STSystemName().Text(), SystemInformation::OSName());
  EXPECT_FALSE(box.STSystemName().Text().isEmpty());
  EXPECT_TRUE(box.STSystem().Text().startsWith("Version "));
  box.STSystem().SetText("kept");
  OpenAbout([&] {
    EXPECT_EQ(box.STSystem().Text(), "kept");
    Click(box.PBOk());
  });
}
}  // namespace
