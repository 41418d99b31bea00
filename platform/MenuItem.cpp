#include "platform/MenuItem.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/Application.h"
#include "platform/Window.h"

namespace {
const String kSeparatorText = "-";
// What a literal text shows for a tab, which a menu would take for the start
// of its shortcut column: the tab's own symbol.
constexpr char16_t kShownTab = u'\u2409';

// The text as Qt draws it unchanged.
String Literal(String text) {
  text.replace(u'&', QStringLiteral("&&"));
  text.replace(u'\t', kShownTab);
  return text;
}

// "Cmd+Q" -> Ctrl+Q; other shortcuts as Qt reads them.
QKeySequence ToKeySequence(const String& shortcut) {
  String keys = shortcut;
  keys.replace("Cmd+", "Ctrl+");
  return QKeySequence(keys);
}
}  // namespace

MenuItem::MenuItem(const String& name, const String& text, const String& shortcut)
    : name_(name), text_(text), shortcut_(shortcut), action_(std::make_unique<QAction>()) {
  QObject::connect(action_.get(), &QAction::triggered, [this] { Trigger(); });
  ApplyToAction();
}

MenuItem::~MenuItem() = default;

QAction* MenuItem::Action() const { return menu_ ? menu_->menuAction() : action_.get(); }

void MenuItem::ApplyToAction() {
  QAction* action = Action();
  const bool separator = text_ == kSeparatorText;
  const String shown = literalText_ ? Literal(text_) : text_;
  action->setSeparator(separator);
  action->setText(separator ? String() : shown);  // a separator line shows no text
  if (menu_) menu_->setTitle(shown);
  action->setVisible(visible_);
  action->setCheckable(checked_);  // an unchecked item shows no empty box
  action->setChecked(checked_);
  if (!shortcut_.isEmpty() && !menu_) action->setShortcut(ToKeySequence(shortcut_));
}

void MenuItem::SetText(const String& text) {
  text_ = text;
  ApplyToAction();
}

void MenuItem::SetLiteralText(bool literal) {
  literalText_ = literal;
  ApplyToAction();
}

void MenuItem::SetVisible(bool visible) {
  visible_ = visible;
  ApplyToAction();
}

void MenuItem::SetChecked(bool checked) {
  checked_ = checked;
  ApplyToAction();
}

void MenuItem::Trigger() {
  if (auto* app = Application::Current()) app->DoMenuCommand(*this);
}

void MenuItem::EnsureSubmenu() {
  if (menu_) return;
  QAction* old = action_.get();
  menu_ = std::make_unique<QMenu>();
  ApplyToAction();
  // An item that gets its first child becomes a submenu: its action is replaced
  // wherever it already stands.
  if (parent_ && parent_->menu_) {
    parent_->menu_->insertAction(old, menu_->menuAction());
    parent_->menu_->removeAction(old);
  }
}

void MenuItem::Append(std::unique_ptr<MenuItem> child) {
  EnsureSubmenu();
  child->parent_ = this;
  menu_->addAction(child->Action());
  children_.push_back(std::move(child));
}

MenuItem* MenuItem::Item(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return children_[static_cast<size_t>(index)].get();
}

MenuItem* MenuItem::Child(const String& name) const {
  for (const auto& child : children_)
    if (child->name_ == name) return child.get();
  return nullptr;
}

MenuItem* MenuItem::FindByName(const String& name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (MenuItem* found = child->FindByName(name)) return found;
  }
  return nullptr;
}

void MenuItem::AddChildActionTo(QMenuBar* bar) const {
  for (const auto& child : children_) bar->addAction(child->Action());
}

MenuBar::MenuBar() : MenuItem("MenuBar", String()) {}

// A window not shown yet would otherwise show a bar that is gone.
MenuBar::~MenuBar() { WindowRegistry::ForgetMenuBar(this); }

void MenuBar::Append(std::unique_ptr<MenuItem> menu) {
  menu->EnsureSubmenu();
  menu->parent_ = this;
  std::erase(bars_, nullptr);
  for (QMenuBar* bar : bars_) bar->addAction(menu->Action());
  children_.push_back(std::move(menu));
}

void MenuBar::AttachTo(QMenuBar* bar) {
  bars_.emplace_back(bar);
  AddChildActionTo(bar);
}
