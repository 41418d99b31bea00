#pragma once
// The page setup of the default printer: its resolution, the paper and the
// printable area in the printer's dots for the orientation in force, and the
// page-setup dialog. The record takes the default printer at its first use.
// While no printer is installed it works on a page for printing to a file, at
// 72 dots per inch: the dialog and the values are those of that page, and
// HasPrinter tells the two apart. A printer that the system no longer has
// raises PrinterException. The print classes come from the program's print
// library, loaded when a page is first needed: when it cannot be loaded, the
// values raise PrinterException and the dialog says why it cannot open.
#include <functional>
#include <memory>
#include <optional>
#include "platform/Exceptions.h"
#include "platform/PrintPage.h"
#include "platform/String.h"

class PrinterException : public RuntimeException {
public:
  explicit PrinterException(const std::string& what) : RuntimeException("Printer: " + what) {}
};

class PrinterSetup {
public:
  PrinterSetup();
  ~PrinterSetup();
  PrinterSetup(const PrinterSetup&) = delete;
  PrinterSetup& operator=(const PrinterSetup&) = delete;

  // Shows the page-setup dialog as a window of its own; true when the user
  // confirms it, whose choices the record then holds.
  bool PageSetupDialog();
  // Whether the values are a printer's (else those of the page for a file).
  bool HasPrinter() const;

  bool Landscape() const;
  // Turns the page in use. Before there is one (no printer, and no page for a
  // file made yet) the record keeps the orientation, and the page made later
  // takes it; so the record turns without loading the print library.
  void SetLandscape(bool landscape);
  // The paper's top left corner from that of the printable area (zero or less).
  int PageLeft() const;
  int PageTop() const;
  // The paper.
  int PageWidth() const;
  int PageHeight() const;
  // The printable area.
  int Width() const;
  int Height() const;
  // Dots per inch.
  int HorizontalResolution() const;
  int VerticalResolution() const;

  // Whether there is a print system to ask for printers: a print scheduler
  // (CUPS) named by the environment or a client configuration, or one on this
  // machine (its local socket, or its port on the loopback address).
  static bool PrintSystemPresent();

  // A printer that tests install in place of the system's.
  using TestPrinter = PrintPage::PrinterValues;
  // Replaces the system's printers by that one, or by none (nullopt), for the
  // records made afterwards; UseSystemPrintersForTesting goes back.
  static void SetPrinterForTesting(std::optional<TestPrinter> printer);
  static void UseSystemPrintersForTesting();
  // The words before the reason when the page-setup dialog cannot open, in the
  // interface language ("The page setup cannot open:" until set).
  static void SetCannotOpenText(const String& text);

  // Answers the page-setup dialog in place of the user: the handler may change
  // the record and returns whether the dialog is confirmed. Empty: the real
  // dialog.
  static void SetPageSetupDialogForTesting(std::function<bool(PrinterSetup&)> answer);

private:
  struct PageRelease {
    void operator()(PrintPage::Page* page) const;
  };
  using PagePointer = std::unique_ptr<PrintPage::Page, PageRelease>;

  // The default printer, looked up while there is none; the page for a file
  // while there is still none. Raises when the printer is gone.
  PrintPage::Page& CurrentPage() const;
  // The page in use if made, else null; raises when the printer is gone.
  PrintPage::Page* MadePage() const;
  // A page just made takes the orientation the record was given before it.
  void TakeOrientation(PrintPage::Page* page) const;

  mutable PagePointer printer_;
  mutable PagePointer filePage_;
  std::optional<bool> landscape_;
};
