/*
 * Multi-line text control on a QPlainTextEdit. Setters record their value in a field; once
 * MakeWidget has copied every field into the widget they also update it, and from then on the text
 * lives only in the widget. TextChange is dispatched from the widget's textChanged signal, or by
 * SetText and AppendText themselves while no widget exists.
 */
#include "platform/TextArea.h"

#include <QApplication>
#include <QPlainTextEdit>

#include "platform/PropertyTable.h"

// The area's widget. A selection hidden while the area is without the focus is
// drawn in the colours of the text around it; the palette keeps those colours
// through every change of the area's colours.
class TextAreaWidget : public QPlainTextEdit {
public:
  // The colours are set at construction, so a hidden selection is already invisible the first time
  // the area loses the focus.
  explicit TextAreaWidget(bool hideSelection) : hideSelection_(hideSelection) { ShowSelectionColours(); }

  void SetHideSelection(bool hide) {
    hideSelection_ = hide;
    ShowSelectionColours();
  }

protected:
  // After any palette change, such as ShowBaseColor setting a back colour, the inactive selection
  // colours are set again so the chosen behaviour survives.
  void changeEvent(QEvent* event) override {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) ShowSelectionColours();
  }

private:
  void ShowSelectionColours() {
    QPalette palette = this->palette();
    if (hideSelection_) {
      // Hiding: the inactive highlight becomes transparent and selected text takes the ordinary
      // text brush, so an unfocused selection looks like plain text.
      palette.setBrush(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
      palette.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                       palette.brush(QPalette::Inactive, QPalette::Text));
    } else {
      // Showing: the inactive selection colours come from the application palette for this widget,
      // undoing any earlier hiding.
      const QPalette style = QApplication::palette(this);
      palette.setBrush(QPalette::Inactive, QPalette::Highlight, style.brush(QPalette::Inactive, QPalette::Highlight));
      palette.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                       style.brush(QPalette::Inactive, QPalette::HighlightedText));
    }
    // Setting a palette raises a change of palette: only for new colours.
    if (palette == this->palette()) return;
    // The PaletteChange this raises calls back here once, finds equal palettes and returns.
    setPalette(palette);
  }

  bool hideSelection_;
};

TextArea::TextArea() = default;

QWidget* TextArea::MakeWidget() {
  auto* area = new TextAreaWidget(hideSelection_);
  area->setPlainText(text_);
  area->setReadOnly(readOnly_);
  ShowBaseColor(area, backColor_);
  ShowScrollBars(area);
  area->setFrameShape(border_ ? QFrame::StyledPanel : QFrame::NoFrame);
  area->setTabChangesFocus(tabChangesFocus_);
  // The signal fires for user edits and for setPlainText and appendPlainText, so once the widget
  // exists every change reaches Event_TextChange through this path alone.
  QObject::connect(area, &QPlainTextEdit::textChanged, [this] { Dispatch([this] { Event_TextChange(); }); });
  return area;
}

TextAreaWidget* TextArea::Area() const { return static_cast<TextAreaWidget*>(MadeWidget()); }

// The user types in the widget: it holds the text once made.
String TextArea::Text() const { return Area() ? Area()->toPlainText() : text_; }

void TextArea::SetText(const String& text) {
  if (TextAreaWidget* area = Area()) {
    // No event is dispatched here: the widget's textChanged signal does it.
    area->setPlainText(text);
    return;
  }
  text_ = text;
  Dispatch([this] { Event_TextChange(); });
}

// A new paragraph, after the text there is.
void TextArea::AppendText(const String& text) {
  if (TextAreaWidget* area = Area()) {
    area->appendPlainText(text);
    return;
  }
  // Matches appendPlainText's new paragraph: "a" then "b" gives "a\nb", and appending to empty
  // text adds no leading line break.
  text_ = text_.isEmpty() ? text : text_ + '\n' + text;
  Dispatch([this] { Event_TextChange(); });
}

void TextArea::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  if (TextAreaWidget* area = Area()) area->setReadOnly(readOnly);
}

void TextArea::SetBackColor(const Color& color) {
  backColor_ = color;
  if (TextAreaWidget* area = Area()) ShowBaseColor(area, backColor_);
}

void TextArea::ShowScrollBars(TextAreaWidget* area) const {
  area->setHorizontalScrollBarPolicy(horizontalScrollBar_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  area->setVerticalScrollBarPolicy(verticalScrollBar_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TextArea::SetScrollbarHorizontal(bool shown) {
  horizontalScrollBar_ = shown;
  if (TextAreaWidget* area = Area()) ShowScrollBars(area);
}

void TextArea::SetScrollbarVertical(bool shown) {
  verticalScrollBar_ = shown;
  if (TextAreaWidget* area = Area()) ShowScrollBars(area);
}

void TextArea::SetBorder(bool border) {
  border_ = border;
  if (TextAreaWidget* area = Area()) area->setFrameShape(border_ ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TextArea::SetAcceptTabs(bool accept) {
  // Stored inverted because Qt's flag says whether Tab moves the focus.
  tabChangesFocus_ = !accept;
  if (TextAreaWidget* area = Area()) area->setTabChangesFocus(tabChangesFocus_);
}

void TextArea::SetHideSelection(bool hide) {
  hideSelection_ = hide;
  if (TextAreaWidget* area = Area()) area->SetHideSelection(hide);
}

namespace {
const PropertyTable<TextArea> kProperties = {
    Property("Text", &TextArea::SetText),
    Property("ReadOnly", &TextArea::SetReadOnly),
    Property("BackColor", &TextArea::SetBackColor),
    Property("ScrollbarHorizontal", &TextArea::SetScrollbarHorizontal),
    Property("ScrollbarVertical", &TextArea::SetScrollbarVertical),
    Property("Border", &TextArea::SetBorder),
    Property("AcceptTabs", &TextArea::SetAcceptTabs),
    Property("HideSelection", &TextArea::SetHideSelection),
};
}  // namespace

void TextArea::Apply(const String& property, const QVariant& value) {
  // Names the table does not handle fall through to RectControl.
  if (!kProperties.Apply(*this, property, value)) RectControl::Apply(property, value);
}
