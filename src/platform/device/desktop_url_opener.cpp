#include "platform/device/desktop_url_opener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/device/url_check.h"
#include "platform/log/debug_log.h"

namespace platform {

namespace {

void ReportErrno(int fd, int error) {
  [[maybe_unused]] const ssize_t written = write(fd, &error, sizeof error);
}

// Runs in the launcher process, which may only make async-signal-safe calls: it starts the
// program in a grandchild and exits. A failed start sends errno through the pipe.
[[noreturn]] void RunLauncher(char* const argv[], int errorPipe) {
  const pid_t program = fork();
  if (program == 0) {
    execvp(argv[0], argv);
    ReportErrno(errorPipe, errno);
    _exit(127);
  }
  if (program < 0) ReportErrno(errorPipe, errno);
  _exit(0);
}

void WaitForLauncher(pid_t launcher) {
  while (waitpid(launcher, nullptr, 0) < 0 && errno == EINTR) {
  }
}

// Blocks until the program has been started (the pipe closes on exec) or has failed to start.
int ReadStartError(int errorPipe) {
  int error = 0;
  ssize_t got = 0;
  do {
    got = read(errorPipe, &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  return got == sizeof error ? error : 0;
}

Status Launch(const std::string& program, std::string_view url) {
  std::string programArgument = program;
  std::string urlArgument(url);
  char* const argv[] = {programArgument.data(), urlArgument.data(), nullptr};
  int errorPipe[2];
  if (pipe2(errorPipe, O_CLOEXEC) != 0) {
    return Status::Error(std::string("could not start the URL opener: ") + std::strerror(errno));
  }
  const pid_t launcher = fork();
  if (launcher == 0) {
    close(errorPipe[0]);
    RunLauncher(argv, errorPipe[1]);
  }
  const int forkError = launcher < 0 ? errno : 0;
  close(errorPipe[1]);
  if (launcher > 0) WaitForLauncher(launcher);
  const int startError = forkError != 0 ? forkError : ReadStartError(errorPipe[0]);
  close(errorPipe[0]);
  if (startError == 0) return Status::Ok();
  return Status::Error("could not start " + program + ": " + std::strerror(startError));
}

}  // namespace

Status DesktopUrlOpener::Open(std::string_view url) {
  Status status = CheckOpenableUrl(url);
  if (status) status = Launch(program_, url);
  if (!status) DebugLog::Error(status.message());
  return status;
}

}  // namespace platform
