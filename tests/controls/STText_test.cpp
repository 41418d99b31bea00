// The self-sizing label: measured on SetText only, with its margin and the bold
// allowance; the font description passed as one argument.
#include "controls/STText.h"

#include "controls/FieldHost.h"
#include "platform/NumberText.h"

namespace {
class STTextTest : public FieldHostTest<STText> {
protected:
  static STText& Caption() { return Field(); }
  static Label& ST() { return Field().ST(); }
  // One line of `text` as the label's font measures it.
  static int Measured(const String& text, int size, bool bold, bool italic = false) {
    Graphics g;
    g.TextSize = size;
    g.Bold = bold;
    g.Italic = italic;
    return ToInteger(g.StringWidth(text) + (bold ? 0.3 * g.TextHeight() : 0.0));
  }
};

// Until SetText the control keeps the 100 x 22 the host gave it; the size and bold setters restyle
// without measuring.
TEST_F(STTextTest, KeepsItsHostsSizeUntilItsTextIsSet) {
  EXPECT_EQ(Caption().Width(), 100);
  EXPECT_EQ(Caption().Height(), 22);
  Caption().SetTextSize(18);
  Caption().SetTextBold(true);
  EXPECT_EQ(Caption().Width(), 100);
}

TEST_F(STTextTest, AnEmptyTextLeavesOnlyTheMarginAndTheLabelsHeight) {
  // An empty text is 0 wide and the label keeps a height of 20. The control adds the margin on
  // each side, 0 + 2 × 3 = 6 by 20 + 2 × 3 = 26, and places the label at 3,3.
  Caption().SetTextMargin(3);
  Caption().SetText("");
  EXPECT_EQ(ST().Width(), 0);
  EXPECT_EQ(ST().Height(), 20);
  EXPECT_EQ(Caption().Width(), 6);
  EXPECT_EQ(Caption().Height(), 26);
  EXPECT_EQ(ST().Left(), 3);
  EXPECT_EQ(ST().Top(), 3);
  // After a measured text the label keeps its measured height.
  Caption().SetText("Year");
  const int height = ST().Height();
  Caption().SetText("");
  EXPECT_EQ(ST().Height(), height);
  EXPECT_EQ(Caption().Width(), 6);
}

TEST_F(STTextTest, SetTextMeasuresInTheLabelsFontAndOtherSettersOnlyRestyle) {
  // The default size is 12, and with no margin set the control matches the label exactly.
  Caption().SetText("Minutes");
  EXPECT_EQ(ST().Width(), Measured("Minutes", 12, false));
  EXPECT_EQ(Caption().Width(), ST().Width());
  EXPECT_EQ(Caption().Height(), ST().Height());
  const int plainHeight = ST().Height();

  // Bold alone keeps the old width; the next SetText remeasures with the bold allowance and leaves
  // the height unchanged.
  Caption().SetTextBold(true);
  EXPECT_EQ(ST().Width(), Measured("Minutes", 12, false));
  Caption().SetText("Minutes");
  EXPECT_EQ(ST().Width(), Measured("Minutes", 12, true));
  EXPECT_EQ(ST().Height(), plainHeight);

  Caption().SetTextSize(18);
  Caption().SetText("Minutes");
  EXPECT_EQ(ST().Width(), Measured("Minutes", 18, true));
  EXPECT_GT(ST().Height(), plainHeight);

  const int width = Caption().Width();
  // ReSetText replaces the text without measuring, so the control keeps its width.
  Caption().ReSetText("Minutes and seconds");
  EXPECT_EQ(Caption().Width(), width);
  EXPECT_EQ(ST().Text(), "Minutes and seconds");
}

TEST_F(STTextTest, AFontGivenWithTheTextStaysOnTheLabel) {
  TFont font;
  font.Init();
  EXPECT_EQ(font.Name, "System");
  font.Size = 16;
  font.Italic = true;
  font.Colour = Color(0x0000FF);
  // The font passed with the text styles the label and stays for later SetText calls, which then
  // measure in italic at size 16.
  Caption().SetText("Hour", font);
  EXPECT_EQ(ST().TextSize(), 16);
  EXPECT_TRUE(ST().Italic());
  EXPECT_EQ(ST().TextColor(), Color(0x0000FF));
  Caption().SetText("Second");
  EXPECT_EQ(ST().Width(), Measured("Second", 16, false, true));
  Caption().SetTextMargin(2);
  Caption().SetText("Second");
  // A margin of 2 on each side makes the control the label's width + 4, with the label at Left 2.
  EXPECT_EQ(Caption().Width(), ST().Width() + 4);
  EXPECT_EQ(ST().Left(), 2);
}
}  // namespace
