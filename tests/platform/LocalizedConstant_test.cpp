// The user's preferred languages from the environment, and the localised
// constants of the bundle looked up for them.
#include <gtest/gtest.h>

#include "app/App.h"
#include "platform/LocalizedConstant.h"
#include "support/TestSupport.h"

namespace {
struct Environment {
  const char* Language;  // LANGUAGE
  const char* LcAll;
  const char* LcMessages;
  const char* Lang;
};

void SetEnvironment(const Environment& env) {
  const std::pair<const char*, const char*> variables[] = {
      {"LANGUAGE", env.Language}, {"LC_ALL", env.LcAll}, {"LC_MESSAGES", env.LcMessages}, {"LANG", env.Lang}};
  for (const auto& [name, value] : variables) {
    if (value) qputenv(name, value);
    else qunsetenv(name);
  }
}

struct LanguageCase {
  Environment Env;
  std::vector<String> Languages;
  const char* AutoLangage;  // the bundle's value for them
};

class LocalizedConstantTest : public ::testing::TestWithParam<LanguageCase> {
protected:
  void TearDown() override { SetEnvironment({}); }
};

TEST_P(LocalizedConstantTest, FollowsThePreferredLanguages) {
  SetEnvironment(GetParam().Env);
  EXPECT_EQ(PreferredLanguages(), GetParam().Languages);
  StartProgram();
  EXPECT_EQ(LocalizedConstant("AutoLangModule.kAutoLangage"), GetParam().AutoLangage);
  StopProgram();
}

INSTANTIATE_TEST_SUITE_P(
    Environments, LocalizedConstantTest,
    ::testing::Values(LanguageCase{{nullptr, nullptr, nullptr, nullptr}, {}, "0"},
                      LanguageCase{{nullptr, nullptr, nullptr, "fr_FR.UTF-8"}, {"fr"}, "1"},
                      LanguageCase{{nullptr, nullptr, nullptr, "de_CH.ISO-8859-1@euro"}, {"de"}, "2"},
                      LanguageCase{{nullptr, nullptr, nullptr, "es_ES.UTF-8"}, {"es"}, "0"},
                      // LC_ALL before LC_MESSAGES before LANG.
                      LanguageCase{{nullptr, "de_DE.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8"}, {"de"}, "2"},
                      LanguageCase{{nullptr, nullptr, "fr_FR.UTF-8", "de_DE.UTF-8"}, {"fr"}, "1"},
                      // LANGUAGE first, the first language with a value winning.
                      LanguageCase{{"eo:de:fr", nullptr, nullptr, "fr_FR.UTF-8"}, {"eo", "de", "fr", "fr"}, "2"},
                      LanguageCase{{"pt_BR::fr", nullptr, nullptr, "de_DE"}, {"pt", "fr", "de"}, "1"},
                      // The portable locale is English and overrides LANGUAGE; with no locale
                      // variable set, the locale is the portable one.
                      LanguageCase{{"fr", nullptr, nullptr, nullptr}, {}, "0"},
                      LanguageCase{{"fr", nullptr, nullptr, "C"}, {"en"}, "0"},
                      LanguageCase{{"de", "POSIX", nullptr, "fr_FR"}, {"en"}, "0"},
                      LanguageCase{{nullptr, nullptr, nullptr, "C.UTF-8"}, {"en"}, "0"}));

TEST(LocalizedConstant, AConstantTheBundleDoesNotHoldIsEmpty) {
  StartProgram();
  EXPECT_EQ(LocalizedConstant("NoSuchModule.kNothing"), "");
  StopProgram();
  EXPECT_EQ(LocalizedConstant("AutoLangModule.kAutoLangage"), "");  // no application, no bundle
}
}  // namespace
