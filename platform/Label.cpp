/*
 * Label keeps its settings in fields, so a setter called before the widget exists takes effect
 * when MakeWidget builds it, and one called after also updates the QLabel. LabelWidget shows plain
 * text, shrinks a single line that is too wide, and hands mouse events to its Label. Apply maps
 * property names to the setters.
 */
#include "platform/Label.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "platform/PropertyTable.h"

namespace {
// The smallest pixel size a shrunk line may get, however wide it is.
constexpr int kSmallestPixelSize = 7;
class LabelWidget : public QLabel {
public:
  explicit LabelWidget(Label* owner) : owner_(owner) {
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
  }

protected:
  // A single line wider than the label is drawn in a smaller size, so that it
  // shows whole instead of cut off (a date of a six-digit year, say).
  void paintEvent(QPaintEvent* event) override {
    const int available = contentsRect().width();
    const int needed = fontMetrics().horizontalAdvance(text());
    // Wrapped text and text that fits are left to QLabel, as is a label with no width, which would
    // give a size of zero or less.
    if (wordWrap() || needed <= available || available <= 0) {
      QLabel::paintEvent(event);
      return;
    }
    QFont smaller = font();
    const int pixelSize = QFontInfo(smaller).pixelSize();
    // The size shrinks by the ratio of room to need, in whole pixels: 14 px with 100 available and
    // 140 needed gives 10; with 30 available it gives 3, raised to 7.
    smaller.setPixelSize(std::max(kSmallestPixelSize, pixelSize * available / needed));
    QPainter painter(this);
    painter.setFont(smaller);
    // Drawing here bypasses QLabel, so the pen takes the label's own text colour, the disabled one
    // when the label is disabled.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawText(contentsRect(), static_cast<int>(alignment()), text());
  }
  void mousePressEvent(QMouseEvent* event) override {
    // Labels that handle no click let it reach the window (the splash screen).
    if (!owner_->MouseDown.IsBound()) {
      QLabel::mousePressEvent(event);
      return;
    }
    const QPoint at = event->position().toPoint();
    // The point is in the label's own coordinates, from its top-left corner.
    Dispatch([&] { owner_->Event_MouseDown(at.x(), at.y()); });
  }
  void enterEvent(QEnterEvent*) override {
    Dispatch([this] { owner_->Event_MouseEnter(); });
  }
  void leaveEvent(QEvent*) override {
    Dispatch([this] { owner_->Event_MouseExit(); });
  }

private:
  Label* owner_;
};
}  // namespace

Label::Label() = default;

QWidget* Label::MakeWidget() {
  auto* label = new LabelWidget(this);
  label->setText(text_);
  label->setWordWrap(multiline_);
  label->setAutoFillBackground(!transparent_);
  ShowAlignment(label);
  return label;
}

QLabel* Label::TheLabel() const { return static_cast<QLabel*>(MadeWidget()); }

bool Label::Event_MouseDown(int x, int y) {
  MouseDown.Raise(x, y);
  return false;
}

void Label::SetText(const String& text) {
  text_ = text;
  if (QLabel* label = TheLabel()) label->setText(text);
}

void Label::SetTextAlign(TextAlignment align) {
  textAlign_ = align;
  if (QLabel* label = TheLabel()) ShowAlignment(label);
}

void Label::ShowAlignment(QLabel* label) const {
  // A wrapped label starts at the top, and a single line is centred vertically.
  label->setAlignment(HorizontalAlignment(textAlign_) | (multiline_ ? Qt::AlignTop : Qt::AlignVCenter));
}

void Label::SetMultiline(bool multiline) {
  multiline_ = multiline;
  if (QLabel* label = TheLabel()) {
    label->setWordWrap(multiline);
    ShowAlignment(label);
  }
}

void Label::SetTransparent(bool transparent) {
  transparent_ = transparent;
  if (QLabel* label = TheLabel()) label->setAutoFillBackground(!transparent);
}

namespace {
const PropertyTable<Label> kProperties = {
    Property("Text", &Label::SetText),
    Property("TextAlign", &Label::SetTextAlign),
    Property("Multiline", &Label::SetMultiline),
    Property("Transparent", &Label::SetTransparent),
};
}  // namespace

// A name not in the table goes on to RectControl's properties.
void Label::Apply(const String& property, const QVariant& value) {
  if (!kProperties.Apply(*this, property, value)) RectControl::Apply(property, value);
}
