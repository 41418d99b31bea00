// The framework's own rules: versions compared field by field as numbers, the
// versions it accepts, and the language of its window.
#include <gtest/gtest.h>

#include "update/framework/Appcast.h"
#include "update/framework/UpdateTexts.h"

namespace {
struct Comparison {
  const char* name;
  const char* a;
  const char* b;
  int order;
};

const Comparison kComparisons[] = {
    {"Equal", "1.2.3", "1.2.3", 0},
    {"TwoDigitFieldIsHigher", "1.10.0", "1.9.0", 1},
    {"MissingFieldCountsZero", "1.2", "1.2.0", 0},
    {"ExtraFieldAbove", "1.2.0.1", "1.2", 1},
    {"LeadingZeros", "1.02", "1.2", 0},
    {"FieldsTooLongForANumber", "1.123456789012345678901", "1.123456789012345678900", 1},
    {"FirstFieldDecides", "2.0", "1.99.99", 1},
};

class CompareVersions : public ::testing::TestWithParam<Comparison> {};

TEST_P(CompareVersions, FieldByFieldAsNumbers) {
  const Comparison& c = GetParam();
  EXPECT_EQ(AppcastFormat::CompareVersions(c.a, c.b), c.order);
  EXPECT_EQ(AppcastFormat::CompareVersions(c.b, c.a), -c.order);
}

INSTANTIATE_TEST_SUITE_P(Versions, CompareVersions, ::testing::ValuesIn(kComparisons),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(IsVersion, OnlyDotSeparatedDigits) {
  for (const char* good : {"1", "1.0", "10.20.30", "0.0.0.1"}) EXPECT_TRUE(AppcastFormat::IsVersion(good)) << good;
  for (const char* bad : {"", "1.", ".1", "1..2", "1.0b2", "v1", " 1.0", "-1.0"})
    EXPECT_FALSE(AppcastFormat::IsVersion(bad)) << bad;
}

TEST(UpdateLanguage, FirstInterfaceLanguageElseEnglish) {
  const UpdateTexts& english = UpdateLanguage::For({"en-US"});
  EXPECT_STREQ(english.close, "Close");
  EXPECT_STREQ(UpdateLanguage::For({"fr-FR", "en"}).close, "Fermer");
  EXPECT_STREQ(UpdateLanguage::For({"de"}).close, "Schließen");
  EXPECT_STREQ(UpdateLanguage::For({"de_CH"}).close, "Schließen");
  EXPECT_EQ(&UpdateLanguage::For({"it-IT", "fr"}), &english);
  EXPECT_EQ(&UpdateLanguage::For({}), &english);
}
}  // namespace
