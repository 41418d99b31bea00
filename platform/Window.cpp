#include "platform/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "platform/Application.h"
#include "platform/FrameHints.h"
#include "platform/KeyboardMenuBar.h"
#include "platform/KeyboardReturn.h"
#include "platform/MenuItem.h"
#include "platform/Picture.h"
#include "platform/PushButton.h"
#include "platform/Screen.h"

// The top-level Qt window: an optional menu bar above the content area.
class WindowFrame : public QWidget {
public:
  explicit WindowFrame(Window* owner) : owner_(owner) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
  }

  // A hidden window gives its native window and its drawing buffer back to the
  // system; showing it again makes new ones.
  void ReleaseScreenResources() { destroy(); }

protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    owner_->RequestClose();
  }
  void keyPressEvent(QKeyEvent* event) override {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
      owner_->PressButton(true);
      return;
    }
    if (key == Qt::Key_Escape) {
      owner_->PressButton(false);
      return;
    }
    QWidget::keyPressEvent(event);
  }
  // A window manager's own minimise command leaves a modal window where it is.
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange && isMinimized() && owner_->modal_)
      setWindowState(windowState() & ~Qt::WindowMinimized);
    QWidget::changeEvent(event);
  }
  void moveEvent(QMoveEvent*) override {
    if (owner_->placed_) Dispatch([&] { owner_->Event_Moved(); });
  }
  // The style marks the control that has the keyboard from the window's
  // showing (date A in the main window), not only once Tab has been pressed;
  // the toolkit forgets it at every showing.
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    setAttribute(Qt::WA_KeyboardFocusChange);
  }

private:
  Window* owner_;
};

// The content area: background colour, backdrop and the window's mouse-down.
class WindowContent : public QWidget {
public:
  WindowContent(Window* owner, QWidget* parent) : QWidget(parent), owner_(owner) {}
  // A resizable window opens at its record's size.
  QSize sizeHint() const override { return designSize_; }
  QSize designSize_;

protected:
  void resizeEvent(QResizeEvent*) override { owner_->FollowContentSize(width(), height()); }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (owner_->hasBackColor_) {
      const Color c = owner_->backColor_;
      painter.fillRect(rect(), QColor(c.Red, c.Green, c.Blue));
    }
    if (owner_->backdrop_) painter.drawImage(0, 0, owner_->backdrop_->Image());
  }
  void mousePressEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    bool claimed = false;
    Dispatch([&] { claimed = owner_->Event_MouseDown(at.x(), at.y()); });
    pressClaimed_ = claimed;
    if (!claimed) QWidget::mousePressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!std::exchange(pressClaimed_, false)) {
      QWidget::mouseReleaseEvent(event);
      return;
    }
    const QPoint at = event->position().toPoint();
    Dispatch([&] { owner_->Event_MouseUp(at.x(), at.y()); });
  }

private:
  Window* owner_;
  bool pressClaimed_ = false;
};

namespace {
// The implicit instances. A menu bar still alive when the process exits asks
// every window to forget it from its destructor, so the registry must outlive
// every menu bar: it is never destroyed (the program takes its windows down
// before it ends; windows left at exit stay reachable from here).
std::map<std::type_index, std::unique_ptr<Window>>& Registry() {
  static auto* const windows = new std::map<std::type_index, std::unique_ptr<Window>>;
  return *windows;
}

// The active window becomes active again when the user comes back from
// another application.
void WatchApplicationState() {
  static bool watching = false;
  if (watching) return;
  watching = true;
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, [](Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive) return;
    QWidget* active = QApplication::activeWindow();
    for (auto& [type, window] : Registry())
      if (window->Visible() && window->FrameWidget() == active) window->Reactivate();
  });
}

// The windows on show, the one shown last at the back. Windows still alive when
// the process exits leave this list from their destructors, so it must outlive
// every window: it is never destroyed.
std::vector<Window*>& ShownWindows() {
  static auto* const windows = new std::vector<Window*>;
  return *windows;
}

// The window shown last that is still on show, other than `except`.
Window* LastShownWindow(const Window* except) {
  const auto& shown = ShownWindows();
  for (auto it = shown.rbegin(); it != shown.rend(); ++it)
    if (*it != except && (*it)->Visible()) return *it;
  return nullptr;
}

Qt::WindowFlags FlagsOf(const WindowRecord& record, bool modal) {
  return WindowFlagsOf(record.Frame, FrameBoxesOf(record, modal));
}

// The widgets that take the keyboard focus, in the order of their controls' tab
// indexes (creation order among equal ones); a container's inner controls
// follow in their own order at the container's place.
void CollectTabOrder(const ControlHost& host, std::vector<QWidget*>& widgets) {
  std::vector<RectControl*> placed;
  for (const auto& control : host.Controls())
    if (auto* rect = dynamic_cast<RectControl*>(control.get())) placed.push_back(rect);
  std::stable_sort(placed.begin(), placed.end(),
                   [](const RectControl* a, const RectControl* b) { return a->TabIndex() < b->TabIndex(); });
  for (RectControl* rect : placed) {
    if (const ControlHost* inner = rect->InnerHost()) CollectTabOrder(*inner, widgets);
    else if (rect->Widget()->focusPolicy() & Qt::TabFocus) widgets.push_back(rect->Widget());
  }
}
}  // namespace

Window* WindowRegistry::Find(std::type_index type) {
  auto found = Registry().find(type);
  return found == Registry().end() ? nullptr : found->second.get();
}

void WindowRegistry::Add(std::type_index type, std::unique_ptr<Window> window) { Registry()[type] = std::move(window); }

void WindowRegistry::Remove(std::type_index type) {
  auto node = Registry().extract(type);
  if (!node.empty()) node.mapped()->Hide();
}

void WindowRegistry::DestroyAll() {
  while (!Registry().empty()) Remove(Registry().begin()->first);
}

bool WindowRegistry::AnyVisible() {
  return std::any_of(Registry().begin(), Registry().end(), [](const auto& entry) { return entry.second->Visible(); });
}

void WindowRegistry::ForgetMenuBar(const MenuBar* bar) {
  for (auto& [type, window] : Registry()) window->ForgetMenuBar(bar);
}

Window::Window(Token) { WatchApplicationState(); }

Window::~Window() {
  std::erase(ShownWindows(), this);
  DestroyControls();
  if (modalLoop_) modalLoop_->quit();
}

void Window::Build() {
  Layout();
  CreateControls();
  // Widgets made while the window was being laid out get the order of the
  // controls made since.
  if (HasWidgets()) ApplyTabOrder();
  OpenControls();
  Dispatch([&] { Event_Open(); });
  if (showWhenBuilt_) Show();
}

void Window::ApplyTabOrder() {
  std::vector<QWidget*> widgets;
  CollectTabOrder(*this, widgets);
  for (size_t i = 1; i < widgets.size(); ++i) QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

void Window::ApplyRecord(const WindowRecord& record) {
  CheckWindowRecord(record);
  record_ = record;
  title_ = record.Title;
  width_ = record.Width;
  height_ = record.Height;
  const bool resizeable = record.Resizeable;
  minWidth_ = resizeable ? record.MinWidth : width_;
  minHeight_ = resizeable ? record.MinHeight : height_;
  maxWidth_ = resizeable ? record.MaxWidth : width_;
  maxHeight_ = resizeable ? record.MaxHeight : height_;
  laidOutWidth_ = width_;
  laidOutHeight_ = height_;
  hasBackColor_ = record.HasBackColor;
  backColor_ = record.BackColor;
  placement_ = record.Placement;
  isDialog_ = IsDialog(record.Frame);
  modal_ = isDialog_;
  // A visible window shows once its controls and its Open event are done.
  showWhenBuilt_ = record.Visible;
  if (!record.Visible) Hide();
}

void Window::MakeWidgets() {
  if (frame_) return;
  frame_ = std::make_unique<WindowFrame>(this);
  content_ = new WindowContent(this, frame_.get());
  frame_->layout()->addWidget(content_);
  ShowMenuBar();
  frame_->setWindowFlags(FlagsOf(record_, modal_));
  frame_->setWindowTitle(title_);
  content_->designSize_ = QSize(record_.Width, record_.Height);
  ApplySize();
  if (modal_) frame_->setWindowModality(Qt::ApplicationModal);
  ApplyPlace();
  MakeControlWidgets(content_);
  ApplyTabOrder();
}

// The content area at its size, between its limits (a fixed size unless the
// record lets the user resize the window).
void Window::ApplySize() {
  content_->setFixedSize(width_, height_);
  content_->setMinimumSize(minWidth_, minHeight_);
  content_->setMaximumSize(maxWidth_, maxHeight_);
  if (record_.Resizeable) {
    frame_->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    frame_->layout()->activate();
  }
  FitFrame();
}

// The frame at the size of its menu bar and content area (Qt's own adjustSize
// would stop a resizable window at two thirds of the screen).
void Window::FitFrame() {
  frame_->layout()->activate();
  frame_->resize(frame_->sizeHint());
}

// The frame where the content area goes to the place set, below the menu bar.
void Window::ApplyPlace() {
  if (!left_ && !top_) return;
  const QPoint offset = ContentOffset();
  const QRect frame = frame_->geometry();
  frame_->setGeometry(left_ ? *left_ - offset.x() : frame.x(), top_ ? *top_ - offset.y() : frame.y(), frame.width(),
                      frame.height());
}

QWidget* Window::HostWidget() const {
  const_cast<Window*>(this)->MakeWidgets();
  return content_;
}

QWidget* Window::MadeHostWidget() const { return content_; }

QWidget* Window::FrameWidget() const {
  const_cast<Window*>(this)->MakeWidgets();
  return frame_.get();
}

QWindow* Window::FrameHandle() const { return frame_ && frame_->isVisible() ? frame_->windowHandle() : nullptr; }

// Where the content area sits in the frame, below the menu bar. A hidden frame
// is laid out only when shown, so its layout is brought up to date first.
QPoint Window::ContentOffset() const {
  frame_->layout()->activate();
  return content_->pos();
}

// The user moves and resizes the window on its widgets: they hold the place and
// size once made.
int Window::Left() const { return frame_ ? frame_->geometry().x() + ContentOffset().x() : left_.value_or(0); }
int Window::Top() const { return frame_ ? frame_->geometry().y() + ContentOffset().y() : top_.value_or(0); }
int Window::Width() const { return frame_ ? content_->width() : width_; }
int Window::Height() const { return frame_ ? content_->height() : height_; }

void Window::SetLeft(int left) {
  placed_ = true;
  left_ = left;
  if (frame_)
    frame_->setGeometry(left - ContentOffset().x(), frame_->geometry().y(), frame_->width(), frame_->height());
}

void Window::SetTop(int top) {
  placed_ = true;
  top_ = top;
  if (frame_) frame_->setGeometry(frame_->geometry().x(), top - ContentOffset().y(), frame_->width(), frame_->height());
}

// The controls follow the content area's new size as their edge locks say.
void Window::FollowContentSize(int width, int height) {
  const int dx = width - laidOutWidth_, dy = height - laidOutHeight_;
  laidOutWidth_ = width;
  laidOutHeight_ = height;
  FollowHolderSize(dx, dy);
}

// A hidden content area hears of its new size only when shown: the controls
// follow at once.
void Window::SetWidth(int width) {
  width_ = minWidth_ = maxWidth_ = width;
  if (frame_) {
    content_->setFixedWidth(width);
    FitFrame();
  }
  FollowContentSize(Width(), Height());
}

void Window::SetHeight(int height) {
  height_ = minHeight_ = maxHeight_ = height;
  if (frame_) {
    content_->setFixedHeight(height);
    FitFrame();
  }
  FollowContentSize(Width(), Height());
}

void Window::SetTitle(const String& title) {
  title_ = title;
  if (frame_) frame_->setWindowTitle(title);
}

bool Window::Visible() const { return frame_ && frame_->isVisible(); }

// The window the user is in: the one shown last that is still on show, so that
// a dialog finds it with or without a window manager to say which is active.
Window* Window::FrontWindow() const { return LastShownWindow(this); }

Window* Window::Front() {
  const auto& shown = ShownWindows();
  for (auto it = shown.rbegin(); it != shown.rend(); ++it)
    if ((*it)->Visible()) return *it;
  return nullptr;
}

// Where a window is centred when first shown: the main screen's available
// area, or the window the user is in for a dialog and for a window placed over
// its parent; none for other windows, which go where the desktop puts them.
std::optional<QRect> Window::FirstShowArea() const {
  if (placement_ == WindowPlacement::MainScreen) {
    const ScreenInfo screen = Screen(0);
    return QRect(screen.AvailableLeft, screen.AvailableTop, screen.AvailableWidth, screen.AvailableHeight);
  }
  const Window* parent = FrontWindow();
  if ((placement_ == WindowPlacement::ParentWindow || isDialog_) && parent)
    return parent->FrameWidget()->frameGeometry();
  return std::nullopt;
}

void Window::CentreIn(const QRect& area) {
  FitFrame();
  const QSize size = frame_->frameGeometry().size();  // with the title bar and borders once shown
  frame_->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

void Window::SetVisible(bool visible) {
  std::erase(ShownWindows(), this);
  if (!visible) {
    if (frame_) {
      // A window shown again starts with the focus where its first showing had it.
      if (QWidget* focused = frame_->focusWidget()) focused->clearFocus();
      frame_->hide();
      frame_->ReleaseScreenResources();
    }
    if (modalLoop_) modalLoop_->quit();
    return;
  }
  MakeWidgets();
  ShownWindows().push_back(this);
  const std::optional<QRect> area = placed_ ? std::nullopt : FirstShowArea();
  placed_ = true;
  if (area) CentreIn(*area);
  // Qt writes its own frame hints whenever it makes the native window or its
  // flags change; the window manager reads these at the window's mapping.
  ApplyFrameHints(*frame_, FrameBoxesOf(record_, modal_));
  frame_->show();
  frame_->raise();
  frame_->activateWindow();
  RaiseActivate();
  if (area) CentreIn(*area);  // at the size that Activate may have given it
}

void Window::RaiseActivate() {
  ActivateControls();
  Dispatch([&] { Event_Activate(); });
}

void Window::Reactivate() { ActivateControls(); }

void Window::ReactivateFrontWindowLater() {
  QMetaObject::invokeMethod(
      qApp,
      [] {
        if (Window* front = LastShownWindow(nullptr)) front->Reactivate();
      },
      Qt::QueuedConnection);
}

void Window::ShowModal() {
  auto* app = Application::Current();
  if (app && app->HasQuit()) return;
  modal_ = true;
  MakeWidgets();
  if (frame_->windowFlags().testFlag(Qt::WindowMinimizeButtonHint)) frame_->setWindowFlags(FlagsOf(record_, modal_));
  frame_->setWindowModality(Qt::ApplicationModal);
  {
    const KeyboardReturn keyboard;
    QEventLoop loop;
    QEventLoop* outer = modalLoop_;
    modalLoop_ = &loop;
    SetVisible(true);
    if (Visible()) loop.exec();
    modalLoop_ = outer;
  }
  ReactivateFrontWindowLater();
}

void Window::SetBackdrop(std::shared_ptr<Picture> backdrop) {
  backdrop_ = std::move(backdrop);
  if (content_) content_->update();
}

void Window::SetBackColor(const Color& color) {
  backColor_ = color;
  if (content_) content_->update();
}

void Window::SetHasBackColor(bool has) {
  hasBackColor_ = has;
  if (content_) content_->update();
}

void Window::SetMenuBar(MenuBar* bar) {
  menuBar_ = bar;
  if (frame_) ShowMenuBar();
}

void Window::ForgetMenuBar(const MenuBar* bar) {
  if (menuBar_ == bar) menuBar_ = nullptr;
}

// A bar shown before lets go of this window when its Qt bar is deleted.
void Window::ShowMenuBar() {
  delete qtMenuBar_;
  qtMenuBar_ = nullptr;
  if (!menuBar_ || !record_.MenuBarVisible) return;
  qtMenuBar_ = new KeyboardMenuBar(frame_.get());
  qtMenuBar_->setNativeMenuBar(false);
  static_cast<QVBoxLayout*>(frame_->layout())->insertWidget(0, qtMenuBar_);
  menuBar_->AttachTo(qtMenuBar_);
}

void Window::RequestClose() {
  Dispatch([&] {
    if (Event_CancelClose()) return;
    Event_Close();
    Hide();
  });
}

void Window::PressButton(bool defaultButton) {
  for (const auto& control : Controls()) {
    auto* button = dynamic_cast<PushButton*>(control.get());
    if (!button || !button->Visible() || !button->Enabled()) continue;
    if (defaultButton ? button->Default() : button->Cancel()) {
      button->Push();
      return;
    }
  }
}
