#pragma once
// Menu items and the menu bar. An item carries a Name, a Text ("-" makes a
// separator line, "&" marks the letter of a keyboard mnemonic unless the item
// shows its text literally), a keyboard shortcut in the framework's notation ("Cmd+Q" is
// Ctrl+Q here, "F1" the function key), Visible, Checked and an Integer Tag.
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>
#include "platform/String.h"

class QAction;
class QMenu;
class QMenuBar;

// The standard Edit commands: the framework carries them out on the focused
// text field when the program's handler leaves the command to it.
enum class EditCommand { Undo, Cut, Copy, Paste, Clear, SelectAll };

class MenuItem {
public:
  MenuItem(const String& name, const String& text, const String& shortcut = String());
  virtual ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  String Name() const { return name_; }
  String Text() const { return text_; }
  void SetText(const String& text);
  String Shortcut() const { return shortcut_; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }
  // An item that shows a name the user chose (a file's) shows its text as it
  // stands: "&" is no mnemonic marker and a tab starts no shortcut column.
  bool LiteralText() const { return literalText_; }
  void SetLiteralText(bool literal);
  bool AutoEnable() const { return autoEnable_; }
  void SetAutoEnable(bool autoEnable) { autoEnable_ = autoEnable; }

  // The framework's variants of an item (application menu, preferences, quit).
  virtual bool IsQuitItem() const { return false; }
  virtual std::optional<EditCommand> StandardEditCommand() const { return std::nullopt; }

  virtual void Append(std::unique_ptr<MenuItem> child);
  int Count() const { return static_cast<int>(children_.size()); }
  MenuItem* Item(int index) const;
  // The direct child of that name, or null.
  MenuItem* Child(const String& name) const;
  // The item of that name at any depth below this one, or null.
  MenuItem* FindByName(const String& name) const;

  // Qt side, for the framework layer.
  QAction* Action() const;
  // Runs the item's command, as a choice of the user does.
  void Trigger();

protected:
  void EnsureSubmenu();
  void AddChildActionTo(QMenuBar* bar) const;
  friend class MenuBar;

private:
  void ApplyToAction();

  String name_, text_, shortcut_;
  bool visible_ = true, checked_ = false, autoEnable_ = true, literalText_ = false;
  int tag_ = 0;
  MenuItem* parent_ = nullptr;
  std::vector<std::unique_ptr<MenuItem>> children_;
  std::unique_ptr<QAction> action_;
  std::unique_ptr<QMenu> menu_;
};

class AppleMenuItem : public MenuItem {
public:
  using MenuItem::MenuItem;
};

class PrefsMenuItem : public MenuItem {
public:
  using MenuItem::MenuItem;
};

class QuitMenuItem : public MenuItem {
public:
  using MenuItem::MenuItem;
  bool IsQuitItem() const override { return true; }
};

// An item of the Edit menu that stands for one of the standard commands.
class EditMenuItem : public MenuItem {
public:
  EditMenuItem(const String& name, const String& text, const String& shortcut, EditCommand command)
      : MenuItem(name, text, shortcut), command_(command) {}
  std::optional<EditCommand> StandardEditCommand() const override { return command_; }

private:
  EditCommand command_;
};

// The bar itself is the root item; its children are the menus.
class MenuBar : public MenuItem {
public:
  MenuBar();
  ~MenuBar() override;
  // Shows this bar's menus in a window's Qt menu bar, for as long as that one
  // exists.
  void AttachTo(QMenuBar* bar);
  // Adds a menu to the bar.
  void Append(std::unique_ptr<MenuItem> menu) override;

private:
  std::vector<QPointer<QMenuBar>> bars_;
};
