#include "platform/LanguageText.h"

#include "platform/MenuItem.h"

namespace {
std::vector<const LanguageTable*>& Registry() {
  static std::vector<const LanguageTable*> tables;
  return tables;
}

// Overloads of what a row does with its text, one per kind of target.
struct Put {
  const String& text;
  // A row without a target: its text is read from the table where it is needed.
  void operator()(std::monostate) const {}
  void operator()(String* variable) const { *variable = text; }
  void operator()(MenuItem& (*item)()) const { item().SetText(text); }
  void operator()(void (*setter)(const String&)) const { setter(text); }
};
}  // namespace

String LanguageText::In(int language) const {
  if (!IsInterfaceLanguage(language)) return String();
  return String::fromUtf8(byLanguage_[language]).replace(u'\n', EndOfLine);
}

void LanguageText::Assign(int language) const {
  if (!IsInterfaceLanguage(language)) return;
  const String text = In(language);
  std::visit(Put{text}, target_);
}

LanguageTable::LanguageTable(const char* name, std::initializer_list<LanguageText> rows) : name_(name), rows_(rows) {
  Registry().push_back(this);
}

LanguageTable::~LanguageTable() { std::erase(Registry(), this); }

void LanguageTable::Assign(int language) const {
  for (const LanguageText& row : rows_) row.Assign(language);
}

const std::vector<const LanguageTable*>& LanguageTable::All() { return Registry(); }
