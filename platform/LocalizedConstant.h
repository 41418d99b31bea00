#pragma once
// Localised constants: texts whose value depends on the user's preferred
// language. Each one is a file of the bundle, Resources/Localized/<name>.txt,
// holding "language = value" lines ("#" starts a comment line).
#include <vector>
#include "platform/String.h"

// The user's preferred languages, most preferred first, as lower-case language
// codes ("fr", "de"): the entries of LANGUAGE (a colon-separated list), then the
// language of the locale, taken from the first of LC_ALL, LC_MESSAGES and LANG
// that is set. A locale "C" or "POSIX" stands for English and, as in gettext,
// makes LANGUAGE ignored; so does a locale that none of the three sets, which is
// the portable one. Territory, encoding and modifier are dropped
// ("de_CH.UTF-8@euro" is "de").
std::vector<String> PreferredLanguages();

// The value of the constant `name` for the first preferred language that has
// one, else its English ("en") value; empty when the bundle holds no such
// constant.
String LocalizedConstant(const String& name);
