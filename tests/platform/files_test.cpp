/*
 * Checks that file names cannot lead out of the documents directory and that a failed write leaves
 * the directory as it was. The failure is real, brought about by lowering the process's limit on
 * file size.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "support/test_runtime.hpp"

namespace zumbelo {
namespace {

struct documents_directory : testing::Test, test_runtime {};

TEST_F(documents_directory, no_name_reaches_outside) {
  ASSERT_TRUE(platform.files().make_directory("cache"));
  for (const char* name : {"../escaped", "cache/../../escaped", "/tmp/escaped", ""}) {
    EXPECT_FALSE(platform.files().write(name, "x")) << name;
    EXPECT_FALSE(is_plain_file_name(name)) << name;
  }
  // Two dots inside a name are no step upwards.
  EXPECT_TRUE(platform.files().write("cache/a..b.png", "x"));
}

TEST_F(documents_directory, a_write_that_runs_out_of_room_leaves_the_previous_file_and_no_draft) {
  ASSERT_TRUE(platform.files().write("save", "old"));
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // Only the soft limit is lowered, so that it can be raised again afterwards.
  const rlimit full_disk{100, before.rlim_max};
  // By default this signal ends the process. Ignored, it lets the write fail with an error
  // instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full_disk);
  const bool written = platform.files().write("save", std::string(1000, 'n'));
  // Restored before any check, since the limit holds for the whole process.
  setrlimit(RLIMIT_FSIZE, &before);

  EXPECT_FALSE(written);
  EXPECT_EQ(platform.files().read("save"), "old");
  // One entry means that no draft is left beside the save.
  EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(documents.path())), 1);
}

}  // namespace
}  // namespace zumbelo
