/*
 * Checks the order in which a file_writer runs its named jobs, which of them it may drop, and what
 * finish, wait_for and its destructor wait for. Most tests hold the writer's thread in a first
 * job, queue more behind it and then let go, so the outcome does not depend on timing. The last
 * test does the same through a whole platform, where a reader has to wait for a document still
 * being written.
 */
#include "platform/device/file_writer.hpp"

#include <gtest/gtest.h>

#include <future>

#include "support/test_runtime.hpp"

namespace zumbelo {
namespace {

/// A writer whose thread is held in its first job until `release`, so that the rest queue up.
struct held_writer : testing::Test {
  // Each test has to call release, or the writer could not finish its first job and the test would
  // hang.
  held_writer() {
    writer.put("first", [this] {
      held.get_future().wait();
      note("first");
    });
  }

  void note(const std::string& what) {
    // Notes may come from the writer's thread as well as from the test's.
    const std::lock_guard lock(mutex);
    done.push_back(what);
  }

  std::function<void()> noting(std::string what) {
    return [this, what = std::move(what)] { note(what); };
  }

  void release() { held.set_value(); }

  std::promise<void> held;
  std::mutex mutex;
  std::vector<std::string> done;
  // Declared last, so that what its jobs use exists before its thread starts and is still there
  // while the destructor runs the remaining jobs.
  file_writer writer{true};
};

TEST_F(held_writer, keeps_the_order_and_writes_only_the_newest_of_a_burst) {
  for (const char* job : {"session 1", "session 2", "stats 1", "session 3", "stats 2", "stats 3"}) {
    // The word before the space is the job's name. "session 2" replaces "session 1" right before
    // it, but "session 3" leaves it alone because "stats 1" stands between them.
    writer.put(std::string(job).substr(0, std::string(job).find(' ')), noting(job));
  }
  release();
  writer.finish();
  // A version is dropped only for one right behind it, so no write overtakes another.
  EXPECT_EQ(done,
            (std::vector<std::string>{"first", "session 2", "stats 1", "session 3", "stats 3"}));
}

TEST_F(held_writer, finishing_delivers_the_reports_and_writes_what_they_give) {
  writer.put("stats", [this] {
    note("stats");
    // This report puts a new job while finish is already under way, so finish has to go on until
    // that one is written too.
    writer.report([this] { writer.put("picture", noting("picture, from a report")); });
  });
  writer.report(noting("report"));
  release();
  writer.finish();
  EXPECT_EQ(done, (std::vector<std::string>{"first", "stats", "report", "picture, from a report"}));
}

TEST_F(held_writer, is_waited_for_by_its_end_and_outlives_a_job_that_throws) {
  writer.put("broken", [] { throw std::runtime_error("no disk"); });
  writer.put("after", noting("after"));
  const auto waiting = std::async(std::launch::async, [this] { writer.wait_for("after"); });
  // With the writer held, the wait cannot be over yet. The 20 ms give a wait that returns too
  // early the time to show itself.
  EXPECT_EQ(waiting.wait_for(20ms), std::future_status::timeout);
  release();
  waiting.wait();
  EXPECT_EQ(done, (std::vector<std::string>{"first", "after"}));
}

TEST(file_writer, lets_every_given_job_run_before_it_goes) {
  std::vector<int> written;
  {
    file_writer writer(true);
    // The names alternate between 0 and 1, so no job has one of its own name right behind it and
    // none may be dropped.
    for (int i = 0; i < 50; ++i)
      writer.put(std::to_string(i % 2), [&, i] { written.push_back(i); });
  }
  EXPECT_EQ(written.size(), 50U);
  EXPECT_TRUE(std::ranges::is_sorted(written));
}

struct written_behind : testing::Test {
  temporary_directory documents;
  // Built in place from the directory declared above, which therefore has to come first.
  runtime platform{[this] {
    runtime_options options = test_options(documents);
    options.write_behind = true;
    return options;
  }()};
};

TEST_F(written_behind, a_document_on_its_way_is_what_a_reader_finds) {
  files& disk = platform.files();
  ASSERT_TRUE(disk.write("session.dat", "old"));
  // Held, so that the session is still on its way when it is read.
  std::promise<void> held;
  platform.writer().put("other", [&] { held.get_future().wait(); });
  ASSERT_TRUE(disk.write_later("session.dat", "new"));
  // A bad name is refused at once, not only when the writer gets to it.
  EXPECT_FALSE(disk.write_later("../outside", "x"));

  // Read on another thread, because the call blocks until the pending write is done, and this
  // thread has to release the writer.
  auto reading = std::async(std::launch::async, [&] { return disk.read("session.dat"); });
  EXPECT_EQ(reading.wait_for(20ms), std::future_status::timeout);
  held.set_value();
  EXPECT_EQ(reading.get(), "new");
}

}  // namespace
}  // namespace zumbelo
