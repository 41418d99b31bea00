// The page setup in an installation that lost its print library: the values
// fail as a gone printer does, the dialog says why it cannot open (in the
// interface language), and the library is looked for again at the next need.
// A test program of its own, so that no other test has loaded the library
// before.
#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

#include "app/LanguagePass.h"
#include "app/MainMenuBar.h"
#include "platform/Application.h"
#include "platform/PrinterSetup.h"
#include "support/TestSupport.h"
#include "texts/RiredBasic.h"

namespace {
// The page-setup command says why in the interface language (and loads no
// library: no printer is installed).
TEST(PrintLibraryMissing, ThePageSetupCommandSaysWhyInTheInterfaceLanguage) {
  MsgBoxRecorder boxes;
  StartProgram();
  QTemporaryDir bundle;
  ASSERT_TRUE(QDir(bundle.path()).mkpath("MacOS"));
  Application::SetBundleContentsForTesting(bundle.path());
  const struct {
    int langage;
    const char* text;
  } cases[] = {{1, "La mise en page ne peut pas s'ouvrir : "},
               {2, "Das Papierformat kann nicht geöffnet werden: "},
               {0, "The page setup cannot open: "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.langage);
    RiredBasic::Langage = c.langage;
    RiredBasic::SetLangage();
    boxes.Clear();
    FilePrtOptions().Trigger();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(boxes.Last().Text.startsWith(c.text)) << boxes.Last().Text.toStdString();
    EXPECT_TRUE(boxes.Last().Text.contains("libOrvalisPrint.so")) << boxes.Last().Text.toStdString();
  }
  StopProgram();
}

TEST(PrintLibraryMissing, ValuesFailTheDialogSaysWhyAndTheLibraryIsLookedForAgain) {
  QTemporaryDir bundle;
  ASSERT_TRUE(QDir(bundle.path()).mkpath("MacOS"));
  Application::SetBundleContentsForTesting(bundle.path());
  MsgBoxRecorder boxes;

  PrinterSetup::SetPrinterForTesting(PrinterSetup::TestPrinter{});
  PrinterSetup withPrinter;
  EXPECT_THROW(withPrinter.HasPrinter(), PrinterException);

  PrinterSetup::SetPrinterForTesting(std::nullopt);
  PrinterSetup withoutPrinter;
  EXPECT_FALSE(withoutPrinter.HasPrinter());  // no print system: no library needed
  EXPECT_FALSE(withoutPrinter.PageSetupDialog());
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_TRUE(boxes.Last().Text.startsWith("The page setup cannot open: ")) << boxes.Last().Text.toStdString();
  EXPECT_TRUE(boxes.Last().Text.contains("libOrvalisPrint.so")) << boxes.Last().Text.toStdString();

  UseBuiltBundle();
  PrinterSetup::SetPageSetupDialogForTesting([](PrinterSetup&) { return true; });
  EXPECT_TRUE(withoutPrinter.PageSetupDialog());
  EXPECT_EQ(withoutPrinter.PageWidth(), 612);
  EXPECT_EQ(boxes.Count(), 1);
  PrinterSetup::SetPageSetupDialogForTesting({});
  PrinterSetup::UseSystemPrintersForTesting();
}
}  // namespace
