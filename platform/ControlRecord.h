#pragma once
// A control's layout record: what the window builder applies, by property name,
// when it creates the control.
#include <QVariant>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"

class Control;

// A scoped enumeration of the layer (a window kind, an alignment).
template <class E>
concept LayerEnum = std::is_enum_v<E> && !std::is_convertible_v<E, int>;

// A value of a control record. An enumeration keeps its type, so that the
// control reads back that enumeration and a bare number in its place is refused.
struct RecordValue : QVariant {
  using QVariant::QVariant;
  RecordValue(const QVariant& value) : QVariant(value) {}
  template <LayerEnum E>
  RecordValue(E value) : QVariant(QVariant::fromValue(value)) {}
};

// The enumeration that a record value holds; raises for any other value.
template <LayerEnum E>
E RecordEnum(const QVariant& value, const char* property) {
  if (value.metaType() != QMetaType::fromType<E>())
    throw RuntimeException(std::string("The value of ") + property + " is not one of its enumerators");
  return value.value<E>();
}

using Setting = std::pair<const char*, RecordValue>;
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
