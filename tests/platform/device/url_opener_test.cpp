/*
 * Checks that the desktop opener takes only web addresses and hands them to an external program as
 * one argument. A refused address and a program that cannot start both give a failed status and a
 * logged error. The last test uses a small shell script as the program and reads through a pipe
 * what it received.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/device/desktop_url_opener.h"
#include "platform/log/debug_log.h"

namespace platform {
namespace {

TEST(DesktopUrlOpenerTest, RefusesAddressesThatAreNotWebPages) {
  const std::string_view refused[] = {
      "file:///etc/passwd",
      "javascript:alert(1)",
      "ftp://a.example/file",
      "",
      "https://",
      "https:///path",
      "https://user@a.example/",
      "https://a.example:port/",
      "https://a.example/\n--help",
      "https://a.example/\x7f",
      "//a.example/",
  };
  // No such program exists, so a failed status alone would prove little; the word "refused" in the
  // log tells a refusal from a failed start.
  DesktopUrlOpener opener("/nonexistent/opener");
  for (std::string_view url : refused) {
    ScopedLogCapture log;
    EXPECT_FALSE(opener.Open(url).ok()) << url;
    EXPECT_TRUE(log.Contains("refused", LogLevel::Error)) << url;
  }
}

TEST(DesktopUrlOpenerTest, ReportsAProgramThatCannotStart) {
  ScopedLogCapture log;
  EXPECT_FALSE(DesktopUrlOpener("/nonexistent/opener").Open("https://a.example/").ok());
  EXPECT_TRUE(log.Contains("/nonexistent/opener", LogLevel::Error));
}

// Reads everything a script writes to the pipe it was given; returns at EOF, which comes when
// the script has exited.
std::string ReadUntilClosed(int fd) {
  std::string text;
  char buffer[256];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  return text;
}

TEST(DesktopUrlOpenerTest, PassesTheAddressAsOneUnchangedArgument) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  std::string directory = testing::TempDir() + "url_opener_XXXXXX";
  // mkdtemp replaces the X characters in place, so the script path may be built only after this
  // call.
  ASSERT_NE(mkdtemp(directory.data()), nullptr);
  const std::string script = directory + "/opener";
  // Writes its argument count, then each argument between brackets, to the pipe.
  std::ofstream(script) << "#!/bin/sh\n"
                        << "{ echo \"$#\"; for a in \"$@\"; do printf '[%s]' \"$a\"; done; } >&"
                        << pipeFds[1] << "\n";
  // The temporary stream closed the script at the end of its statement, so the file is complete;
  // it still needs execute permission.
  ASSERT_EQ(chmod(script.c_str(), 0700), 0);

  // A shell would expand or split on several of these characters; they must arrive as plain text.
  const std::string url = "https://a.example/?q=$(rm -rf x);echo&b=1|c";
  const Status status = DesktopUrlOpener(script).Open(url);
  // The script has its own inherited copy of the write end. Without this close, read would wait
  // for EOF forever.
  close(pipeFds[1]);
  const std::string received = ReadUntilClosed(pipeFds[0]);
  close(pipeFds[0]);
  unlink(script.c_str());
  rmdir(directory.c_str());

  // Checked after the cleanup, because a failed ASSERT leaves the test at once.
  ASSERT_TRUE(status.ok()) << status.message();
  EXPECT_EQ(received, "1\n[" + url + "]");
}

}  // namespace
}  // namespace platform
