#pragma once
// Exceptions raised by the framework layer and the program.
#include <stdexcept>
#include <string>

class RuntimeException : public std::runtime_error {
public:
  explicit RuntimeException(const std::string& message) : std::runtime_error(message) {}
};

// Raised by an accessor that finds no object.
class NilObjectException : public RuntimeException {
public:
  explicit NilObjectException(const std::string& what) : RuntimeException("Nil object: " + what) {}
};

class OutOfBoundsException : public RuntimeException {
public:
  explicit OutOfBoundsException(const std::string& what) : RuntimeException("Out of bounds: " + what) {}
};

// Raised by a stream that cannot read or write (the reader treats it as a failure).
class IOException : public RuntimeException {
public:
  explicit IOException(const std::string& what) : RuntimeException(what) {}
};
