#pragma once
// The application's page values: from the page-setup record of the default
// printer, or the 72-dot letter page when there is no printer.
#include "texts/PaperOrientation.h"

class App;
class PrinterSetup;

namespace PageSetup {
using PaperOrientation::kLandscape;
using PaperOrientation::kMillimetresPerInch;
using PaperOrientation::kPortrait;

// The record's values in the printer's dots.
struct PageValues {
  int PageTop, PageLeft, PageWidth, PageHeight, Width, Height, HorizontalResolution, VerticalResolution;
};

// The page-setup record, made on first use and kept for the whole run.
PrinterSetup& Record(class App& app);
// Turns the record to the orientation in force (landscape for 2 only), with a
// printer or without. Raises PrinterException when the printer is gone.
void TurnRecord(class App& app);
// The page of no printer in the orientation in force; the paper keeps its values.
void SetFallbackPageValues(class App& app);
void SetPixelsPerMM(class App& app);
// Turns the record to the orientation in force and takes its resolution and
// sizes: as they are for portrait, crosswise for any other orientation. Raises
// PrinterException when the printer fails, with the application's values left
// whole.
PageValues TakePageForOrientation(class App& app);
// The values confirmed in the page-setup dialog, as the record gives them; a
// page chosen for a file, without a printer, leaves PrinterExist false.
void TakeChosenPage(class App& app);
// After the preferences dialog: the page values again for the orientation
// chosen there, the paper's origin aside, and the record turned to it. A
// printer that has gone since gives the values of no printer.
void SetPageValuesForOrientation(class App& app);
}  // namespace PageSetup
