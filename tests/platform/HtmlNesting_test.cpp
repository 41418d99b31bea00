// The page markup as the view lays it out: nesting beyond the limits loses its
// tags and keeps its text, everything else stays as the page has it.
#include <gtest/gtest.h>

#include "platform/HtmlNesting.h"

namespace {
String Repeated(const char* part, int times) { return String(part).repeated(times); }

struct NestingCase {
  const char* name;
  String html;
  String capped;
};

const int kDeep = HtmlNesting::kMaxNesting;
const int kTables = HtmlNesting::kMaxTableNesting;

const NestingCase kCases[] = {
    {"OrdinaryPageUnchanged",
     "<!DOCTYPE html><html><head><title>Notes</title></head><body><!-- <div> --><p class=\"a>b\">One<br>two "
     "&lt;<table><tr><td>x</td></tr></table></body></html>",
     "<!DOCTYPE html><html><head><title>Notes</title></head><body><!-- <div> --><p class=\"a>b\">One<br>two "
     "&lt;<table><tr><td>x</td></tr></table></body></html>"},
    {"AtTheLimit", Repeated("<div>", kDeep) + "x" + Repeated("</div>", kDeep),
     Repeated("<div>", kDeep) + "x" + Repeated("</div>", kDeep)},
    {"OneLevelTooDeep", Repeated("<div>", kDeep) + "<b>x</b>" + Repeated("</div>", kDeep),
     Repeated("<div>", kDeep) + "x" + Repeated("</div>", kDeep)},
    {"FarTooDeepAndUnclosed", Repeated("<div>", 100000) + "x", Repeated("<div>", kDeep) + "x"},
    {"LevelsReopenAfterClosing", Repeated("<i>", kDeep) + "<b>a</b>" + Repeated("</i>", kDeep) + "<b>c</b>",
     Repeated("<i>", kDeep) + "a" + Repeated("</i>", kDeep) + "<b>c</b>"},
    {"EmptyElementsOpenNoLevel", Repeated("<div>", kDeep) + "<br><IMG src=x><hr/>x",
     Repeated("<div>", kDeep) + "<br><IMG src=x><hr/>x"},
    {"SpacedAndUpperCaseTagsCount", Repeated("< DIV >", kDeep) + "<b>x</ b>", Repeated("< DIV >", kDeep) + "x"},
    {"TablesAtTheLimit", Repeated("<table><tr><td>", kTables) + "x" + Repeated("</td></tr></table>", kTables),
     Repeated("<table><tr><td>", kTables) + "x" + Repeated("</td></tr></table>", kTables)},
    {"TableTooDeepLosesItsParts",
     Repeated("<table><tr><td>", kTables) +
         "<table><tr><th>a</th><td><table><tr><td>b</td></tr></table></td></tr>"
         "</table><b>c</b>" +
         Repeated("</td></tr></table>", kTables) + "<table><tr><td>d",
     Repeated("<table><tr><td>", kTables) + "ab<b>c</b>" + Repeated("</td></tr></table>", kTables) +
         "<table><tr><td>d"},
    {"TagWithoutItsEnd", "<div><b", "<div><b"},
    {"LessThanInText", "a < b <3 <", "a < b <3 <"},
};

class Capped : public ::testing::TestWithParam<NestingCase> {};

TEST_P(Capped, KeepsTheTextAndTheTagsWithinTheLimits) {
  EXPECT_EQ(HtmlNesting::Capped(GetParam().html), GetParam().capped);
}

INSTANTIATE_TEST_SUITE_P(Pages, Capped, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });
}  // namespace
