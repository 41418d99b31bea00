#pragma once
// The exception raised for an error inside the updater framework; its Message
// is readable by the user.
#include "platform/Exceptions.h"
#include "platform/String.h"

class NSExceptionMBS : public RuntimeException {
public:
  explicit NSExceptionMBS(const String& message) : RuntimeException(message.toStdString()) {}
  String Message() const { return String::fromStdString(what()); }
};
