#pragma once
// Declares the accessor of a class with one implicit instance, named after the
// class itself (`class MW& MW();`, see ImplicitInstance). Naming a function after
// a class is what makes code read `MW().CheckDiff()`; GCC's -Wshadow reports it as
// hiding the class's constructor, so the warning is silenced for this
// declaration alone.
#define DECLARE_IMPLICIT_ACCESSOR(Class)                                                              \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wshadow\"") class Class& Class(); \
  _Pragma("GCC diagnostic pop")
