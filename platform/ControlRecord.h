#pragma once
// A control's layout record: what the window builder applies, by property name,
// when it creates the control.
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

class Control;

using Setting = std::pair<const char*, QVariant>;
using Settings = std::vector<Setting>;
using ControlFactory = std::unique_ptr<Control> (*)();

template <class C>
std::unique_ptr<Control> Make() {
  return std::make_unique<C>();
}

struct ControlRecord {
  const char* Name;
  ControlFactory Create;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int TabIndex = 0;
  Settings Values = {};  // "Caption", "Text", "TextFont", "Bold", "TextAlign", ...
};
