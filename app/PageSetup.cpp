/*
 * Moves page-setup values between the application's printer-setup record and the App's page
 * fields. Record makes the record on first use and keeps it in App::PtrSp. TakePageForOrientation
 * and TakeChosenPage copy the record's page into the App, and SetFallbackPageValues gives the page
 * of no printer instead. SetPixelsPerMM derives from the resolutions, so it must run after any of
 * these that change them.
 */
#include "app/PageSetup.h"

#include "app/App.h"
#include "platform/Logging.h"
#include "platform/PrinterSetup.h"

using PageSetup::kLandscape;
using PageSetup::kMillimetresPerInch;
using PageSetup::kPortrait;

namespace {
// The page of no printer: a letter page at 72 dots per inch, printable short
// side by long side.
constexpr int kScreenResolution = 72;
constexpr int kPageShortSide = 559;
constexpr int kPageLongSide = 783;

// The record's values, all read before any is taken, so that a failure while
// reading leaves the application's values whole.
PageSetup::PageValues ReadPage(const PrinterSetup& setup) {
  return {setup.PageTop(),
          setup.PageLeft(),
          setup.PageWidth(),
          setup.PageHeight(),
          setup.Width(),
          setup.Height(),
          setup.HorizontalResolution(),
          setup.VerticalResolution()};
}
}  // namespace

// Made once and kept for the run, so later calls see the orientation and choices already set on
// it.
PrinterSetup& PageSetup::Record(class App& app) {
  if (!app.PtrSp) app.PtrSp = std::make_shared<PrinterSetup>();
  return *app.PtrSp;
}

void PageSetup::SetFallbackPageValues(class App& app) {
  app.HorizontalResolution = kScreenResolution;
  app.VerticalResolution = kScreenResolution;
  // Landscape gives a printable area 783 wide and 559 high; any other orientation gives 559 by
  // 783.
  const bool landscape = app.Orientation == kLandscape;
  app.PrintableWidthInPixels = landscape ? kPageLongSide : kPageShortSide;
  app.PrintableHeightInPixels = landscape ? kPageShortSide : kPageLongSide;
}

void PageSetup::SetPixelsPerMM(class App& app) {
  // Resolutions are dots per inch, so dividing by millimetres per inch gives dots per millimetre.
  app.HPixelsPerMM = app.HorizontalResolution / kMillimetresPerInch;
  app.VPixelsPerMM = app.VerticalResolution / kMillimetresPerInch;
}

void PageSetup::TurnRecord(class App& app) { Record(app).SetLandscape(app.Orientation == kLandscape); }

PageSetup::PageValues PageSetup::TakePageForOrientation(class App& app) {
  TurnRecord(app);
  const PageValues page = ReadPage(Record(app));
  app.HorizontalResolution = page.HorizontalResolution;
  app.VerticalResolution = page.VerticalResolution;
  // Any orientation other than portrait swaps width and height, and so does the printable area.
  // PageTop and PageLeft are left to the caller, through the returned values.
  const bool crosswise = app.Orientation != kPortrait;
  app.PageHeight = crosswise ? page.PageWidth : page.PageHeight;
  app.PageWidth = crosswise ? page.PageHeight : page.PageWidth;
  app.PrintableHeightInPixels = crosswise ? page.Width : page.Height;
  app.PrintableWidthInPixels = crosswise ? page.Height : page.Width;
  return page;
}

void PageSetup::TakeChosenPage(class App& app) {
  // Assumes Record has already made PtrSp, as PrinterSetUp does before the dialog. Values are
  // taken unswapped, and the orientation follows the record's landscape flag.
  const PrinterSetup& setup = *app.PtrSp;
  const PageValues page = ReadPage(setup);
  const bool landscape = setup.Landscape();
  app.PageTop = page.PageTop;
  app.PageLeft = page.PageLeft;
  app.PageHeight = page.PageHeight;
  app.PageWidth = page.PageWidth;
  app.HorizontalResolution = page.HorizontalResolution;
  app.VerticalResolution = page.VerticalResolution;
  app.PrintableHeightInPixels = page.Height;
  app.PrintableWidthInPixels = page.Width;
  app.PrinterExist = setup.HasPrinter();
  app.Orientation = landscape ? kLandscape : kPortrait;
}

// A printer that is gone or fails drops PrinterExist and falls through to the page of no printer.
// The record is still turned, and a failure there is only logged. The pixels per millimetre are
// left to the caller.
void PageSetup::SetPageValuesForOrientation(class App& app) {
  if (app.PrinterExist) {
    try {
      if (Record(app).HasPrinter()) {
        TakePageForOrientation(app);
        return;
      }
    } catch (const PrinterException& error) {
      qCDebug(lcPrint, "The page setup takes the page of no printer: %s", error.what());
    }
    app.PrinterExist = false;
  }
  try {
    TurnRecord(app);
  } catch (const PrinterException& error) {
    qCDebug(lcPrint, "The page setup keeps its orientation: %s", error.what());
  }
  SetFallbackPageValues(app);
}
