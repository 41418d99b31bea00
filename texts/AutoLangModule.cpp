#include "texts/AutoLangModule.h"

#include "platform/LocalizedConstant.h"
#include "platform/NumberText.h"
#include "platform/PopupMenu.h"
#include "texts/RiredBasic.h"

namespace AutoLangModule {
bool Automatic = false;
int AutoLangage = 0;

namespace {
constexpr int kAutomaticRow = 0;
constexpr int kNoRow = -1;

// Row r of 1 to 3 stands for the language r - 1; an index that no row stands
// for selects none.
int RowInForce() {
  if (Automatic) return kAutomaticRow;
  return RiredBasic::KnownLangage() ? RiredBasic::Langage + 1 : kNoRow;
}
}  // namespace

String kAutoLangage() { return LocalizedConstant("AutoLangModule.kAutoLangage"); }

int SystemLangage() { return ToInteger(Val(kAutoLangage())); }

int GetAutomaticLangage() {
  AutoLangage = SystemLangage();
  Automatic = true;
  return AutoLangage;
}

void SetPrefsLangage(PopupMenu& list) {
  list.DeleteAllRows();
  for (const String* row : {&RiredBasic::AutomaticLangage, &RiredBasic::EnglishLangage, &RiredBasic::FrenchLangage,
                            &RiredBasic::GermanLangage})
    list.AddRow(*row);
  list.SetListIndex(RowInForce());
}
}  // namespace AutoLangModule
