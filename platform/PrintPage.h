#pragma once
// What the program's print library offers the page setup: a page of one of the
// system's printers, of a printer given by its values, or of a PDF file; its
// paper and printable area; the page-setup dialog. The library sits beside the
// executable and is loaded when a page is first needed, so that nothing maps
// the print classes while there is no print system. Both sides are built
// together; no exception crosses between them.
#include <QRect>
#include <QString>

namespace PrintPage {
inline constexpr int kInterfaceVersion = 1;
inline constexpr const char* kLibraryName = "libOrvalisPrint.so";
inline constexpr const char* kEntrySymbol = "OrvalisPrintPageEntry";

// A printer's resolution, and its paper and margins in points (1/72 inch),
// portrait.
struct PrinterValues {
  int Resolution = 300;
  double PaperWidth = 612, PaperHeight = 792;
  double MarginLeft = 18, MarginTop = 36, MarginRight = 18, MarginBottom = 36;
};

struct Page;

struct Interface {
  int interfaceVersion;
  // The system's default printer, else its first; null when none is installed.
  Page* (*SystemPrinter)();
  // A printer of those values, writing PDF (nothing is ever printed).
  Page* (*ValuesPrinter)(const PrinterValues& values);
  // A letter page printed to a PDF file at `resolution` dots per inch.
  Page* (*FilePage)(int resolution);
  void (*Release)(Page* page);
  // False once the system no longer has the printer.
  bool (*IsValid)(const Page* page);
  QString (*PrinterName)(const Page* page);
  bool (*Landscape)(const Page* page);
  void (*SetLandscape)(Page* page, bool landscape);
  // In the page's dots, for the orientation in force.
  QRect (*PaperRect)(const Page* page);
  QRect (*PrintableRect)(const Page* page);
  int (*Resolution)(const Page* page);
  // Shows the page-setup dialog on the page; true when the user confirms it.
  bool (*SetupDialog)(Page* page);
};
}  // namespace PrintPage

extern "C" const PrintPage::Interface* OrvalisPrintPageEntry();
