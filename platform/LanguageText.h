#pragma once
// The interface's texts in each of its languages. Every localised text is a row
// of a language table: where the text goes, then its English, French and German
// forms, one column per language. A row takes exactly one text per language, so
// adding a language is one more column in every table and a row that lacks it
// does not compile.
#include <array>
#include <initializer_list>
#include <span>
#include <variant>
#include <vector>
#include "platform/String.h"

class MenuItem;

// The interface languages, numbered as the preferences file stores them:
// 0 English, 1 French, 2 German.
constexpr int kInterfaceLanguages = 3;
constexpr bool IsInterfaceLanguage(int language) { return language >= 0 && language < kInterfaceLanguages; }
// Each interface language's ISO 639-1 code, by number.
constexpr const char* kInterfaceLanguageCodes[kInterfaceLanguages] = {"en", "fr", "de"};

// Where a row's text goes when its table is assigned: nowhere (the text is read
// where it is needed), a text variable, a menu item's text, or a setter (a
// caption, a title, a help tag).
using TextTarget = std::variant<std::monostate, String*, MenuItem& (*)(), void (*)(const String&)>;

class LanguageText {
public:
  // Source texts are UTF-8; "\n" separates the lines of a text of several lines.
  LanguageText(const char* english, const char* french, const char* german)
      : LanguageText(std::monostate(), english, french, german) {}
  LanguageText(TextTarget target, const char* english, const char* french, const char* german)
      : target_(target), byLanguage_{english, french, german} {}

  // The text in `language`; empty for a number that is no interface language.
  String In(int language) const;
  // The source bytes in `language`, which must be an interface language.
  const char* Utf8(int language) const { return byLanguage_[language]; }
  // Puts the text in `language` where the row says; a number that is no
  // interface language puts nothing anywhere.
  void Assign(int language) const;

private:
  TextTarget target_;
  std::array<const char*, kInterfaceLanguages> byLanguage_;
};

// A named table of rows. Every table registers itself, so that one check can
// go through all the texts of the program in every language.
class LanguageTable {
public:
  LanguageTable(const char* name, std::initializer_list<LanguageText> rows);
  ~LanguageTable();
  LanguageTable(const LanguageTable&) = delete;
  LanguageTable& operator=(const LanguageTable&) = delete;

  const char* Name() const { return name_; }
  std::span<const LanguageText> Rows() const { return rows_; }
  const LanguageText& operator[](std::size_t row) const { return rows_.at(row); }
  // Assigns every row in `language`, in table order; a number that is no
  // interface language assigns none.
  void Assign(int language) const;

  // Every table of the program.
  static const std::vector<const LanguageTable*>& All();

private:
  const char* name_;
  std::vector<LanguageText> rows_;
};
