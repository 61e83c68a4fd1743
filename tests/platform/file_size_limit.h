#pragma once
// Runs a piece of a test in a child process whose files cannot grow past a given size, so that a
// write fails at the operating system exactly as on a full disk (SIGXFSZ ignored: the write
// answers EFBIG). The child answers what it saw as a text, which the parent compares.
#include <QThreadPool>

#include <csignal>
#include <cstdint>
#include <functional>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tsx {

// The body's answer, or a text that says how the child failed. Only the body runs in the child,
// which ends with _exit: nothing of the parent's is torn down twice. A child that hangs is ended
// after a minute.
inline std::string RunWithFileSizeLimit(int64_t limit, const std::function<std::string()>& body)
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
    alarm(60);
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
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "child died (status " + std::to_string(status) + "): " + answer;
  return answer;
}

} // namespace tsx
