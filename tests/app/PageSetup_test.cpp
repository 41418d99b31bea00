// The application's page setup: the default page at start-up, the page-setup
// command from the File menu, and the page values after the preferences dialog,
// with a printer of the test's and with none (the 72-dpi page).
#include <gtest/gtest.h>
#include <QFile>
#include <optional>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/PageSetup.h"
#include "app/Startup.h"
#include "platform/PrinterSetup.h"
#include "support/TestSupport.h"
#include "support/UserActions.h"
#include "texts/RiredBasic.h"
#include "windows/PrefsDlg.h"

namespace {
constexpr int kOrientationLine = 9;  // of the preferences file, counted from 0

struct Page {
  int PrintableWidth, PrintableHeight, Resolution;
  bool operator==(const Page&) const = default;
};

Page PageOf(const class App& app) {
  EXPECT_EQ(app.VerticalResolution, app.HorizontalResolution);
  EXPECT_DOUBLE_EQ(app.HPixelsPerMM, app.HorizontalResolution / PageSetup::kMillimetresPerInch);
  EXPECT_DOUBLE_EQ(app.VPixelsPerMM, app.VerticalResolution / PageSetup::kMillimetresPerInch);
  return {app.PrintableWidthInPixels, app.PrintableHeightInPixels, app.HorizontalResolution};
}

std::ostream& operator<<(std::ostream& out, const Page& page) {
  return out << page.PrintableWidth << " x " << page.PrintableHeight << " at " << page.Resolution;
}

const Page kPortraitWithoutPrinter = {559, 783, 72};
const Page kLandscapeWithoutPrinter = {783, 559, 72};

String OrientationLine() {
  QFile file(App().PrefFile);
  if (!file.open(QIODevice::ReadOnly)) return String();
  return String::fromUtf8(file.readAll()).split('\n').value(kOrientationLine);
}

// Marks the paper rectangle so that a test sees whether it was taken.
void MarkPaper() {
  class App& app = App();
  app.PageTop = -1;
  app.PageLeft = -2;
  app.PageHeight = 3;
  app.PageWidth = 4;
}

bool PaperMarked() {
  const class App& app = App();
  return app.PageTop == -1 && app.PageLeft == -2 && app.PageHeight == 3 && app.PageWidth == 4;
}

class PageSetupTest : public ::testing::Test {
protected:
  // The printer installed for the whole run, or none.
  void Start(std::optional<PrinterSetup::TestPrinter> printer) {
    PrinterSetup::SetPrinterForTesting(printer);
    StartProgram();
  }
  void TearDown() override {
    StopProgram();
    PrinterSetup::UseSystemPrintersForTesting();
    PrinterSetup::SetPageSetupDialogForTesting({});
  }

  // Chooses Page Setup in the File menu, the dialog answered by `answer`.
  static void ChoosePageSetup(std::function<bool(PrinterSetup&)> answer) {
    PrinterSetup::SetPageSetupDialogForTesting(std::move(answer));
    FilePrtOptions().Trigger();
  }

  // Chooses Preferences, ticks the orientation box of `orientation` (hidden
  // from the user) and confirms.
  static void ChooseOrientationInPreferences(int orientation) {
    RunOpening(
        PrefsDlg(), [] { AidePreferences().Trigger(); },
        [orientation] {
          class PrefsDlg& dlg = PrefsDlg();
          CheckBox& box = orientation == 2 ? dlg.CBLandscape() : dlg.CBPortrait();
          CheckBox& other = orientation == 2 ? dlg.CBPortrait() : dlg.CBLandscape();
          other.SetValue(false);  // the boxes act as a pair
          box.SetValue(true);
          EXPECT_EQ(dlg.Orientation, orientation);
          Click(dlg.PBOk());
        });
  }

  MsgBoxRecorder boxes_;
};

TEST_F(PageSetupTest, WithoutAPrinterTheDefaultPageIsThe72DpiPageOfTheOrientation) {
  Start(std::nullopt);
  EXPECT_FALSE(App().PrinterExist);
  EXPECT_EQ(PageOf(App()), kPortraitWithoutPrinter);

  const std::pair<int, Page> cases[] = {{PageSetup::kPortrait, kPortraitWithoutPrinter},
                                        {PageSetup::kLandscape, kLandscapeWithoutPrinter},
                                        {0, kPortraitWithoutPrinter}};
  for (const auto& [orientation, page] : cases) {
    App().Orientation = orientation;
    MarkPaper();
    App().DefaultPrinter();
    EXPECT_EQ(PageOf(App()), page) << orientation;
    EXPECT_EQ(App().Orientation, orientation);
    EXPECT_FALSE(App().PrinterExist);
    EXPECT_TRUE(PaperMarked());
  }
  EXPECT_EQ(boxes_.Count(), 0);
}

// Portrait takes the record as it is; any other orientation turns the record
// to its side (landscape for 2 only) and takes the sizes crosswise.
TEST_F(PageSetupTest, WithAPrinterTheDefaultPageComesFromTheRecord) {
  Start(PrinterSetup::TestPrinter{});  // letter at 300 dpi, margins 18 and 36 pt
  class App& app = App();
  ASSERT_TRUE(app.PrinterExist);
  ASSERT_NE(app.PtrSp, nullptr);
  EXPECT_EQ(PageOf(app), (Page{2400, 3000, 300}));
  EXPECT_EQ(app.PageWidth, 2550);
  EXPECT_EQ(app.PageHeight, 3300);
  EXPECT_EQ(app.PageLeft, -75);
  EXPECT_EQ(app.PageTop, -150);

  const std::pair<int, bool> cases[] = {{2, true}, {0, false}};
  for (const auto& [orientation, landscape] : cases) {
    app.Orientation = orientation;
    app.DefaultPrinter();
    const PrinterSetup& record = *app.PtrSp;
    EXPECT_EQ(record.Landscape(), landscape) << orientation;
    EXPECT_EQ(app.PageHeight, record.PageWidth()) << orientation;
    EXPECT_EQ(app.PageWidth, record.PageHeight()) << orientation;
    EXPECT_EQ(app.PrintableHeightInPixels, record.Width()) << orientation;
    EXPECT_EQ(app.PrintableWidthInPixels, record.Height()) << orientation;
    EXPECT_EQ(app.PageTop, record.PageTop()) << orientation;
    EXPECT_TRUE(app.PrinterExist);
  }
}

TEST_F(PageSetupTest, ConfirmingTheDialogTakesTheChosenPage) {
  Start(PrinterSetup::TestPrinter{});
  const PrinterSetup* recordAtStart = App().PtrSp.get();
  ChoosePageSetup([](PrinterSetup& record) {
    record.SetLandscape(true);
    return true;
  });
  class App& app = App();
  EXPECT_EQ(app.PtrSp.get(), recordAtStart);
  EXPECT_TRUE(app.PrinterExist);
  EXPECT_EQ(app.Orientation, PageSetup::kLandscape);
  EXPECT_EQ(PageOf(app), (Page{app.PtrSp->Width(), app.PtrSp->Height(), 300}));
  EXPECT_GT(app.PrintableWidthInPixels, app.PrintableHeightInPixels);  // as chosen, not crosswise
  EXPECT_EQ(app.PageWidth, 3300);
  EXPECT_EQ(app.PageHeight, 2550);

  ChoosePageSetup([](PrinterSetup& record) {
    record.SetLandscape(false);
    return true;
  });
  EXPECT_EQ(app.Orientation, PageSetup::kPortrait);
  EXPECT_EQ(PageOf(app), (Page{2400, 3000, 300}));
}

// Every page value of the application, to compare before and after.
struct AllPageValues {
  bool PrinterExist;
  int Orientation, PageTop, PageLeft, PageHeight, PageWidth, PrintableHeight, PrintableWidth, HorizontalResolution,
      VerticalResolution;
  double HPixelsPerMM, VPixelsPerMM;
  bool operator==(const AllPageValues&) const = default;
};

AllPageValues PageValuesOf(const class App& app) {
  return {app.PrinterExist,
          app.Orientation,
          app.PageTop,
          app.PageLeft,
          app.PageHeight,
          app.PageWidth,
          app.PrintableHeightInPixels,
          app.PrintableWidthInPixels,
          app.HorizontalResolution,
          app.VerticalResolution,
          app.HPixelsPerMM,
          app.VPixelsPerMM};
}

QByteArray PreferencesWritten() {
  EXPECT_TRUE(App().WritePreferences());
  QFile file(App().PrefFile);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Cancel leaves every value as it was, and so the next write of the
// preferences file, with a printer or without one.
TEST_F(PageSetupTest, CancelChangesNothing) {
  struct Case {
    const char* Name;
    std::optional<PrinterSetup::TestPrinter> Printer;
    int Orientation;
  };
  const Case cases[] = {{"printer, portrait", PrinterSetup::TestPrinter{}, 1},
                        {"printer, landscape", PrinterSetup::TestPrinter{}, 2},
                        {"no printer, portrait", std::nullopt, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Start(c.Printer);
    App().Orientation = c.Orientation;
    App().DefaultPrinter();
    const AllPageValues before = PageValuesOf(App());
    const QByteArray fileBefore = PreferencesWritten();
    bool asked = false;
    ChoosePageSetup([&asked](PrinterSetup& record) {
      asked = true;
      record.SetLandscape(!record.Landscape());  // changed in the dialog, then cancelled
      return false;
    });
    EXPECT_TRUE(asked);
    EXPECT_EQ(PageValuesOf(App()), before);
    EXPECT_EQ(PreferencesWritten(), fileBefore);
    EXPECT_EQ(boxes_.Count(), 0);
    StopProgram();
  }
}

// Without a printer the dialog works on a page for a file: OK takes its paper
// and orientation at 72 dots per inch, and there is still no printer.
TEST_F(PageSetupTest, WithoutAPrinterOkTakesThePageChosenForAFile) {
  Start(std::nullopt);
  class App& app = App();
  ChoosePageSetup([](PrinterSetup& record) {
    EXPECT_FALSE(record.HasPrinter());
    record.SetLandscape(true);
    return true;
  });
  EXPECT_FALSE(app.PrinterExist);
  EXPECT_EQ(app.Orientation, PageSetup::kLandscape);
  EXPECT_EQ(PageOf(app), (Page{app.PtrSp->Width(), app.PtrSp->Height(), 72}));
  EXPECT_GT(app.PrintableWidthInPixels, app.PrintableHeightInPixels);
  EXPECT_EQ(app.PageWidth, 792);  // a letter page on its side, in points
  EXPECT_EQ(app.PageHeight, 612);
  app.WritePreferences();
  EXPECT_EQ(OrientationLine(), "2");

  // The preferences dialog then gives the page of no printer again.
  ChooseOrientationInPreferences(1);
  EXPECT_EQ(PageOf(app), kPortraitWithoutPrinter);
  EXPECT_EQ(boxes_.Count(), 0);
}

// A failure of the printer leaves the page of no printer for the orientation
// in force; any other error is the program's own and reaches the user as such.
TEST_F(PageSetupTest, OnlyAPrinterFailureGivesThePageOfNoPrinter) {
  Start(PrinterSetup::TestPrinter{});
  class App& app = App();
  MarkPaper();
  ChoosePageSetup([](PrinterSetup&) -> bool { throw PrinterException("gone"); });
  EXPECT_FALSE(app.PrinterExist);
  EXPECT_EQ(app.Orientation, PageSetup::kPortrait);
  EXPECT_EQ(PageOf(app), kPortraitWithoutPrinter);
  EXPECT_TRUE(PaperMarked());
  EXPECT_EQ(boxes_.Count(), 0);

  ChoosePageSetup([](PrinterSetup&) -> bool { throw NilObjectException("record"); });
  ASSERT_EQ(boxes_.Count(), 1);
  EXPECT_EQ(boxes_.Last().Text, RiredBasic::StrVeryBadError);
}

TEST_F(PageSetupTest, ThePreferencesOrientationGivesThePageAgain) {
  Start(std::nullopt);
  ChooseOrientationInPreferences(2);
  EXPECT_EQ(App().Orientation, PageSetup::kLandscape);
  EXPECT_EQ(PageOf(App()), kLandscapeWithoutPrinter);
  EXPECT_EQ(OrientationLine(), "2");
  ChooseOrientationInPreferences(1);
  EXPECT_EQ(PageOf(App()), kPortraitWithoutPrinter);
  EXPECT_EQ(OrientationLine(), "1");
}

// Landscape kept in the preferences, and no printer: the next start turns the
// record, so the page setup opens on landscape, and its OK and the preferences'
// keep the user's 2.
TEST_F(PageSetupTest, WithoutAPrinterTheStoredLandscapeOpensThePageSetup) {
  Start(std::nullopt);
  App().Orientation = PageSetup::kLandscape;
  ASSERT_TRUE(App().WritePreferences());
  StopProgram();
  RunStartupChain();  // the same preferences folder
  ASSERT_TRUE(OpenApplication());
  ASSERT_EQ(App().Orientation, PageSetup::kLandscape);
  EXPECT_FALSE(App().PrinterExist);

  bool shownLandscape = false;
  ChoosePageSetup([&](PrinterSetup& record) {
    EXPECT_FALSE(record.HasPrinter());
    shownLandscape = record.Landscape();
    return true;
  });
  EXPECT_TRUE(shownLandscape);
  EXPECT_EQ(App().Orientation, PageSetup::kLandscape);
  RunOpening(
      PrefsDlg(), [] { AidePreferences().Trigger(); },
      [] {
        EXPECT_TRUE(PrefsDlg().CBLandscape().Value());
        EXPECT_FALSE(PrefsDlg().CBPortrait().Value());
        Click(PrefsDlg().PBOk());
      });
  EXPECT_EQ(App().Orientation, PageSetup::kLandscape);
  EXPECT_EQ(OrientationLine(), "2");

  // Portrait chosen in the preferences turns the record back.
  ChooseOrientationInPreferences(1);
  ChoosePageSetup([&](PrinterSetup& record) {
    shownLandscape = record.Landscape();
    return false;
  });
  EXPECT_FALSE(shownLandscape);
  EXPECT_EQ(boxes_.Count(), 0);
}

TEST_F(PageSetupTest, WithAPrinterThePreferencesOrientationTurnsTheRecord) {
  Start(PrinterSetup::TestPrinter{});
  class App& app = App();
  MarkPaper();
  ChooseOrientationInPreferences(2);
  EXPECT_TRUE(app.PtrSp->Landscape());
  EXPECT_TRUE(app.PrinterExist);
  EXPECT_EQ(app.PrintableWidthInPixels, app.PtrSp->Height());
  EXPECT_EQ(app.PrintableHeightInPixels, app.PtrSp->Width());
  EXPECT_EQ(app.PageWidth, 2550);
  EXPECT_EQ(app.PageHeight, 3300);
  EXPECT_EQ(app.PageTop, -1);  // the paper's origin is not taken again
  EXPECT_EQ(app.PageLeft, -2);
  EXPECT_EQ(PageOf(app).Resolution, 300);
  EXPECT_EQ(OrientationLine(), "2");

  // The printer has gone since: the page of no printer, and the file is still written.
  PrinterSetup::SetPrinterForTesting(std::nullopt);
  app.PtrSp = std::make_shared<PrinterSetup>();
  ChooseOrientationInPreferences(1);
  EXPECT_FALSE(app.PrinterExist);
  EXPECT_EQ(PageOf(app), kPortraitWithoutPrinter);
  EXPECT_EQ(OrientationLine(), "1");
  EXPECT_EQ(boxes_.Count(), 0);
}
}  // namespace
