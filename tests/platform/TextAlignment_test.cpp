// The one alignment coding of labels, text fields and list cells, as the
// widgets show it once a control record has set it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "platform/ControlRecord.h"
#include "platform/Exceptions.h"
#include "platform/Label.h"
#include "platform/TextField.h"

namespace {
struct AlignmentCase {
  const char* name;
  TextAlignment alignment;
  Qt::Alignment horizontal;
};

class TextAlignmentTest : public ::testing::TestWithParam<AlignmentCase> {};

TEST_P(TextAlignmentTest, LabelsAndFieldsPlaceTheirTextAsTheRecordSays) {
  const AlignmentCase& c = GetParam();
  Label label;
  label.Apply("TextAlign", Setting{"TextAlign", c.alignment}.second);
  EXPECT_EQ(label.TextAlign(), c.alignment);
  EXPECT_EQ(static_cast<QLabel*>(label.Widget())->alignment(), c.horizontal | Qt::AlignVCenter);
  label.SetMultiline(true);  // a wrapped text starts at the top, still placed across as coded
  EXPECT_EQ(static_cast<QLabel*>(label.Widget())->alignment(), c.horizontal | Qt::AlignTop);

  TextField field;
  field.Apply("Alignment", Setting{"Alignment", c.alignment}.second);
  EXPECT_EQ(static_cast<QLineEdit*>(field.Widget())->alignment(), c.horizontal | Qt::AlignVCenter);
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignmentTest,
                         ::testing::Values(AlignmentCase{"Default", TextAlignment::Default, Qt::AlignLeft},
                                           AlignmentCase{"Left", TextAlignment::Left, Qt::AlignLeft},
                                           AlignmentCase{"Centre", TextAlignment::Centre, Qt::AlignHCenter},
                                           AlignmentCase{"Right", TextAlignment::Right, Qt::AlignRight}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(TextAlignment, ARecordGivingABareNumberIsRefused) {
  // The labels' and the fields' numbers once differed; a number left in a record
  // would silently place the text elsewhere.
  Label label;
  EXPECT_THROW(label.Apply("TextAlign", Setting{"TextAlign", 1}.second), RuntimeException);
  TextField field;
  EXPECT_THROW(field.Apply("Alignment", Setting{"Alignment", 2}.second), RuntimeException);
}
}  // namespace
