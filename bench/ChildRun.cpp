/*
 * Spawns a program with its stdout on a pipe and times it by the text it prints. Start and
 * StartForPeak both end in Run, which spawns, waits for the first-frame line, optionally lingers,
 * stops the program if needed, drains the pipe, reaps the process and only then judges the
 * outcome. The output read along the way collects in one string, from which the peak memory is
 * parsed at the end.
 */
#include "ChildRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
// Two minutes, counted from the spawn; it limits the wait for the first frame, not the run after
// it.
constexpr int kTimeoutMs = 120000;

std::vector<std::string> Environment(const QMap<QString, QString>& extra)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Entries in `extra` replace inherited variables of the same name.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        environment.insert(it.key(), it.value());
    std::vector<std::string> entries;
    for (const QString& entry : environment.toStringList())
        entries.push_back(entry.toStdString());
    return entries;
}

// The pointers lead into `strings`, which must stay alive and unchanged while they are used. The
// closing nullptr marks the end of the list for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Reads the child's output until the line arrives (true) or the output ends (false).
bool AwaitLine(int fd, const std::string& line, std::string& seen, const QElapsedTimer& clock)
{
    char buffer[4096];
    while (clock.elapsed() < kTimeoutMs) {
        // Waiting at most a second at a time lets the loop check the timeout even when the child
        // prints nothing.
        pollfd wait{fd, POLLIN, 0};
        if (::poll(&wait, 1, 1000) <= 0)
            continue;
        const ssize_t read = ::read(fd, buffer, sizeof buffer);
        if (read <= 0)
            return false;
        seen.append(buffer, size_t(read));
        // Searches all the text so far, because the line may arrive split over two reads.
        if (seen.find(line) != std::string::npos)
            return true;
    }
    return false;
}
// Reads the child's output for `ms`, so it never blocks on a full pipe meanwhile.
void Linger(int fd, std::string& seen, int ms)
{
    QElapsedTimer clock;
    clock.start();
    char buffer[4096];
    for (qint64 left; (left = ms - clock.elapsed()) > 0;) {
        // Waits no longer than the time left, so a silent child cannot stretch the linger.
        pollfd wait{fd, POLLIN, 0};
        if (::poll(&wait, 1, int(left)) <= 0)
            continue;
        const ssize_t read = ::read(fd, buffer, sizeof buffer);
        if (read <= 0)
            return;
        seen.append(buffer, size_t(read));
    }
}
// Reads the rest of the child's output, so it never blocks on a full pipe, until it ends.
void Drain(int fd, std::string& seen)
{
    char buffer[4096];
    for (ssize_t read; (read = ::read(fd, buffer, sizeof buffer)) > 0;)
        seen.append(buffer, size_t(read));
}
} // namespace

ChildRun ChildRun::Start(const QString& program, const QStringList& arguments,
                         const QMap<QString, QString>& environment, bool untilExit)
{
    // -1 runs to the end with the peak measured; 0 stops right after the first frame without it.
    return Run(program, arguments, environment, untilExit, untilExit ? -1 : 0);
}

ChildRun ChildRun::StartForPeak(const QString& program, const QStringList& arguments,
                                const QMap<QString, QString>& environment, int lingerMs)
{
    return Run(program, arguments, environment, true, lingerMs);
}

// `lingerMs` < 0: the program runs to its end; otherwise it is stopped that long after its
// first frame.
ChildRun ChildRun::Run(const QString& program, const QStringList& arguments,
                       const QMap<QString, QString>& environment, bool measurePeak, int lingerMs)
{
    const bool untilExit = lingerMs < 0;
    std::vector<std::string> argumentStrings;
    // The peak helper becomes the program that is spawned, and the real program its first
    // argument.
    if (measurePeak)
        argumentStrings.push_back(
            (QCoreApplication::applicationDirPath() + QStringLiteral("/practice-bench-peak"))
                .toStdString());
    argumentStrings.push_back(program.toStdString());
    for (const QString& argument : arguments)
        argumentStrings.push_back(argument.toStdString());
    std::vector<std::string> environmentStrings = Environment(environment);
    std::vector<char*> argv = Pointers(argumentStrings);
    std::vector<char*> envp = Pointers(environmentStrings);

    int output[2];
    if (::pipe(output) != 0)
        throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The write end becomes the child's stdout first; then both original descriptors can be closed
    // there.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);

    ChildRun run;
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    // The parent's write end is closed right after this; while it stayed open, reading would never
    // see the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (spawned != 0) {
        ::close(output[0]);
        throw std::runtime_error("cannot start " + argumentStrings[0]);
    }
    std::string seen;
    if (AwaitLine(output[0], "first frame\n", seen, clock))
        run.firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
    if (!untilExit && run.firstFrameMs >= 0 && lingerMs > 0)
        Linger(output[0], seen, lingerMs);
    // Must come before Drain, which would otherwise wait for as long as the program keeps running.
    // A program that showed no frame in time is stopped here too.
    if (!untilExit || run.firstFrameMs < 0)
        ::kill(pid, SIGTERM);
    // Emptied before waitpid, because a child blocked on a full pipe would never exit.
    Drain(output[0], seen);
    ::close(output[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The last match counts, in case the program prints similar text earlier. The marker is 13
    // characters long, and 204800 KiB become 200 MiB.
    const std::string::size_type peak = seen.rfind("peak rss kib ");
    if (peak != std::string::npos)
        run.peakRssMiB = std::stod(seen.substr(peak + 13)) / 1024.0;
    // Thrown only after the pipe is closed and the child reaped, so a failure leaves neither
    // behind.
    if (run.firstFrameMs < 0)
        throw std::runtime_error(argumentStrings[0] + " showed no first frame");
    // A program stopped by SIGTERM need not exit with 0, so the status is checked just for full
    // runs.
    if (untilExit && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        throw std::runtime_error(argumentStrings[0] + " failed");
    return run;
}
