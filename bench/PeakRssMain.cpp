#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a program and prints its peak resident memory ("peak rss kib N") when it ends. The
// kernel counts a child's peak from the process it was forked from, so the bench, itself large,
// starts programs whose peak it wants through this small one. A SIGTERM goes on to the program,
// so a start stopped after its first frames still tells its peak.
namespace {
pid_t child = 0;

void PassOn(int signal)
{
    if (child > 0)
        kill(child, signal);
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fputs("usage: practice-bench-peak PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    child = pid;
    std::signal(SIGTERM, PassOn);
    int status = 0;
    rusage usage{};
    pid_t waited = 0;
    while ((waited = wait4(pid, &status, 0, &usage)) < 0 && errno == EINTR) {
    }
    if (pid < 0 || waited != pid)
        return 1;
    std::printf("peak rss kib %ld\n", usage.ru_maxrss);
    std::fflush(stdout);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
