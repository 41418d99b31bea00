#include "platform/Control.h"

#include "platform/ControlHost.h"
#include "platform/Exceptions.h"

Control::~Control() = default;

Window* Control::OwnerWindow() const { return host_ ? host_->HostWindow() : nullptr; }

void Control::AttachTo(ControlHost* host, const String& name) {
  host_ = host;
  name_ = name;
}

namespace {
// The record properties that change nothing on this platform, with the reason.
// Where a property would ask for behaviour the platform lacks, only the value
// that matches what the platform does is accepted (as its text).
struct WithoutEffect {
  const char* property;
  const char* reason;
  const char* onlyValue = nullptr;
};

const WithoutEffect kWithoutEffect[] = {
    {"AutoDeactivate", "Qt draws the controls of a window in the background in its inactive colours itself"},
    {"EraseBackground", "Qt erases every widget's background before painting it"},
    {"UseFocusRing", "fields and buttons show the focus as Qt's style draws it; only a list draws a ring of its own"},
    {"AcceptTabs", "a one-line field or a container hears no key of its own: Tab moves the focus", "false"},
    {"DataField", "no control is bound to a database", ""},
    {"DataSource", "no control is bound to a database", ""},
    {"Mask", "a field takes any text; the program checks what it reads", ""},
    {"AutomaticallyCheckSpelling", "Qt's text widgets have no spelling checker"},
    {"Selectable", "a label's text is read, not selected: messages and fields offer text to copy", "false"},
    {"Styled", "a text area shows plain text only, as every text of the program is plain"},
    {"HideSelection", "Qt draws the selection of a field without the focus in the inactive colours itself"},
    {"Multiline", "a text area always holds several lines", "true"},
    {"HeadingIndex", "a list shows no sort mark on its headings", "-1"},
    {"ScrollbarHorizontal", "a list never scrolls: rows and columns beyond its size are not seen"},
    {"ScrollBarVertical", "a list never scrolls: rows and columns beyond its size are not seen"},
    {"AutoHideScrollbars", "a list never scrolls, so it shows no scroll bar to hide"},
    {"SelectionType", "a list keeps no selection of its own", "0"},
    {"RequiresSelection", "a list keeps no selection of its own", "false"},
    {"ColumnsResizable", "a list's columns keep the widths the program gives them", "false"},
    {"Hierarchical", "a list holds rows without levels", "false"},
    {"EnableDrag", "nothing is dragged out of a list", "false"},
    {"EnableDragReorder", "rows are not reordered by dragging", "false"},
    {"Bevel", "a bevel button has the one edge Qt's style draws"},
    {"ButtonType", "a bevel button is a push button: it keeps no pressed state", "0"},
    {"Value", "a bevel button is a push button: it keeps no pressed state", "false"},
    {"HasMenu", "a bevel button carries no menu", "0"},
    {"MenuValue", "a bevel button carries no menu"},
    {"CaptionAlign", "a bevel button centres its caption below its icon"},
    {"CaptionPlacement", "a bevel button centres its caption below its icon"},
    {"CaptionDelta", "a bevel button centres its caption below its icon"},
    {"IconAlign", "a bevel button centres its icon"},
    {"IconDX", "a bevel button centres its icon"},
    {"IconDY", "a bevel button centres its icon"},
    {"HasBackColor", "buttons and containers show the background of Qt's style", "false"},
    {"BackColor", "buttons and containers show the background of Qt's style (fields show theirs)"},
    {"ButtonStyle", "a push button has the one look of Qt's style", "0"},
};
}  // namespace

void Control::Apply(const String& property, const QVariant& value) {
  if (property == "Index") {
    index_ = value.toInt();
    return;
  }
  for (const WithoutEffect& listed : kWithoutEffect) {
    if (property != listed.property) continue;
    if (listed.onlyValue && value.toString() != listed.onlyValue)
      throw RuntimeException("Control " + name_.toStdString() + ": " + property.toStdString() + " " +
                             value.toString().toStdString() + " cannot be shown here: " + listed.reason);
    return;
  }
  throw RuntimeException("Control " + name_.toStdString() + " has no property " + property.toStdString());
}
