// Language tables: a row puts its text only for an interface language, a row
// number outside the table is an error, and the registry of every table holds
// a table exactly while it lives.
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/LanguageText.h"

namespace {
String gCaption;

bool Registered(const LanguageTable* table) {
  const auto& all = LanguageTable::All();
  return std::find(all.begin(), all.end(), table) != all.end();
}

TEST(LanguageTable, PutsTextsOnlyInAnInterfaceLanguage) {
  const LanguageTable table("Test", {{&gCaption, "Date", "Date (fr)", "Datum"}, {"Year", "Année", "Jahr"}});
  for (int language : {-1, kInterfaceLanguages}) {
    SCOPED_TRACE(language);
    gCaption = "unchanged";
    table.Assign(language);
    EXPECT_EQ(gCaption, "unchanged");
    EXPECT_EQ(table[1].In(language), "");
  }
  table.Assign(kInterfaceLanguages - 1);
  EXPECT_EQ(gCaption, "Datum");
  EXPECT_EQ(table[1].In(0), "Year");
  EXPECT_THROW(table[2], std::out_of_range);
}

TEST(LanguageTable, IsRegisteredExactlyWhileItLives) {
  auto first = std::make_unique<LanguageTable>("First", std::initializer_list<LanguageText>{{"a", "b", "c"}});
  auto second = std::make_unique<LanguageTable>("Second", std::initializer_list<LanguageText>{{"a", "b", "c"}});
  const LanguageTable* gone = first.get();
  first.reset();
  EXPECT_FALSE(Registered(gone));
  EXPECT_TRUE(Registered(second.get()));
  const LanguageTable* last = second.get();
  second.reset();
  EXPECT_FALSE(Registered(last));
}
}  // namespace
