#pragma once
// Tables of interface texts, one row per text with its English, French and
// German forms, assigned together for the interface language.
#include <cstddef>
#include "app/RiredBasic.h"
#include "platform/String.h"

struct LanguageText {
  String* Target;
  const char* ByLanguage[RiredBasic::kLangages];  // UTF-8
};

// Assigns every text of the table for the interface language; any other
// language assigns none.
template <std::size_t N>
void AssignLanguageTexts(const LanguageText (&texts)[N]) {
  if (!RiredBasic::KnownLangage()) return;
  for (const LanguageText& text : texts) *text.Target = String::fromUtf8(text.ByLanguage[RiredBasic::Langage]);
}
