// The file-error messages: which codes show a box, its text and title in the
// three languages.
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "app/App.h"
#include "app/LanguagePass.h"
#include "platform/FolderItem.h"
#include "platform/TextInputStream.h"
#include "support/TestSupport.h"
#include "texts/FileErrors.h"
#include "texts/RiredBasic.h"

namespace {

// The fixture starts the program for each test and gives it a fresh empty temporary folder, so the
// file named in ItemLeaving never exists.
class FileErrorsTest : public ::testing::Test {
protected:
  void SetUp() override {
    StartProgram();
    // The recorder is cleared after StartProgram, so the box counts below start at zero.
    boxes_.Clear();
  }
  void TearDown() override { StopProgram(); }

  // An item named "MacPrefsOrvalis.txt" whose opening left `code`.
  FolderItem ItemLeaving(int code) {
    FolderItem item(folder_.path() + "/MacPrefsOrvalis.txt");
    // Only kFileNotFound is produced by really opening the missing file. For any other code the
    // item is left unopened, and the check records a failure unless the fresh item already reports
    // that code.
    if (code == FolderItem::kFileNotFound) item.OpenAsTextFile();
    EXPECT_EQ(item.LastErrorCode(), code);
    return item;
  }

  QTemporaryDir folder_;
  MsgBoxRecorder boxes_;
};

// Per language index: the box title, the not-found text and the unknown-error text.
struct LanguageCase {
  int Langage;
  const char *Title, *NotFound, *Unknown;
};

TEST_F(FileErrorsTest, TextAndTitleFollowTheLanguage) {
  const LanguageCase cases[] = {
      {0, "Warning !", "MacPrefsOrvalis.txt\nFile not found.",
       "Error Read/Write. file: MacPrefsOrvalis.txt\nUnknown error I/O  (-39)."},
      {1, "Attention !", "MacPrefsOrvalis.txt\nFichier introuvable.",
       "Erreur Lecture/Ecriture. Fichier: MacPrefsOrvalis.txt\nErreur inconnue E/S  (-39)."},
      {2, "Warnung !", "MacPrefsOrvalis.txt\nDatei nicht gefunden.",
       "Fehler Lesen/Schreiben. Datei: MacPrefsOrvalis.txt\nUnbekannter Fehler I / O (-39)."},
  };
  for (const LanguageCase& c : cases) {
    SCOPED_TRACE(c.Langage);
    RiredBasic::Langage = c.Langage;
    RiredBasic::SetLangage();
    // Cleared at each language, so the counts 0, 1 and 2 below are per language.
    boxes_.Clear();

    // AfficheFileError returns true and shows nothing for an item without error, and returns false
    // with one caution box for a missing file.
    EXPECT_TRUE(App().AfficheFileError(ItemLeaving(FolderItem::kNoError)));
    EXPECT_EQ(boxes_.Count(), 0);

    EXPECT_FALSE(App().AfficheFileError(ItemLeaving(FolderItem::kFileNotFound)));
    ASSERT_EQ(boxes_.Count(), 1);
    EXPECT_EQ(boxes_.Last().Text, c.NotFound);
    EXPECT_EQ(boxes_.Last().Title, c.Title);
    EXPECT_EQ(boxes_.Last().Style, MsgBoxStyle(MsgBoxIcon::Caution));

    // The code passed picks the text, not the item's own: the item reports no error, yet -39 is
    // outside the known codes and is shown in parentheses, e.g. "(-39)".
    App().TrouveFileErreur(ItemLeaving(FolderItem::kNoError), -39);
    ASSERT_EQ(boxes_.Count(), 2);
    EXPECT_EQ(boxes_.Last().Text, c.Unknown);
    EXPECT_EQ(boxes_.Last().Title, c.Title);
  }
}

TEST_F(FileErrorsTest, EachKnownCodeHasItsOwnMessage) {
  RiredBasic::Langage = 0;
  RiredBasic::SetLangage();
  // Codes 100 to 105 each give the item's name, a newline and their own line. 106 and 0, on either
  // side of that range, fall to the unknown-error form, which carries the code.
  const std::pair<int, const char*> known[] = {{100, "Destination does not exist."},
                                               {101, "File not found."},
                                               {102, "Access denied."},
                                               {103, "Out of memory."},
                                               {104, "File in use."},
                                               {105, "Invalid name or file already exist."}};
  for (const auto& [code, text] : known) EXPECT_EQ(FileErrors::Message("f", code), String("f\n") + text);
  EXPECT_EQ(FileErrors::Message("f", 106), "Error Read/Write. file: f\nUnknown error I/O  (106).");
  EXPECT_EQ(FileErrors::Message("f", 0), "Error Read/Write. file: f\nUnknown error I/O  (0).");
}

// The second argument is a code taken as no failure: the same missing item gives true and no box
// when kFileNotFound is accepted, but false and one box when kAccessDenied is.
TEST_F(FileErrorsTest, TheAcceptedCodeShowsNothing) {
  const FolderItem missing = ItemLeaving(FolderItem::kFileNotFound);
  EXPECT_TRUE(App().AfficheFileError(missing, FolderItem::kFileNotFound));
  EXPECT_EQ(boxes_.Count(), 0);
  EXPECT_FALSE(App().AfficheFileError(missing, FolderItem::kAccessDenied));
  EXPECT_EQ(boxes_.Count(), 1);
}
}  // namespace
