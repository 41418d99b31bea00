#pragma once
// The names of the add-a-quantity row's units, in the language in force.
#include "platform/String.h"

namespace TimeUnit {
// The row's text in the language in force; empty for a row that is none.
String RowText(int row);
}  // namespace TimeUnit
