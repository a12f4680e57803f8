/*
 * Checks three text helpers: split, the text-record format and format_text. The record tests go
 * through encode and decode together, because the promise is that whatever was read survives being
 * written, while malformed pieces are dropped without harming their neighbours.
 */
#include "core/text.hpp"

#include <gtest/gtest.h>

#include "core/languages/format_text.hpp"
#include "core/storage/text_records.hpp"

namespace zumbelo {
namespace {

using texts = std::vector<std::string>;

TEST(split, drops_only_the_empty_pieces_at_the_ends) {
  // One empty piece goes at each end and the inner one stays. Two leading separators therefore
  // still leave one empty piece, as the next line shows.
  EXPECT_EQ(split(";a;;b;", ";"), (texts{"a", "", "b"}));
  EXPECT_EQ(split(";;a", ";"), (texts{"", "a"}));
  EXPECT_EQ(split("key<=>5", "<=>"), (texts{"key", "5"}));
  EXPECT_EQ(split("whole", ","), texts{"whole"});
  EXPECT_EQ(split(""), texts{});
}

TEST(text_records, come_back_with_their_types) {
  const text_records records{.values = {{"a", true}, {"b", 3.0}, {12.0, 1'700'000'000.0}},
                             .tables = {{"c", {{"x", "y"}}}}};
  // The numeric key 12 is written ahead of the text keys, and whole numbers are written without
  // decimals.
  EXPECT_EQ(encode_records(records), "12<=>1700000000~a<=>true~b<=>3~c:x<=>y~");
  EXPECT_EQ(decode_records(encode_records(records)), records);
}

TEST(text_records, skip_broken_records_and_let_the_later_one_win) {
  const text_records expected{.values = {{"a", 2.0}}, .tables = {{"t", {{1.0, false}}}}};
  // a takes its later value 2, and the table t replaces the plain value t. The rest lacks a key, a
  // value or the <=> between them.
  EXPECT_EQ(decode_records("a<=>1~b<=>~~:~x:~<=>~t<=>1~t:1<=>false~a<=>2~junk"), expected);
}

TEST(text_records, read_back_as_they_were_written) {
  for (const char* text : {"a<=><=>1~", "<=><=>4~", "::x<=>5~", "t:x<=><=>2~", "k<=>b:x<=>3~",
                           "a<=>1<=>2~c:d:e<=>4~"}) {
    const text_records read = decode_records(text);
    // What the first reading yields is left open; only a second round trip must not change it.
    EXPECT_EQ(decode_records(encode_records(read)), read) << text;
  }
  // What the format cannot hold is left out, and spoils nothing around it.
  const text_records unwritable{
      .values = {{"", 1.0}, {"a", ""}, {"b", "x~c<=>9"}, {"d", "p:q"}, {"e<=>f", 2.0}, {"g", 5.0}},
      .tables = {{"t", {{"", 1.0}, {"u", "v:w"}, {"x", 6.0}}}, {"s:s", {{"y", 7.0}}}}};
  // Only g and x survive. The others have an empty key or value, or contain one of the marks ~, :
  // and <=> that the format uses itself.
  EXPECT_EQ(decode_records(encode_records(unwritable)),
            (text_records{.values = {{"g", 5.0}}, .tables = {{"t", {{"x", 6.0}}}}}));
}

TEST(format_text, fills_what_it_can_and_leaves_the_rest_as_written) {
  struct row {
    const char* text;
    texts arguments;
    const char* expected;
  };
  // Arguments that do not suit their placeholder, such as many or 1e300 for %d, go in as written.
  // Inserted text is not scanned again, so an argument of %s%n stays as it is, and spare arguments
  // are ignored.
  const row table[] = {
      {"%s has %d coins", {"Ann", "12"}, "Ann has 12 coins"},
      {"%03d|%-4s|%.1f|100%%", {"7", "ab", "2.26"}, "007|ab  |2.3|100%"},
      {"%s and %s", {"one"}, "one and %s"},
      {"%d %d %+s", {"many", "1e300", "x"}, "many 1e300 x"},
      {"%n %999999999d %*d {} 50%", {"1"}, "%n %999999999d %*d {} 50%"},
      {"%s", {"%s%n", "spare"}, "%s%n"},
  };
  for (const row& r : table) EXPECT_EQ(format_text(r.text, r.arguments), r.expected);
}

}  // namespace
}  // namespace zumbelo
