// The language switch: every module text, the menu texts, the texts it writes
// into the windows and the routines it ends with, for each language index.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>
#include <set>

#include "app/LanguagePass.h"
#include "app/MainMenuBar.h"
#include "platform/LanguageText.h"
#include "recent/OpenRecentModule_200.h"
#include "support/TestSupport.h"
#include "texts/RiredBasic.h"
#include "update/SparkleModule.h"
#include "windows/AboutDlg.h"
#include "windows/PrefsDlg.h"

namespace {
// The site links below are checked as built from this base.
const String kSite = ORVALIS_SITE_BASE;

// One row per language index: the texts expected after SetLangage. HelpFile is the suffix after
// "MacHelpOrvalis", and the French "&Fichier" keeps its mnemonic sign.
struct Expected {
  int Langage;
  const char *Warning, *StrFileNotFound, *StrWelcome, *STLangageText, *AutomaticLangage, *StrCancel, *STVersionText,
      *STLocalIPText, *InchesUnits;
  const char* AboutStr;
  const char *FichierMenu, *AideApropos, *AidePreferences, *MenuOpenRecent, *MenuSuppress, *MenuCheckUpdate,
      *CBUpdAtStart, *EmailTo, *StrRecentFilesLost, *StrNotWebConnected;
  const char* HelpFile;
  const char* QtCancel;  // the Cancel button Qt draws in its own dialogs
};

const Expected kLanguages[] = {
    {0,
     "Warning",
     "File not found.",
     "Wellcome in",
     "Langage choice",
     "Automatic",
     "Cancel",
     "Version ",
     "Local IP adress",
     "inches",
     "     Orvalis is a time computer.\n     Type F1 for access to the help file.\n"
     "     Modification date: February 7, 2012\n           Creation date: August 3, 2011",
     "File",
     "About Orvalis...",
     "Preferences...",
     "Open recents...",
     "Delete recents files entries",
     "Check for update",
     "Check for updates at start",
     "Suggestions and comments, write to:",
     "You really want to delete the list of recent files ?",
     "You are not connected to a network.\nYou cannot check for update...",
     "English.pdf",
     "Cancel"},
    {1,
     "Attention",
     "Fichier introuvable.",
     "Bienvenue dans",
     "Choix du langage",
     "Automatique",
     "Annuler",
     "Version ",
     "Adresse IP locale",
     "pouces",
     "     Orvalis est calculateur temporel.\n     Tapez F1 fpour accéder au fichier d'aide.\n"
     "     Date de modification: 7 février 2012\n            Date de création: 3 août 2011",
     "&Fichier",
     "À propos de Orvalis...",
     "Préférences...",
     "Ouvrir récents...",
     "Effacer les entrées de fichiers récents",
     "Vérifier les mises à jour",
     "Vérifier les mises à jour au démarrage",
     "Suggestions et remarques, écrivez à:",
     "Vous voulez vraiment effacer la liste des fichiers récents ?",
     "Vous n'êtes pas connectés à un réseau.\nVous ne pouvez vérifier les mises à jour...",
     "French.pdf",
     "Annuler"},
    {2,
     "Warnung",
     "Datei nicht gefunden.",
     "Willkommen",
     "Auswahl der Sprache",
     "Automatik",
     "Abbrechen",
     "Version",
     "lokale IP-Adresse",
     "inch",
     "   Orvalis ist ein Zeit Computer.\n   Geben Sie F1 für Zugriff in der Hilfe.\n\n"
     "   Datum der Änderung: 7. Februar 2012\n         Erstellungsdatum: 3. August 2011",
     "Ablage",
     "Über Orvalis...",
     "Einstellungen ...",
     "Zuletzt geöffnete...",
     "Löschen Sie die Einträge der zuletzt Dateien",
     "Nach Updates suchen",
     "Nach Updates beim Start",
     "Anregungen und Anmerkungen schreiben Sie bitte an:",
     "Sie wollen wirklich in die Liste der zuletzt geöffneten Dateien löschen?",
     "Sie sind nicht mit einem Netzwerk verbunden sind.\nSie können nicht nach Updates suchen...",
     "German.pdf",
     "Abbrechen"},
};

// Each instance starts and stops the program around one language row.
class RiredBasicTest : public ::testing::TestWithParam<Expected> {
protected:
  void SetUp() override { StartProgram(); }
  void TearDown() override { StopProgram(); }

  // The texts that must follow the language, as the program shows them.
  static std::vector<String> ShownTexts() {
    return {RiredBasic::Warning,
            RiredBasic::StrWelcome,
            RiredBasic::PrefsDlgTitle,
            RiredBasic::AboutStr,
            FichierMenu().Text(),
            AideApropos().Text(),
            MenuOpenRecent().Text(),
            MenuCheckUpdate().Text(),
            PrefsDlg().PBCancel().Caption(),
            PrefsDlg().CBUpdAtStart().Caption(),
            AboutDlg().STemailTo().Text(),
            SparkleModule::StrWarningForUpdate};
  }
  MsgBoxRecorder boxes_;
};

void ExpectTexts(const Expected& e) {
  EXPECT_EQ(RiredBasic::Warning, e.Warning);
  EXPECT_EQ(RiredBasic::StrFileNotFound, e.StrFileNotFound);
  EXPECT_EQ(RiredBasic::StrWelcome, e.StrWelcome);
  EXPECT_EQ(RiredBasic::STLangageText, e.STLangageText);
  EXPECT_EQ(RiredBasic::AutomaticLangage, e.AutomaticLangage);
  // "Ok" is the same in every language, both here and as the dialog's button caption, so it has no
  // column.
  EXPECT_EQ(RiredBasic::StrOk, "Ok");
  EXPECT_EQ(RiredBasic::StrCancel, e.StrCancel);
  EXPECT_EQ(RiredBasic::STVersionText, e.STVersionText);
  EXPECT_EQ(RiredBasic::STLocalIPText, e.STLocalIPText);
  EXPECT_EQ(RiredBasic::InchesUnits, e.InchesUnits);
  EXPECT_EQ(RiredBasic::AboutStr, e.AboutStr);
  EXPECT_EQ(FichierMenu().Text(), e.FichierMenu);
  EXPECT_EQ(AideApropos().Text(), e.AideApropos);
  EXPECT_EQ(AidePreferences().Text(), e.AidePreferences);
  EXPECT_EQ(MenuOpenRecent().Text(), e.MenuOpenRecent);
  EXPECT_EQ(MenuSuppress().Text(), e.MenuSuppress);
  EXPECT_EQ(MenuCheckUpdate().Text(), e.MenuCheckUpdate);
  EXPECT_EQ(PrefsDlg().PBOk().Caption(), "Ok");
  EXPECT_EQ(PrefsDlg().PBCancel().Caption(), e.StrCancel);
  EXPECT_EQ(PrefsDlg().CBUpdAtStart().Caption(), e.CBUpdAtStart);
  EXPECT_EQ(AboutDlg().STemailTo().Text(), e.EmailTo);
  EXPECT_EQ(OpenRecentModule_200::StrRecentFilesLost, e.StrRecentFilesLost);
  EXPECT_EQ(SparkleModule::StrNotWebConnected, e.StrNotWebConnected);
  // E.g. language 1 gives "MacHelpOrvalisFrench.pdf", and its address is kSite +
  // "/Contents/Orvalis/MacHelpOrvalisFrench.pdf".
  EXPECT_EQ(RiredBasic::HelpFileName, String("MacHelpOrvalis") + e.HelpFile);
  EXPECT_EQ(RiredBasic::URLHelpFileName, kSite + "/Contents/Orvalis/MacHelpOrvalis" + e.HelpFile);
  // A dialog button box Qt draws itself; '&' is removed because Qt marks mnemonics with it. The
  // check shows the switch also reaches Qt's own texts.
  const QDialogButtonBox qtButtons(QDialogButtonBox::Cancel);
  EXPECT_EQ(qtButtons.button(QDialogButtonBox::Cancel)->text().remove(u'&'), e.QtCancel);
}

TEST_P(RiredBasicTest, AssignsEveryTextOfTheLanguage) {
  // From another language, so that every text really changes.
  RiredBasic::Langage = (GetParam().Langage + 1) % 3;
  RiredBasic::SetLangage();
  RiredBasic::Langage = GetParam().Langage;
  RiredBasic::SetLangage();
  ExpectTexts(GetParam());
  // Again: the same result, the help file's suffix once.
  RiredBasic::SetLangage();
  ExpectTexts(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, RiredBasicTest, ::testing::ValuesIn(kLanguages));

// After a valid language, indices 3 and -1 leave every shown text as that language set it. Only
// the help names fall back to bare "MacHelp" and the two heights to 20.
TEST_P(RiredBasicTest, AnIndexOutsideTheLanguagesAssignsNoText) {
  RiredBasic::Langage = GetParam().Langage;
  RiredBasic::SetLangage();
  const std::vector<String> before = ShownTexts();
  // Both indices run one after the other against the same `before`, so neither may change a text.
  for (int outside : {3, -1}) {
    RiredBasic::Langage = outside;
    RiredBasic::SetLangage();
    EXPECT_EQ(ShownTexts(), before);
    EXPECT_EQ(RiredBasic::HelpFileName, "MacHelp");
    EXPECT_EQ(RiredBasic::URLHelpFileName, kSite + "/Contents/Orvalis/MacHelp");
    EXPECT_EQ(RiredBasic::PBHeight, 20);
    EXPECT_EQ(RiredBasic::ProgBarHeight, 20);
  }
}

TEST(RiredBasic, LinksAndNamesOfTheBuild) {
  MsgBoxRecorder boxes;
  StartProgram();
  EXPECT_EQ(RiredBasic::KestrineSiteURL, kSite + "/index.html");
  EXPECT_EQ(RiredBasic::KestrineSiteMail, ORVALIS_CONTACT_MAIL);
  EXPECT_EQ(RiredBasic::STCopyrightText, ORVALIS_COPYRIGHT);
  EXPECT_EQ(SparkleModule::StrUrlBase, kSite + "/Contents/Orvalis/");
  EXPECT_EQ(AboutDlg().STmailName().Text(), ORVALIS_CONTACT_NAME);
  // The results of a message box, as the module names them.
  EXPECT_EQ(RiredBasic::OKPressed, MsgBoxResult::OK);
  EXPECT_EQ(RiredBasic::NoPressed, MsgBoxResult::No);
  StopProgram();
}
// Every text of every language table is there in every language, and reads as
// UTF-8 (a byte of another encoding would show as a replacement character). The
// design leaves no text empty in any language; German "Version" has no
// trailing blank but is not empty.
TEST(RiredBasic, EveryTextIsThereInEveryLanguage) {
  // Table names are gathered so that the last loop can check that every expected table is
  // registered.
  std::set<std::string> tables;
  for (const LanguageTable* table : LanguageTable::All()) {
    tables.insert(table->Name());
    for (std::size_t row = 0; row < table->Rows().size(); ++row) {
      // Each row in each of kInterfaceLanguages languages: a pointer, a non-empty text, and no
      // U+FFFD once decoded.
      for (int language = 0; language < kInterfaceLanguages; ++language) {
        SCOPED_TRACE(testing::Message() << table->Name() << " row " << row << " language " << language);
        const char* text = (*table)[row].Utf8(language);
        ASSERT_NE(text, nullptr);
        EXPECT_STRNE(text, "");
        EXPECT_FALSE((*table)[row].In(language).contains(QChar::ReplacementCharacter));
      }
    }
  }
  // The check reaches the tables of every folder that holds texts.
  for (const char* expected :
       {"RiredBasic", "TimeCalc", "RiredDate", "RiredDate months", "RiredDate weekdays", "RiredDate long date",
        "NumberScanner range messages", "OpenRecentModule_200", "SparkleModule"}) {
    // A name missing here means that table's texts went unchecked above.
    EXPECT_TRUE(tables.contains(expected)) << expected;
  }
}
}  // namespace
