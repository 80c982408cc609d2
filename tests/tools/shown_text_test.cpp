// What the driver's messages show of a script line or a word from it: every character as it is but a
// control character or a byte that is not UTF-8, each byte of which shows as \xNN; at most 80
// characters, then "…".
#include "tools/driver/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace driver {
namespace {

using namespace std::string_literals;

TEST(ShownText, ControlCharactersAndBytesThatAreNotUtf8AreEscaped) {
  struct Case {
    const char* what;
    std::string text, shown;
  };
  const Case cases[] = {
      {"plain text, a backslash included", "click frmAg1.Command1 \\x1b", "click frmAg1.Command1 \\x1b"},
      {"characters of two, three and four bytes", "\u00e9 競馬 \U0001F40E", "\u00e9 競馬 \U0001F40E"},
      {"the last character there is", "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
      {"a no-break space (not C1)", "\xc2\xa0", "\xc2\xa0"},
      {"ESC", "\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
      {"NUL", "a\0b"s, "a\\x00b"},
      {"tab, carriage return, line feed", "a\tb\rc\nd", "a\\x09b\\x0dc\\x0ad"},
      {"DEL", "\x7f", "\\x7f"},
      {"C1 (NEL, CSI)", "\xc2\x85\xc2\x9b", "\\xc2\\x85\\xc2\\x9b"},
      {"CP932", "\x93\xfa\x96\x7b", "\\x93\\xfa\\x96{"},
      {"a byte that only continues a character", "\x80x", "\\x80x"},
      {"a character cut short",
       "\xe7\xab"
       "x",
       "\\xe7\\xabx"},
      {"a character cut short by the end", "x\xf0\x9f\x90", "x\\xf0\\x9f\\x90"},
      {"overlong forms", "\xc0\xaf\xe0\x80\xaf", "\\xc0\\xaf\\xe0\\x80\\xaf"},
      {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"bytes that start nothing", "\xff\xfe", "\\xff\\xfe"},
      {"nothing", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Escaped(c.text), c.shown);
    EXPECT_EQ(Shown(c.text), c.shown);
  }
}

// Cut where the 81st character shown would begin: a character or an escape whole, never in part.
TEST(ShownText, ALongTextIsCutAtEightyCharactersShown) {
  const std::string x76(76, 'x'), x80(80, 'x');
  std::string horses80;
  for (int i = 0; i < 80; ++i) horses80 += "馬";
  struct Case {
    const char* what;
    std::string text, shown;
  };
  const Case cases[] = {
      {"80 characters", x80, x80},
      {"81 characters", x80 + "y", x80 + "…"},
      {"80 characters of three bytes", horses80, horses80},
      {"81 characters of three bytes", horses80 + "馬", horses80 + "…"},
      {"an escape that ends at 80", x76 + "\x1b", x76 + "\\x1b"},
      {"an escape that would end beyond 80", x76 + "x\x1b", x76 + "x…"},
      {"a character after an escape that ends at 80", x76 + "\x1b" + "y", x76 + "\\x1b…"},
      {"a file of CP932", std::string(100, '\x93'),
       [] {
         std::string twenty;
         for (int i = 0; i < 20; ++i) twenty += "\\x93";
         return twenty + "…";
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Shown(c.text), c.shown);
  }
  // Escaped alone is never cut: a reason of the program's own is shown whole.
  EXPECT_EQ(Escaped(x80 + x80), x80 + x80);
}

// A file or folder name is shown whole up to 4,096 characters, an escape counting as the four it shows,
// and cut where the next would go beyond; a failure that names the file shows it so, and its reason
// escaped whole.
TEST(ShownText, ANameIsShownWholeUpToFourThousandAndNinetySixCharacters) {
  const std::string x4092(4092, 'x'), x4096(4096, 'x');
  struct Case {
    const char* what;
    std::string name, shown;
  };
  const Case cases[] = {
      {"4,096 characters", x4096, x4096},
      {"4,097 characters", x4096 + "y", x4096 + "…"},
      {"an escape that ends at 4,096", x4092 + "\x1b", x4092 + "\\x1b"},
      {"an escape that would end beyond 4,096", x4092 + "x\x1b", x4092 + "x…"},
      {"a short name with a bell", "a\x07.pdf", "a\\x07.pdf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ShownName(c.name), c.shown);
    EXPECT_EQ(ShownFileFailure("cannot write " + c.name + ": not\x1b writable", c.name),
              "cannot write " + c.shown + ": not\\x1b writable");
  }
  // A failure that does not start by naming the file is escaped whole, never cut.
  EXPECT_EQ(ShownFileFailure("the picture could not be made\x07 " + x4096 + x4096, "x.png"),
            "the picture could not be made\\x07 " + x4096 + x4096);
}

}  // namespace
}  // namespace driver
