#pragma once
// The record properties of one kind of control: each name with the type its
// value must hold and the setter that applies it. A value of another type, or
// outside its property's range, raises where the record is applied, as an
// unknown name does: `Width` "wide" or `TextSize` 12.7 stops the window's
// building instead of giving 0 or 12.
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <limits>
#include <type_traits>
#include <vector>

#include "platform/Color.h"
#include "platform/ControlRecord.h"
#include "platform/String.h"

// The values an integer property takes, both ends included.
struct RecordRange {
  int min = std::numeric_limits<int>::min();
  int max = std::numeric_limits<int>::max();
};
inline constexpr RecordRange kAnyInteger{};
inline constexpr RecordRange kNotNegative{0, std::numeric_limits<int>::max()};

// The value read as its property's type; each raises RuntimeException naming
// the property for a value of another type (a number for a Boolean, a text for
// a number, a real for an integer) or out of range.
bool RecordBool(const QVariant& value, const char* property);
int RecordInt(const QVariant& value, const char* property, RecordRange range = kAnyInteger);
String RecordText(const QVariant& value, const char* property);
// An RGB colour, written as the integer 0xRRGGBB.
Color RecordColor(const QVariant& value, const char* property);

template <class T>
T RecordRead(const QVariant& value, const char* property, RecordRange range) {
  if constexpr (std::is_same_v<T, bool>) return RecordBool(value, property);
  else if constexpr (std::is_same_v<T, int>) return RecordInt(value, property, range);
  else if constexpr (std::is_same_v<T, String>) return RecordText(value, property);
  else if constexpr (std::is_same_v<T, Color>) return RecordColor(value, property);
  else return RecordEnum<T>(value, property);
}

template <class C>
struct RecordProperty {
  const char* name;
  std::function<void(C&, const QVariant&)> apply;
};

// A property applied by a setter of the control; the setter's parameter gives
// the type the value must hold.
template <class C, class Arg>
RecordProperty<C> Property(const char* name, void (C::*set)(Arg), RecordRange range = kAnyInteger) {
  using T = std::remove_cvref_t<Arg>;
  return {name,
          [name, set, range](C& control, const QVariant& value) { (control.*set)(RecordRead<T>(value, name, range)); }};
}

// A property whose value, once read as a T, is applied by `apply(control, t)`.
template <class T, class C, class Apply>
RecordProperty<C> PropertyAs(const char* name, Apply apply, RecordRange range = kAnyInteger) {
  return {name, [name, apply, range](C& control, const QVariant& value) {
            apply(control, RecordRead<T>(value, name, range));
          }};
}

template <class C>
class PropertyTable {
public:
  PropertyTable(std::initializer_list<RecordProperty<C>> properties) : properties_(properties) {}

  // Applies the value when the table holds the property; false when it does not,
  // so that the control's base kind tries it.
  bool Apply(C& control, const String& property, const QVariant& value) const {
    for (const RecordProperty<C>& listed : properties_) {
      if (property != QLatin1String(listed.name)) continue;
      listed.apply(control, value);
      return true;
    }
    return false;
  }

private:
  std::vector<RecordProperty<C>> properties_;
};
