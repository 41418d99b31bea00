/*
 * Gives every control its name, its holder and its array index, and turns each record property the
 * control does not handle into either nothing or an error. Apply first takes Index, then looks the
 * property up in a fixed table of properties that have no effect here. A listed property has its
 * value checked for type and, where the table names one accepted value, compared with it as text;
 * an unlisted property raises. AttachTo must run before Apply, since every error message carries
 * the control's name.
 */
#include "platform/Control.h"

#include "platform/ControlHost.h"
#include "platform/Exceptions.h"
#include "platform/PropertyTable.h"

Control::~Control() = default;

// A control not yet attached has no window; a container answers HostWindow with its own
// OwnerWindow, so the lookup climbs through nested containers up to the window.
Window* Control::OwnerWindow() const { return host_ ? host_->HostWindow() : nullptr; }

// ControlHost::AddControl calls this after setting the bounds and before making the widget and
// applying the record, so the name is already known when Apply raises.
void Control::AttachTo(ControlHost* host, const String& name) {
  host_ = host;
  name_ = name;
}

namespace {
// Raises as a property that takes effect would for a value that is not a T.
using TypeCheck = void (*)(const QVariant& value, const char* property);

// What is read is discarded: only the raising on a value of the wrong type is wanted.
template <class T>
void CheckAs(const QVariant& value, const char* property) {
  RecordRead<T>(value, property, kAnyInteger);
}

constexpr TypeCheck Boolean = CheckAs<bool>;
constexpr TypeCheck Integer = CheckAs<int>;
constexpr TypeCheck Text = CheckAs<String>;
constexpr TypeCheck Colour = CheckAs<Color>;

// The record properties that change nothing on this platform, with the type of
// their value and the reason. Where a property would ask for behaviour the
// platform lacks, only the value that matches what the platform does is
// accepted (as its text).
struct WithoutEffect {
  const char* property;
  TypeCheck checkType;
  const char* reason;
  // Null means any value of the right type is accepted; an empty text accepts only the empty
  // value.
  const char* onlyValue = nullptr;
};

const WithoutEffect kWithoutEffect[] = {
    {"AutoDeactivate", Boolean, "Qt draws the controls of a window in the background in its inactive colours itself"},
    {"EraseBackground", Boolean, "Qt erases every widget's background before painting it"},
    {"UseFocusRing", Boolean,
     "fields and buttons show the focus as Qt's style draws it; only a list draws a ring of its own"},
    {"AcceptTabs", Boolean, "a one-line field or a container hears no key of its own: Tab moves the focus", "false"},
    {"DataField", Text, "no control is bound to a database", ""},
    {"DataSource", Text, "no control is bound to a database", ""},
    {"Mask", Text, "a field takes any text; the program checks what it reads", ""},
    {"AutomaticallyCheckSpelling", Boolean, "Qt's text widgets have no spelling checker"},
    {"Selectable", Boolean, "a label's text is read, not selected: messages and fields offer text to copy", "false"},
    {"Styled", Boolean, "a text area shows plain text only, as every text of the program is plain"},
    {"Multiline", Boolean, "a text area always holds several lines", "true"},
    {"HeadingIndex", Integer, "a list shows no sort mark on its headings", "-1"},
    {"ScrollbarHorizontal", Boolean, "a list's columns share its width, so it never scrolls sideways", "false"},
    {"SelectionType", Integer, "a list keeps no selection of its own", "0"},
    {"RequiresSelection", Boolean, "a list keeps no selection of its own", "false"},
    {"ColumnsResizable", Boolean, "a list's columns keep the widths the program gives them", "false"},
    {"Hierarchical", Boolean, "a list holds rows without levels", "false"},
    {"EnableDrag", Boolean, "nothing is dragged out of a list", "false"},
    {"EnableDragReorder", Boolean, "rows are not reordered by dragging", "false"},
    {"Bevel", Integer, "a bevel button has the one edge Qt's style draws"},
    {"ButtonType", Integer, "a bevel button is a push button: it keeps no pressed state", "0"},
    {"Value", Boolean, "a bevel button is a push button: it keeps no pressed state", "false"},
    {"HasMenu", Integer, "a bevel button carries no menu", "0"},
    {"MenuValue", Integer, "a bevel button carries no menu"},
    {"CaptionAlign", Integer, "a bevel button centres its caption below its icon"},
    {"CaptionPlacement", Integer, "a bevel button centres its caption below its icon"},
    {"CaptionDelta", Integer, "a bevel button centres its caption below its icon"},
    {"IconAlign", Integer, "a bevel button centres its icon"},
    {"IconDX", Integer, "a bevel button centres its icon"},
    {"IconDY", Integer, "a bevel button centres its icon"},
    {"HasBackColor", Boolean, "buttons and containers show the background of Qt's style", "false"},
    {"BackColor", Colour, "buttons and containers show the background of Qt's style (fields show theirs)"},
    {"ButtonStyle", Integer, "a push button has the one look of Qt's style", "0"},
};
}  // namespace

void Control::Apply(const String& property, const QVariant& value) {
  // Index is stored for control arrays and read as a non-negative integer, so the default -1
  // remains only for a control whose record sets no Index.
  if (property == "Index") {
    index_ = RecordInt(value, "Index", kNotNegative);
    return;
  }
  for (const WithoutEffect& listed : kWithoutEffect) {
    if (property != listed.property) continue;
    // The type is checked first, so the text comparison below only ever sees a value of the listed
    // type.
    listed.checkType(value, listed.property);
    // Compared as QVariant text: a Boolean false reads as false and an Integer -1 as -1, so for
    // HeadingIndex any value but -1, such as 0, raises with the table's reason.
    if (listed.onlyValue && value.toString() != listed.onlyValue)
      throw RuntimeException("Control " + name_.toStdString() + ": " + property.toStdString() + " " +
                             value.toString().toStdString() + " cannot be shown here: " + listed.reason);
    return;
  }
  // An unknown property is never ignored, so a record key the control lacks fails when the control
  // is built.
  throw RuntimeException("Control " + name_.toStdString() + " has no property " + property.toStdString());
}
