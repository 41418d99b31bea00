/*
 * Checks a window's layout record and throws a RuntimeException, prefixed with the record's title,
 * at the first fault it finds. The checks run in order: a kind or placement outside the
 * enumerators, any side outside 0 to 32000, limits in the wrong order, a resizeable window's size
 * outside its limits, then each held field. Held fields are table rows of a predicate and a
 * reason, so adding one takes only a row.
 */
#include "platform/WindowRecord.h"

#include <string>

#include "platform/Exceptions.h"

namespace {
constexpr int kLargestSide = 32000;

// A Frame read as 5 or 6 matches no case and falls through to false.
bool IsKind(WindowKind kind) {
  switch (kind) {
    case WindowKind::Document:
    case WindowKind::MovableModal:
    case WindowKind::Modal:
    case WindowKind::Floating:
    case WindowKind::PlainBox:
    case WindowKind::GlobalFloating: return true;
  }
  return false;
}

bool IsPlacement(WindowPlacement placement) {
  switch (placement) {
    case WindowPlacement::Default:
    case WindowPlacement::ParentWindow:
    case WindowPlacement::MainScreen:
    case WindowPlacement::ParentWindowScreen:
    case WindowPlacement::Stagger: return true;
  }
  return false;
}

// A field held at the one value the platform shows, with the reason. Beside
// these, the minimise box a modal window's record asks for (the about box's,
// the chooser's) is dropped where the frame is made (FrameBoxes), not refused:
// minimised, the window would hide what the program waits on.
struct HeldField {
  const char* field;
  bool (*holds)(const WindowRecord&);
  const char* reason;
};

// Each predicate is true when the record keeps the platform's value; LiveResize false on a
// resizeable window fails its row.
const HeldField kHeldFields[] = {
    {"LiveResize", [](const WindowRecord& r) { return r.LiveResize || !r.Resizeable; },
     "Qt lays out and draws a window's content all the while the user resizes it (a window the user cannot resize "
     "takes either value)"},
    {"FullScreen", [](const WindowRecord& r) { return !r.FullScreen; },
     "each window opens at its record's size, which its controls are laid out for"},
    {"MacProcID", [](const WindowRecord& r) { return r.MacProcID == 0; },
     "every window has the desktop's frame for its kind; there is no window definition of the program's own"},
};
}  // namespace

void CheckWindowRecord(const WindowRecord& record) {
  const std::string window = "Window " + record.Title.toStdString() + ": ";
  auto refuse = [&](const std::string& what) { throw RuntimeException(window + what); };
  if (!IsKind(record.Frame)) refuse("Frame " + std::to_string(int(record.Frame)) + " is not a kind of window");
  if (!IsPlacement(record.Placement))
    refuse("Placement " + std::to_string(int(record.Placement)) + " is not a placement");
  const int sides[] = {record.Width,     record.Height,   record.MinWidth,
                       record.MinHeight, record.MaxWidth, record.MaxHeight};
  // Both ends are inclusive, so 0 and 32000 pass and -1 or 32001 is refused.
  for (int side : sides)
    if (side < 0 || side > kLargestSide)
      refuse("a size of " + std::to_string(side) + " is not between 0 and " + std::to_string(kLargestSide));
  if (record.MinWidth > record.MaxWidth || record.MinHeight > record.MaxHeight)
    refuse("the least size is larger than the largest");
  // Only a resizeable window needs its size within its limits, so a fixed 40 x 40 window with
  // MinWidth 64 passes.
  if (record.Resizeable && (record.Width < record.MinWidth || record.Width > record.MaxWidth ||
                            record.Height < record.MinHeight || record.Height > record.MaxHeight))
    refuse("the size " + std::to_string(record.Width) + " x " + std::to_string(record.Height) +
           " is outside its limits");
  for (const HeldField& held : kHeldFields)
    if (!held.holds(record)) refuse(std::string(held.field) + " cannot be shown here: " + held.reason);
}
