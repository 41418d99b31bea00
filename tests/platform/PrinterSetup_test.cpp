// The page-setup record: its values in the printer's dots, the orientation, the
// real dialog and its test answer, and the page for a file when no printer is
// installed.
#include <gtest/gtest.h>
#include <QApplication>
#include <QPageSetupDialog>
#include <QRadioButton>
#include <QTimer>

#include "platform/PrinterSetup.h"
#include "support/TestSupport.h"

namespace {
class PrinterSetupTest : public ::testing::Test {
protected:
  void SetUp() override { UseBuiltBundle(); }
  void TearDown() override {
    PrinterSetup::UseSystemPrintersForTesting();
    PrinterSetup::SetPageSetupDialogForTesting({});
  }
};

// The page-setup dialog shown now, or null.
QPageSetupDialog* ShownDialog() { return qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget()); }

// Shows the real dialog and runs `answer` on it once it shows; a dialog still
// shown after five seconds fails the test and is rejected, so that none hangs.
bool RunDialog(PrinterSetup& setup, const std::function<void(QPageSetupDialog&)>& answer) {
  QTimer::singleShot(0, [answer] {
    QPageSetupDialog* dialog = ShownDialog();
    ASSERT_NE(dialog, nullptr);
    answer(*dialog);
  });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    ADD_FAILURE() << "page-setup dialog still shown";
    if (QPageSetupDialog* dialog = ShownDialog()) dialog->reject();
  });
  guard.start(5000);
  return setup.PageSetupDialog();
}

// The user picks an orientation, then confirms or cancels.
std::function<void(QPageSetupDialog&)> Choose(const char* orientation, bool confirm) {
  return [orientation, confirm](QPageSetupDialog& dialog) {
    auto* button = dialog.findChild<QRadioButton*>(orientation);
    ASSERT_NE(button, nullptr) << orientation;
    button->click();
    confirm ? dialog.accept() : dialog.reject();
  };
}

TEST(PrintSystem, AServerNamedByTheEnvironmentIsAskedForPrinters) {
  const QByteArray before = qgetenv("CUPS_SERVER");
  qputenv("CUPS_SERVER", "printers.example:631");
  EXPECT_TRUE(PrinterSetup::PrintSystemPresent());
  if (before.isEmpty()) qunsetenv("CUPS_SERVER");
  else qputenv("CUPS_SERVER", before);
}

TEST_F(PrinterSetupTest, WithoutAPrinterTheRecordIsALetterPageForAFileAt72Dpi) {
  PrinterSetup::SetPrinterForTesting(std::nullopt);
  bool asked = false;
  PrinterSetup::SetPageSetupDialogForTesting([&asked](PrinterSetup&) { return asked = true; });
  PrinterSetup setup;
  EXPECT_FALSE(setup.HasPrinter());
  EXPECT_TRUE(setup.PageSetupDialog());
  EXPECT_TRUE(asked);
  EXPECT_EQ(setup.HorizontalResolution(), 72);
  EXPECT_EQ(setup.VerticalResolution(), 72);
  EXPECT_FALSE(setup.Landscape());
  EXPECT_EQ(setup.PageWidth(), 612);
  EXPECT_EQ(setup.PageHeight(), 792);
  EXPECT_LE(setup.Width(), setup.PageWidth());
  EXPECT_LE(setup.PageLeft(), 0);
  setup.SetLandscape(true);
  EXPECT_EQ(setup.PageWidth(), 792);
  EXPECT_EQ(setup.PageHeight(), 612);
  EXPECT_FALSE(setup.HasPrinter());
}

TEST_F(PrinterSetupTest, ValuesAreThePrintersDotsForTheOrientation) {
  PrinterSetup::SetPrinterForTesting(PrinterSetup::TestPrinter{});  // letter, 300 dpi
  PrinterSetup setup;
  EXPECT_TRUE(setup.HasPrinter());
  EXPECT_FALSE(setup.Landscape());
  EXPECT_EQ(setup.HorizontalResolution(), 300);
  EXPECT_EQ(setup.VerticalResolution(), 300);
  EXPECT_EQ(setup.PageWidth(), 2550);
  EXPECT_EQ(setup.PageHeight(), 3300);
  EXPECT_EQ(setup.Width(), 2400);   // 18 pt off each side
  EXPECT_EQ(setup.Height(), 3000);  // 36 pt off the top and the bottom
  EXPECT_EQ(setup.PageLeft(), -75);
  EXPECT_EQ(setup.PageTop(), -150);

  setup.SetLandscape(true);
  EXPECT_TRUE(setup.Landscape());
  EXPECT_EQ(setup.PageWidth(), 3300);
  EXPECT_EQ(setup.PageHeight(), 2550);
  EXPECT_GT(setup.Width(), setup.Height());
}

TEST_F(PrinterSetupTest, ATestAnswerStandsForTheDialog) {
  PrinterSetup::SetPrinterForTesting(PrinterSetup::TestPrinter{});
  PrinterSetup::SetPageSetupDialogForTesting([](PrinterSetup& setup) {
    setup.SetLandscape(true);
    return true;
  });
  PrinterSetup setup;
  EXPECT_TRUE(setup.PageSetupDialog());
  EXPECT_TRUE(setup.Landscape());
}

// On the printer and, without one, on the page for a file.
TEST_F(PrinterSetupTest, TheRealDialogReturnsTheUsersAnswer) {
  const std::pair<const char*, std::optional<PrinterSetup::TestPrinter>> printers[] = {
      {"printer", PrinterSetup::TestPrinter{}}, {"no printer", std::nullopt}};
  for (const auto& [name, printer] : printers) {
    SCOPED_TRACE(name);
    PrinterSetup::SetPrinterForTesting(printer);
    PrinterSetup setup;
    EXPECT_TRUE(RunDialog(setup, Choose("landscape", true)));
    EXPECT_TRUE(setup.Landscape());
    EXPECT_FALSE(RunDialog(setup, Choose("portrait", false)));
    EXPECT_TRUE(setup.Landscape());
    EXPECT_EQ(ShownDialog(), nullptr);
  }
}

// Without a printer the dialog works on the page for a file. The orientation
// confirmed there is the record's: a printer installed since makes its page
// in it. A cancelled choice leaves the record as it was.
TEST_F(PrinterSetupTest, TheConfirmedOrientationHoldsForThePageMadeLater) {
  const std::pair<bool, bool> cases[] = {{true, true}, {false, false}};  // confirmed, landscape later
  for (const auto& [confirm, landscapeLater] : cases) {
    SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
    PrinterSetup::SetPrinterForTesting(std::nullopt);
    PrinterSetup setup;
    EXPECT_EQ(RunDialog(setup, Choose("landscape", confirm)), confirm);
    PrinterSetup::SetPrinterForTesting(PrinterSetup::TestPrinter{});
    ASSERT_TRUE(setup.HasPrinter());
    EXPECT_EQ(setup.Landscape(), landscapeLater);
  }
}
}  // namespace
