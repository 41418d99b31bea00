// File names are bytes: every byte string reads as a name that writes back as
// the same bytes, and valid UTF-8 reads as its text.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "platform/FileName.h"

namespace {

// One named byte string. Text is the expected decoding for valid UTF-8 and stays empty for invalid
// input, where only the byte round trip is checked.
struct NameCase {
  const char* Name;
  QByteArray Bytes;
  String Text;  // what valid UTF-8 reads as; empty when not checked
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.Name; }

class FileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNameTest, BytesComeBackUnchanged) {
  const NameCase& c = GetParam();
  const String name = FileName::Decode(c.Bytes);
  EXPECT_EQ(FileName::Encode(name), c.Bytes);
  if (!c.Text.isEmpty()) {
    EXPECT_EQ(name, c.Text);
  }
}

// The last argument names each test after its case. The invalid rows cover Latin-1, stray
// continuation bytes, a truncated sequence, an overlong form, an encoded surrogate, a code point
// above U+10FFFF, and bytes 0xFF and 0xFE. The byte order mark row shows a BOM kept as U+FEFF,
// even at the start.
INSTANTIATE_TEST_SUITE_P(
    Names, FileNameTest,
    ::testing::Values(NameCase{"Ascii", "/home/u/Report", "/home/u/Report"},
                      NameCase{"Utf8", "/home/u/Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\x85",
                               QString::fromUtf8("/home/u/Café € 📅")},
                      NameCase{"Latin1", "/home/u/Caf\xE9", {}}, NameCase{"LoneContinuation", "/a\x80\xBF", {}},
                      NameCase{"Truncated", "/a\xE2\x82", {}}, NameCase{"Overlong", "/a\xC0\xAF", {}},
                      NameCase{"EncodedSurrogate", "/a\xED\xB2\x80", {}},
                      NameCase{"BeyondUnicode", "/a\xF4\x90\x80\x80", {}}, NameCase{"Ff", "/\xFF\xFE", {}},
                      NameCase{"ByteOrderMark", "\xEF\xBB\xBF/a/\xEF\xBB\xBFReport",
                               QChar(0xFEFF) + QString("/a/") + QChar(0xFEFF) + "Report"}),
    [](const ::testing::TestParamInfo<NameCase>& row) { return row.param.Name; });

TEST(FileNameRandomTest, AnyBytesComeBackUnchanged) {
  // Fixed seed 11, so every run tries the same 2000 strings of 0 to 11 bytes.
  QRandomGenerator random(11);
  for (int round = 0; round < 2000; ++round) {
    QByteArray bytes(static_cast<int>(random.bounded(12)), '\0');
    for (char& b : bytes) b = static_cast<char>(random.bounded(256));
    ASSERT_EQ(FileName::Encode(FileName::Decode(bytes)), bytes) << bytes.toHex().constData();
  }
}

TEST(FileNameTextTest, TextThatIsNotAName) {
  const char16_t loneHigh[] = {u'a', 0xD800, u'b'};
  // Encoding is not the inverse for any text: a lone high surrogate, which no byte string decodes
  // to, is written as EF BF BD, the UTF-8 of U+FFFD.
  EXPECT_EQ(FileName::Encode(String(reinterpret_cast<const QChar*>(loneHigh), 3)),
            "a\xEF\xBF\xBD"
            "b");
}
}  // namespace
