/*
 * Fills the range message templates for an interface language from a table of English, French and
 * German texts.
 */
#include "controls/RangeTemplates.h"

#include "platform/LanguageText.h"

namespace RangeTemplates {
namespace {
// The range messages' templates: the value goes at the ",", the limit after
// the end.
constexpr std::size_t kBelowMinimum = 0;
constexpr std::size_t kAboveMaximum = 1;
const LanguageTable kTemplates(
    "NumberScanner range messages",
    {
        {"The value (,) is less than the minimum allowed (", "La valeur (,) est inférieure au minimum permis (",
         "Der Wert (,) ist kleiner als die minimal zulässige ("},
        {"The value (,) is greater than the maximum allowed (", "La valeur (,) est supérieure au maximum permis (",
         "Der Wert (,) ist größer als die maximal erlaubte ("},
    });
}  // namespace

// A language IsInterfaceLanguage rejects returns at once and leaves strMin and strMax as the
// caller had them.
void Templates(int langage, String& strMin, String& strMax) {
  if (!IsInterfaceLanguage(langage)) return;
  strMin = kTemplates[kBelowMinimum].In(langage);
  strMax = kTemplates[kAboveMaximum].In(langage);
}
}  // namespace RangeTemplates
