/*
 * Reads a record's QVariant values as the types their properties need, going by the variant's own
 * type id rather than converting it, so a text or a real never quietly becomes a number. Every
 * refusal goes through Refuse, whose message gives the property, the value, its type name and what
 * was wanted. Integers and colours share IntegerOf, which checks the integer kind before any
 * range.
 */
#include "platform/PropertyTable.h"

#include <string>

#include "platform/Exceptions.h"

namespace {
// RecordColor accepts 0 through this value, so -1 and 0x1000000 are refused.
constexpr long long kLargestColour = 0xFFFFFF;

[[noreturn]] void Refuse(const QVariant& value, const char* property, const char* wanted) {
  // The type name can be null, as for a QVariant that holds nothing, and the message then says "no
  // value" instead.
  throw RuntimeException(std::string("The value of ") + property + " (" + value.toString().toStdString() + ", " +
                         (value.metaType().name() ? value.metaType().name() : "no value") + ") is not " + wanted);
}

bool IsInteger(const QVariant& value) {
  // Only the four integer type ids pass: Double, Bool and QString are refused even where
  // toLongLong would convert them, so TextSize 12.7 raises instead of becoming 12.
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return true;
    default: return false;
  }
}

// The integer a record holds, with the unsigned kinds kept apart from their
// wrapped negative values.
long long IntegerOf(const QVariant& value, const char* property) {
  if (!IsInteger(value)) Refuse(value, property, "an integer");
  // A ULongLong above the largest long long, such as 2^63, would wrap to a negative number in
  // toLongLong, so it is refused here.
  if (value.typeId() == QMetaType::ULongLong &&
      value.toULongLong() > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
    Refuse(value, property, "in its range");
  return value.toLongLong();
}
}  // namespace

bool RecordBool(const QVariant& value, const char* property) {
  if (value.typeId() != QMetaType::Bool) Refuse(value, property, "true or false");
  return value.toBool();
}

int RecordInt(const QVariant& value, const char* property, RecordRange range) {
  const long long number = IntegerOf(value, property);
  // With kNotNegative, -1 raises with "between 0 and 2147483647"; the temporary string lives until
  // Refuse has copied it into the message.
  if (number < range.min || number > range.max)
    Refuse(value, property, ("between " + std::to_string(range.min) + " and " + std::to_string(range.max)).c_str());
  // The range check above bounds the number by two ints, so the cast loses nothing.
  return static_cast<int>(number);
}

String RecordText(const QVariant& value, const char* property) {
  if (value.typeId() != QMetaType::QString) Refuse(value, property, "a text");
  return value.toString();
}

Color RecordColor(const QVariant& value, const char* property) {
  const long long rgb = IntegerOf(value, property);
  if (rgb < 0 || rgb > kLargestColour) Refuse(value, property, "a colour 0xRRGGBB");
  return Color(static_cast<uint32_t>(rgb));
}
