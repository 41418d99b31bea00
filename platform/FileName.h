#pragma once
// The system's file names are bytes, not text: most are UTF-8, but any byte
// other than "/" and NUL may stand in a name. A name read from the system or
// from a file must turn back into the very same bytes, or it no longer names
// its file.
//
// Valid UTF-8 reads as its characters. Every other byte b (always 0x80 or
// above) reads as the lone stand-in character U+DC00 + b, which no valid text
// holds and which writes back as the byte b.
#include <QByteArray>
#include "platform/String.h"

namespace FileName {
String Decode(const QByteArray& bytes);
// The inverse of Decode. A lone surrogate that is not a stand-in writes as
// U+FFFD, the way text that cannot be encoded does.
QByteArray Encode(const String& name);
}  // namespace FileName
