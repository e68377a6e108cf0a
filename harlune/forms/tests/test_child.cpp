// A stand-in program for the process tests: its first argument says what to do.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
  std::string what = argc > 1 ? argv[1] : "exit";
  int n = argc > 2 ? std::atoi(argv[2]) : 0;
  if (what == "exit") return n;
  if (what == "signal") {
    std::raise(n);
    return 99;
  }
  if (what == "lines") {
    for (int i = 1; i <= n; ++i) {
      std::printf("progress %d\r\n", i);
      std::fflush(stdout);
      usleep(5000);
    }
    std::printf("last without newline");
    return 0;
  }
  if (what == "stderr") {
    std::fprintf(stderr, "error: %s\n", argc > 2 ? argv[2] : "");
    return 1;
  }
  if (what == "where") {
    char buf[4096];
    if (getcwd(buf, sizeof buf)) std::printf("%s\n", buf);
    for (int i = 2; i < argc; ++i) std::printf("[%s]\n", argv[i]);
    return 0;
  }
  if (what == "until") {
    // Runs until the test makes the file it names, having seen what it waits
    // for; gives up (exit code 5) long after.
    for (long i = 0; i < 300000 && access(argv[2], F_OK) != 0; ++i) usleep(1000);
    return access(argv[2], F_OK) == 0 ? 0 : 5;
  }
  if (what == "forever") {
    std::printf("started\n");
    std::fflush(stdout);
    for (;;) pause();
  }
  if (what == "quiet") {
    // Closes its output and goes on a little before it ends.
    std::fclose(stdout);
    std::fclose(stderr);
    usleep(static_cast<useconds_t>(n) * 1000);
    return 4;
  }
  return 2;
}
