// The Edit menu chosen from the keyboard on a real X server (the test command
// runs it with no window manager and with one): F10, Right to Edit, Down into
// the menu, Down to the item and Return act on the H field as the mouse does,
// on the selection the field had when the menu bar took the keyboard.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <optional>

#include "app/MainMenuBar.h"
#include "calculator/MW.h"
#include "support/TestSupport.h"
#include "support/XServerKeys.h"
#include "windows/SplashScreen.h"

namespace {
constexpr int kWaitMs = 5000;

struct EditWalk {
  const char* name;
  MenuItem& (*item)();
  const char* clipboardBefore;
  bool selectedBefore;      // "42" selected, else the cursor after it
  const char* typedBefore;  // keys typed over the selection before the menu, or null
  const char* textAfter;
  const char* clipboardAfter;
  const char* textAfterTyping7;  // null where the item leaves no telling selection
};

void PrintTo(const EditWalk& walk, std::ostream* out) { *out << walk.name; }

const EditWalk kWalks[] = {
    {"Undo", []() -> MenuItem& { return EditUndo(); }, "", true, "5", "42", "", nullptr},
    {"Cut", []() -> MenuItem& { return EditCut(); }, "", true, nullptr, "", "42", "7"},
    {"Copy", []() -> MenuItem& { return EditCopy(); }, "", true, nullptr, "42", "42", "7"},
    {"Paste", []() -> MenuItem& { return EditPaste(); }, "9", true, nullptr, "9", "9", "97"},
    {"Clear", []() -> MenuItem& { return EditEffacer(); }, "", true, nullptr, "", "", "7"},
    {"SelectAll", []() -> MenuItem& { return EditSelectAll(); }, "", false, nullptr, "42", "", "7"},
};

class EditMenuKeyboardTest : public ::testing::TestWithParam<EditWalk> {
protected:
  void SetUp() override {
    if (!OnXServer()) GTEST_SKIP() << "needs an X server: run it through ctest, which starts one";
    MovePointerAway();
    StartProgram();
    SplashScreen().CacheSplashScreen();
    Field().SetFocus();
    ExpectKeyboardIn(MW().FrameWidget(), "the main window, shown");
  }
  void TearDown() override { StopProgram(); }

  static TextField& Field() { return MW().CEditNum1().EF(); }
  static QString FieldText() { return Field().Text(); }

  // Down in the open menu until `item` is highlighted, then Return.
  static void ChooseInOpenMenu(const MenuItem& item) {
    QMenu* menu = EditMenu().Action()->menu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == menu; }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->activeAction() != nullptr; }, kWaitMs));
    for (int press = 0; press < menu->actions().size() && menu->activeAction() != item.Action(); ++press) {
      const QAction* before = menu->activeAction();
      PressKey("Down");
      ASSERT_TRUE(QTest::qWaitFor([&] { return menu->activeAction() != before; }, kWaitMs));
    }
    ASSERT_EQ(menu->activeAction(), item.Action());
    PressKey("Return");
  }

  MsgBoxRecorder boxes_;
};

TEST_P(EditMenuKeyboardTest, TheItemActsOnTheFieldAsFromTheMouse) {
  const EditWalk& walk = GetParam();
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(walk.clipboardBefore);
  Field().SetText("42");
  if (walk.selectedBefore) Field().SelectAll();
  if (walk.typedBefore) {
    PressKey(walk.typedBefore);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FieldText() == walk.typedBefore; }, kWaitMs));
  }

  PressKey("F10");
  PressKey("Right");
  PressKey("Down");
  ChooseInOpenMenu(walk.item());
  EXPECT_TRUE(QTest::qWaitFor(
      [] { return !QApplication::activePopupWidget() && QApplication::focusWidget() == Field().Widget(); }, kWaitMs));
  EXPECT_TRUE(QTest::qWaitFor([&] { return FieldText() == walk.textAfter; }, kWaitMs))
      << "the field holds \"" << FieldText().toStdString() << "\"";
  EXPECT_EQ(clipboard->text(), walk.clipboardAfter);

  if (walk.textAfterTyping7) {
    PressKey("7");
    EXPECT_TRUE(QTest::qWaitFor([&] { return FieldText() == walk.textAfterTyping7; }, kWaitMs))
        << "the field holds \"" << FieldText().toStdString() << "\"";
  }
  EXPECT_EQ(boxes_.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(EditItems, EditMenuKeyboardTest, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<EditWalk>& row) { return row.param.name; });
}  // namespace
