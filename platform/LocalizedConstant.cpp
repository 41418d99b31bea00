/*
 * Resolves a localised constant by reading its bundle file into a map from language to value and
 * taking the first entry that matches one of the user's preferred languages, with English as the
 * fallback. The preferred list comes from the locale environment variables; those variables, the
 * bundle path and the file are all read again on each call, so nothing is cached.
 */
#include "platform/LocalizedConstant.h"

#include <QStringList>
#include <map>

#include "platform/Application.h"
#include "platform/FolderItem.h"
#include "platform/ReadableFile.h"

namespace {
constexpr const char* kFolder = "Localized";
constexpr const char* kDevelopmentLanguage = "en";

// "de_CH.UTF-8@euro" -> "de"; "C" and "POSIX" -> "en".
String LanguageOf(const String& locale) {
  // The modifier, then the encoding, then the territory are cut off in turn; a value that is only
  // a language code comes through lower-cased.
  String code = locale.section(u'@', 0, 0).section(u'.', 0, 0).section(u'_', 0, 0).trimmed().toLower();
  if (code == u"c" || code == u"posix") return kDevelopmentLanguage;
  return code;
}

// The portable locale ("C", "C.UTF-8", "POSIX"), which is also the locale in
// force when none of the variables is set.
bool IsPortableLocale(const String& locale) {
  const String base = locale.section(u'@', 0, 0).section(u'.', 0, 0);
  // An unset locale gives an empty string, which counts as portable.
  return base.isEmpty() || base == u"C" || base == u"POSIX";
}

String LocaleSetting() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const String value = qEnvironmentVariable(variable);
    if (!value.isEmpty()) return value;
  }
  return String();
}

// The "language = value" lines of a constant's file.
std::map<String, String> ReadValues(const String& path) {
  std::map<String, String> values;
  int code = 0;
  const auto file = ReadableFile::Open(path, code);
  if (!file) return values;
  for (const String& line : String::fromUtf8(file->readAll()).split(u'\n')) {
    const String entry = line.trimmed();
    const qsizetype equals = entry.indexOf(u'=');
    if (entry.startsWith(u'#') || equals <= 0) continue;
    // Comment lines and lines with no key before "=" are skipped; keys are lower-cased to match
    // language codes, and a repeated key keeps its last value.
    values[entry.left(equals).trimmed().toLower()] = entry.mid(equals + 1).trimmed();
  }
  return values;
}

String ConstantPath(const String& name) {
  Application* app = Application::Current();
  const auto resources = app ? app->ResourcesFolder() : nullptr;
  if (!resources) return String();
  const auto folder = resources->Child(kFolder);
  const auto file = folder ? folder->Child(name + ".txt") : nullptr;
  return file ? file->AbsolutePath() : String();
}
}  // namespace

std::vector<String> PreferredLanguages() {
  const String locale = LocaleSetting();
  std::vector<String> languages;
  // LANGUAGE is consulted only for a locale that is not portable; the locale's own language is
  // added after its entries, so it may appear twice.
  if (!IsPortableLocale(locale)) {
    for (const String& entry : qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts)) {
      const String code = LanguageOf(entry);
      if (!code.isEmpty()) languages.push_back(code);
    }
  }
  const String code = LanguageOf(locale);
  if (!code.isEmpty()) languages.push_back(code);
  return languages;
}

String LocalizedConstant(const String& name) {
  const String path = ConstantPath(name);
  if (path.isEmpty()) return String();
  const std::map<String, String> values = ReadValues(path);
  for (const String& language : PreferredLanguages()) {
    if (auto found = values.find(language); found != values.end()) return found->second;
  }
  const auto english = values.find(kDevelopmentLanguage);
  return english != values.end() ? english->second : String();
}
