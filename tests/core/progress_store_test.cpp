/*
 * Checks how progress_store keeps the player's progress in an SQLite file, where each row of the
 * settings table holds one JSON document in Base64. load() takes the newest row it can use and
 * save() writes back to that row, or to a new one after a reset or when newer rows are unreadable.
 * The tests prepare or inspect the rows through a connection of their own, and started() stands
 * for the next start of the program. Failures such as a lock, a full disk or a killed process must
 * leave an earlier state readable, and catch_up() then does the work that was missed.
 */
#include "core/progress/progress_store.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <future>
#include <nlohmann/json.hpp>

#include "core/progress/stats_json.hpp"
#include "core/storage_faults.hpp"
#include "platform/device/file_writer.hpp"
#include "platform/net/base64.hpp"
#include "support/test_runtime.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

/// Another program looking into the progress file.
class outside_connection {
 public:
  // SQLite creates the file if there is none, which write_rows() relies on.
  explicit outside_connection(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &connection_);
  }
  // A copy would close the same connection twice.
  outside_connection(const outside_connection&) = delete;
  outside_connection& operator=(const outside_connection&) = delete;
  ~outside_connection() { sqlite3_close(connection_); }

  /// The first column of each resulting row.
  std::vector<std::string> run(const std::string& sql) {
    std::vector<std::string> column;
    // SQLite takes a plain function pointer, so the lambda captures nothing and gets the vector
    // through the void pointer.
    const auto collect = [](void* into, int, char** values, char**) {
      // An SQL NULL arrives as a null pointer and is noted as an empty string.
      static_cast<std::vector<std::string>*>(into)->emplace_back(*values != nullptr ? *values : "");
      // Any other result would make SQLite stop the query.
      return 0;
    };
    EXPECT_EQ(sqlite3_exec(connection_, sql.c_str(), collect, &column, nullptr), SQLITE_OK) << sql;
    return column;
  }

 private:
  sqlite3* connection_ = nullptr;
};

class progress_store_test : public testing::Test {
 protected:
  // Each call opens the file afresh, so it sees only what has reached the disk, not what another
  // store holds in memory.
  progress_store started() const {
    progress_store store(documents.path());
    store.load();
    return store;
  }

  // For a file without a settings table, as CREATE TABLE fails on an existing one. The values go
  // into the statement as they are, so they must not contain a single quote.
  void write_rows(const std::vector<std::string>& values) const {
    outside_connection database(file);
    database.run("CREATE TABLE settings (id INTEGER PRIMARY KEY AUTOINCREMENT, value TEXT)");
    for (const std::string& value : values) {
      database.run("INSERT INTO settings (value) VALUES ('" + value + "')");
    }
  }

  // Oldest first, so back() is the newest row. The connection closes before the rows are returned
  // and leaves no lock behind.
  std::vector<std::string> rows() const {
    return outside_connection(file).run("SELECT value FROM settings ORDER BY id");
  }

  // Only for rows known to be good: a broken document throws and so fails the test.
  static json document_in(const std::string& row) {
    return json::parse(base64_decode(row).value());
  }

  temporary_directory documents;
  // Built from documents, so it has to be declared after it.
  std::filesystem::path file = documents / "car_stats.db";
};

TEST_F(progress_store_test, a_first_start_stores_the_defaults_in_one_row) {
  EXPECT_EQ(started().data, stats_data{});

  ASSERT_EQ(rows().size(), 1U);
  const json stored = document_in(rows()[0]);
  EXPECT_EQ(stored["coins"], 20);
  // Compared as text because the JSON numbers 0 and 0.0 are equal, while only one of them prints
  // as "0".
  EXPECT_EQ(stored["highscore"].dump(), "0");
  EXPECT_FALSE(stored.contains("selected_car"));
  // JSON arrays count from 0 and the data from 1, so this is car 2, and islands[9] below is island
  // 10.
  EXPECT_EQ(stored["cars"][1], R"({"tint":13, "wheel1":3, "wheel2":3, "engine":1, "tank":1,
                                   "stickers":[], "decorations":[]})"_json);
  EXPECT_EQ(stored["islands"][9], R"({"unlocked":false, "levels":[true]})"_json);
  EXPECT_EQ(stored["islands"][10], R"({"unlocked":"new"})"_json);
  EXPECT_EQ(stored["prices"]["cars"], "[1000, 0, 3000, 0]"_json);
}

TEST_F(progress_store_test, a_handwritten_document_loads_and_is_saved_back_unchanged) {
  json document = encode_stats({});
  document["coins"] = 1234;
  document["selected_car"] = 2;
  document["prices"]["sprays"][3] = 0;
  // null means locked and true means open, as levels 2 and 4 show below.
  document["islands"][0] = R"({"unlocked":true, "levels":["done", null, null, true]})"_json;
  document["cars"][2] = R"({"tint":19, "wheel1":20, "wheel2":1, "engine":4, "tank":2,
      "stickers":[{"id":5, "x":-12.3, "y":40}], "decorations":[{"id":7, "x":0, "y":1.5}],
      "snapshot":1000, "disable_snapshot":true, "eye_tint":[255, 0, 127.5]})"_json;
  write_rows({base64_encode(R"({"coins":1})"), base64_encode(document.dump())});

  progress_store store = started();
  EXPECT_EQ(store.data.islands[1].levels[2], level_state::locked);
  EXPECT_EQ(store.data.islands[1].levels[4], level_state::open);
  EXPECT_EQ(store.data.prices.of(item_kind::spray, 4), 0);
  // The value is held as a float, whose exact value is not -12.3. Saving must still print -12.3
  // and not a longer row of digits.
  EXPECT_EQ(store.data.cars[3].stickers.front().x, -12.3F);

  ASSERT_TRUE(store.save());
  // The newer of the two rows was read and is the one written to, so their number stays the same.
  ASSERT_EQ(rows().size(), 2U);
  EXPECT_EQ(document_in(rows()[1]).dump(), document.dump());
}

TEST_F(progress_store_test, a_reset_starts_a_new_row_and_keeps_the_old_one) {
  write_rows({base64_encode(R"({"coins":500})")});
  progress_store store = started();
  store.load(true);
  EXPECT_EQ(store.data, store.default_stats);

  // After the reset the store no longer belongs to the old row, so this save adds a second one,
  // and the next start reads that.
  store.data.coins = 7;
  store.save();
  ASSERT_EQ(rows().size(), 2U);
  EXPECT_EQ(document_in(rows()[0])["coins"], 500);
  EXPECT_EQ(started().data.coins, 7);
}

TEST_F(progress_store_test, a_bad_field_takes_its_default_and_the_rest_is_kept) {
  // Mixes usable fields with values out of range, of the wrong type or incomplete, to show that
  // each is judged by itself.
  write_rows({base64_encode(R"({"coins":"many", "selected_car":9, "highscore":[],
      "cars":[{"wheel1":0, "wheel2":12, "engine":2.5, "snapshot":1001, "eye_tint":[1, 2],
               "stickers":[{"id":21, "x":0, "y":0}, {"id":2, "x":3, "y":4}, {"id":1}, 5]},
              null, "car", {"tank":4}, {"tank":2}],
      "islands":[{"unlocked":1, "levels":["done", "won", true]}, {"unlocked":"new", "levels":7}],
      "prices":{"cars":[0, -5, "free"], "tanks":{}}})")});

  // Begins with the defaults and sets just the fields that should survive. Of the four stickers
  // only id 2 is left: 21 is out of range, one has no position, and 5 is no object.
  stats_data expected;
  expected.cars[1].wheel2 = 12;
  expected.cars[1].stickers.add(2, 3, 4);
  // Unusable entries still take up their place, so the fourth entry is car 4. The fifth changes
  // nothing.
  expected.cars[4].tank = 4;
  expected.islands[1].levels[1] = level_state::done;
  expected.islands[1].levels[3] = level_state::open;
  expected.islands[2].unlocked = island_state::fresh;
  expected.prices.cars[1] = 0;
  EXPECT_EQ(encode_stats(started().data), encode_stats(expected));
}

/// Every value of the document in another type.
json with_wrong_types(json document) {
  // Strings become a number and other plain values a string, while objects and arrays keep their
  // shape: {"coins":20} turns into {"coins":"seven"}.
  if (!document.is_structured()) return document.is_string() ? json(-7) : json("seven");
  for (json& part : document) part = with_wrong_types(part);
  return document;
}

TEST_F(progress_store_test, undecodable_rows_are_passed_over_and_never_overwritten) {
  json played = encode_stats({});
  // These two fields are missing from the defaults, so they are set here to be given wrong types
  // as well.
  played["cars"][0]["snapshot"] = 3;
  played["cars"][1]["eye_tint"] = {1, 2, 3};
  const std::vector<std::string> written{base64_encode(R"({"coins":1})"),
                                         base64_encode(R"({"coins":2})"),
                                         "not Base64!",
                                         base64_encode(R"({"coins":)"),
                                         base64_encode("[3]"),
                                         base64_encode("{}"),
                                         base64_encode(with_wrong_types(played).dump()),
                                         ""};
  write_rows(written);

  progress_store store = started();
  // The second row is the newest usable one. An empty object, or a document in which no field can
  // be read, is passed over like broken text.
  EXPECT_EQ(store.data.coins, 2);
  store.data.coins = 40;
  store.save();

  auto now = rows();
  // The save went into a ninth row. Writing over the second would have left the new state behind
  // the six unreadable rows.
  EXPECT_EQ(document_in(now.back())["coins"], 40);
  now.pop_back();
  EXPECT_EQ(now, written);
}

TEST_F(progress_store_test, a_missing_table_is_made_and_a_file_that_is_no_database_is_set_aside) {
  outside_connection(file).run("CREATE TABLE other (x)");
  started();
  EXPECT_EQ(rows().size(), 1U);
  EXPECT_EQ(outside_connection(file).run("SELECT count(*) FROM other").at(0), "0");

  const files folder(test_options(documents));
  // The second round finds ".damaged" taken and has to choose another name. The text differs each
  // time, so a mix-up or an overwritten copy would show.
  for (const std::string aside : {".damaged", ".damaged2"}) {
    const std::string junk = "this is certainly no database, so it goes to " + aside;
    ASSERT_TRUE(folder.write("car_stats.db", junk));
    EXPECT_EQ(started().data, stats_data{});
    EXPECT_EQ(rows().size(), 1U);
    EXPECT_EQ(folder.read("car_stats.db" + aside), junk);
  }
}

TEST_F(progress_store_test, a_locked_file_is_left_alone_and_read_once_it_is_free) {
  write_rows({base64_encode(R"({"coins":500})")});
  const auto before = rows();
  outside_connection other(file);
  other.run("BEGIN EXCLUSIVE");
  // Started while the other connection holds the lock, so this store could not read the progress.
  progress_store store = started();
  other.run("COMMIT");

  // The lock is gone by now, yet the save is refused: the store still has the defaults and would
  // write them over the 500 coins. catch_up() reads first, and then saving works.
  EXPECT_FALSE(store.save());
  EXPECT_EQ(rows(), before);
  store.catch_up();
  EXPECT_EQ(store.data.coins, 500);
  EXPECT_TRUE(store.save());
}

TEST_F(progress_store_test, a_save_to_a_full_disk_keeps_the_old_state_and_is_made_up_for) {
  progress_store store = started();
  store.data.coins = 99;
  {
    // Writes fail for as long as this object lives, so the inner block ends before the store
    // catches up.
    const full_disk no_room;
    EXPECT_FALSE(store.save());
  }
  EXPECT_EQ(started().data.coins, 20);

  // Writes the 99 coins that the failed save left in memory, without another save().
  store.catch_up();
  EXPECT_EQ(started().data.coins, 99);
}

TEST_F(progress_store_test, a_process_killed_while_saving_leaves_the_old_or_the_new_state) {
  // The document spans several pages, and all of them change from one state to the next.
  const auto state = [](int number) {
    stats_data data;
    data.coins = number;
    // Ids stay between 1 and 20, as others would be dropped on loading. They follow from the
    // number, so 21 gives id 2 and the whole document can be rebuilt from its coins.
    for (int i = 0; i < 400; ++i) data.cars[1].stickers.add(1 + number % 20, 100, 100);
    return data;
  };
  progress_store store = started();
  const auto save = [&](int number) {
    store.data = state(number);
    return store.save();
  };
  expect_kills_leave_a_whole_state(save, [&] {
    const stats_data found = started().data;
    // A mix of two states does not equal the one rebuilt from its coins, and is reported as -1.
    return found == state(found.coins) ? found.coins : -1;
  });
  EXPECT_EQ(rows().size(), 1U);
}

TEST_F(progress_store_test, a_save_on_the_writer_leaves_the_frame_at_once_and_keeps_its_follow_up) {
  started();
  // Declared before the writer, because a job of the writer waits on it and must not outlive it.
  std::promise<void> disk_busy;
  file_writer writer(true);
  // Keeps the writer busy, so both saves below are still waiting when the file is looked at.
  writer.put("other", [&] { disk_busy.get_future().wait(); });
  progress_store store(documents.path(), &writer);
  store.load();

  bool followed = false;
  store.data.coins = 77;
  // True here means that the save was accepted, not that it is on the disk: the file still holds
  // 20 coins.
  EXPECT_TRUE(store.save([&] { followed = true; }));
  store.data.coins = 78;
  store.save();
  EXPECT_EQ(started().data.coins, 20);

  // Has to come before finish(), which waits for the blocked job too.
  disk_busy.set_value();
  writer.finish();
  // The newer row took the place of the one it was given with, and holds its change.
  EXPECT_TRUE(followed);
  EXPECT_EQ(started().data.coins, 78);
  EXPECT_EQ(rows().size(), 1U);
}

TEST(placement_list, removes_the_very_entry_and_not_an_equal_one) {
  placement_list list;
  const placement first = list.add(5, 1, 1);
  const placement between = list.add(6, 2, 2);
  const placement twin = list.add(5, 1, 1);

  // first and twin hold the same values, so only the serial can tell which of them to remove.
  EXPECT_TRUE(list.remove(twin));
  EXPECT_FALSE(list.remove(twin));
  EXPECT_EQ(list.front().serial, first.serial);

  list.clear();
  list.add(5, 1, 1);
  list.add(6, 2, 2);
  // The new second entry equals between, but serials do not start again after clear(), so the old
  // handle matches nothing.
  EXPECT_FALSE(list.remove(between));
}

}  // namespace
}  // namespace zumbelo
