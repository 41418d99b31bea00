// The numeric field under keystrokes, pastes, cuts, undos and steps, in both
// modes, with any limits, steps and formats the program can set.
//
// Properties, after every command:
// - a change of the text that the field accepts (no alert) leaves as the
//   field's value the value of its text; a refused one (an alert) keeps the
//   value it had;
// - a step either writes the stepped value in the mode's number text and takes
//   it as the value, a finite number, or is refused and changes nothing.
//
// Commands: T<char> types a character (printable ASCII, the byte wrapped); P<text;> pastes; B, D, L, R, H, E are
// Backspace, Delete, Left, Right, Home, End; A selects all, X cuts, Z undoes;
// + and - step; r<n;> and i<n;> write a real or an integer value, I<n;> a 64-bit
// one; s<n;> and S<n;> set the real and integer steps, p<n;> the real step as it
// stands; m<n;>, M<n;>, n<n;>, N<n;> set the real and integer minimum and
// maximum; f<byte> picks a number pattern.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <cmath>

#include "FuzzSupport.h"
#include "controls/CEditNum.h"
#include "platform/Window.h"

namespace {

class FieldHost : public Window {
public:
  using Window::Window;
  CEditNum& Field() const { return Find<CEditNum>("Field"); }

protected:
  void Layout() override { ApplyRecord({.Width = 400, .Height = 200, .Title = "Fuzz", .Visible = false}); }
  void CreateControls() override { AddControl({"Field", Make<CEditNum>, 20, 20, 100, 22, 0, {}}); }
};

CEditNum& Field() { return ImplicitInstance<FieldHost>().Field(); }

// Keys type the printable ASCII characters (others arrive by pasting).
constexpr int kFirstKey = 0x20;
constexpr int kKeys = 0x7F - kFirstKey;

const char* const kPatterns[] = {"-###.0##", "###.0", "###.00", "-#.000000e", "0.0000", "-##########"};

bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

double ValueOfText(bool real, const String& text) { return real ? CDbl(text) : Val(text); }

String TextOfValue(bool real, double value, const String& pattern) {
  return real ? Format(value, pattern) : Str(value);
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(Field().EF().Widget(), key, modifiers);
}

// One edit as the user makes it; false for a command that is no edit.
bool Edit(char command, Fuzz::Input& in) {
  QWidget* widget = Field().EF().Widget();
  switch (command) {
    case 'T': QTest::keyClicks(widget, String(QChar(kFirstKey + in.Byte() % kKeys))); return true;
    case 'P':
      QApplication::clipboard()->setText(in.Text(16));
      Key(Qt::Key_V, Qt::ControlModifier);
      return true;
    case 'B': Key(Qt::Key_Backspace); return true;
    case 'D': Key(Qt::Key_Delete); return true;
    case 'L': Key(Qt::Key_Left); return true;
    case 'R': Key(Qt::Key_Right); return true;
    case 'H': Key(Qt::Key_Home); return true;
    case 'E': Key(Qt::Key_End); return true;
    case 'A': Key(Qt::Key_A, Qt::ControlModifier); return true;
    case 'X': Key(Qt::Key_X, Qt::ControlModifier); return true;
    case 'Z': Key(Qt::Key_Z, Qt::ControlModifier); return true;
    default: return false;
  }
}

// One setting written by the program; `real` follows the mode.
void Set(char command, Fuzz::Input& in, bool& real) {
  CEditNum& field = Field();
  switch (command) {
    case 'r':
      field.SetValue(in.Number());
      real = true;
      break;
    case 'i':
      field.SetValue(ToInteger(in.Number()));
      real = false;
      break;
    case 'I':
      field.SetValue(ToInt64(in.Number()));
      real = false;
      break;
    case 's': field.SetStep(in.Number()); break;
    case 'S': field.SetStep(ToInteger(in.Number())); break;
    case 'p': field.DPas = in.Number(); break;
    case 'm': field.SetMinValue(in.Number()); break;
    case 'M': field.SetMaxValue(in.Number()); break;
    case 'n': field.SetMinValue(ToInteger(in.Number())); break;
    case 'N': field.SetMaxValue(ToInteger(in.Number())); break;
    case 'f': field.AFormat = kPatterns[in.Byte() % std::size(kPatterns)]; break;
    default: break;
  }
}

void CheckEdit(bool real, const String& before, double valueBefore, int beeps) {
  const String text = Field().EF().Text();
  const double value = Field().GetValue();
  const QByteArray shown = text.toUtf8();
  if (beeps > 0) {
    FUZZ_CHECK(Same(value, valueBefore), "refused edit to \"%s\" moved the value from %g to %g", shown.constData(),
               valueBefore, value);
  } else if (text != before) {
    FUZZ_CHECK(Same(value, ValueOfText(real, text)), "accepted \"%s\" holds %g", shown.constData(), value);
  } else {
    FUZZ_CHECK(Same(value, valueBefore) || Same(value, ValueOfText(real, text)), "unchanged \"%s\" moved to %g",
               shown.constData(), value);
  }
}

void CheckStep(bool real, const String& before, double valueBefore, int beeps, int boxes) {
  const String text = Field().EF().Text();
  const double value = Field().GetValue();
  const QByteArray shown = text.toUtf8();
  if (beeps > 0 && boxes == 0) {
    FUZZ_CHECK(text == before && Same(value, valueBefore), "refused step changed \"%s\" to \"%s\"",
               before.toUtf8().constData(), shown.constData());
    return;
  }
  FUZZ_CHECK(std::isfinite(value), "step to %g, text \"%s\"", value, shown.constData());
  FUZZ_CHECK(text == TextOfValue(real, value, Field().AFormat), "step to %g shows \"%s\"", value, shown.constData());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::StartFramework();
  ImplicitInstance<FieldHost>().Show();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Each input starts from a field as its Open leaves it, holding integer 0.
  CEditNum& field = Field();
  field.Event_Open();
  field.SetValue(0);
  field.SetStep(0);
  field.SetStep(0.0);
  bool real = false;
  Fuzz::Input in(data, size);
  while (in.More()) {
    const char command = in.Command();
    const String before = field.EF().Text();
    const double valueBefore = field.GetValue();
    const Fuzz::Services used = Fuzz::Used();
    if (Edit(command, in)) {
      CheckEdit(real, before, valueBefore, Fuzz::Used().Beeps - used.Beeps);
    } else if (command == '+' || command == '-') {
      command == '+' ? field.Increase() : field.Decrease();
      CheckStep(real, before, valueBefore, Fuzz::Used().Beeps - used.Beeps, Fuzz::Used().Boxes - used.Boxes);
    } else {
      Set(command, in, real);
    }
  }
  return 0;
}
