#pragma once
// Runs a piece of a test in a child process whose files cannot grow past a given size, so that a
// write fails at the operating system exactly as on a full disk (SIGXFSZ ignored: the write
// answers EFBIG). The child answers what it saw as a text, which the parent compares.
#include <QThreadPool>

#include <csignal>
#include <cstdint>
#include <functional>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tsx {

namespace file_size_limit_detail {

constexpr int HungChild = 3;

// A child that hangs writes where it stood to the test's output before it ends: the hang is then
// found from the log of the run it happened in.
inline void ReportHang(int)
{
  static const char text[] = "\nthe file-size-limited child hung here:\n";
  (void)!write(2, text, sizeof text - 1);
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_print_stack_trace();
#endif
  _exit(HungChild);
}

} // namespace file_size_limit_detail

// The body's answer, or a text that says how the child failed. Only the body runs in the child,
// which ends with _exit: nothing of the parent's is torn down twice. A child that hangs is ended
// after half a minute, and tried once more: a fork of a windowed program can, rarely and only
// under heavy load, stop before its body shows anything (where is in the log).
inline std::string RunWithFileSizeLimit(int64_t limit, const std::function<std::string()>& body,
                                        int attempts = 2)
{
  // The child has only the forking thread: the pool's idle threads would be missing there, and
  // work handed to them (the raster engine's) would wait for ever. Without them the child's pool
  // starts threads of its own.
  QThreadPool::globalInstance()->waitForDone();
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  const pid_t pid = fork();
  if (pid < 0) return "no child";
  if (pid == 0) {
    close(fds[0]);
    signal(SIGALRM, file_size_limit_detail::ReportHang);
    alarm(30);
    std::string answer;
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = rlim_t(limit);
    signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &r) != 0) {
      answer = "no limit";
    } else {
      try {
        answer = body();
      } catch (const std::exception& e) {
        answer = std::string("raised: ") + e.what();
      } catch (...) {
        answer = "raised";
      }
    }
    for (size_t done = 0; done < answer.size();) {
      const ssize_t n = write(fds[1], answer.data() + done, answer.size() - done);
      if (n <= 0) break;
      done += size_t(n);
    }
    close(fds[1]);
    _exit(0);
  }
  close(fds[1]);
  std::string answer;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
    answer.append(buffer, size_t(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == file_size_limit_detail::HungChild &&
      attempts > 1)
    return RunWithFileSizeLimit(limit, body, attempts - 1);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "child died (status " + std::to_string(status) + "): " + answer;
  return answer;
}

} // namespace tsx
