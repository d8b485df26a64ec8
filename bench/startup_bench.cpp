// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up benchmark: time from process start to the first frame on screen,
// and peak resident memory by then, for each program given, run alternately.
//   startup_bench PROBE RUNS PROGRAM...
// PROBE is the first-frame probe library, preloaded into each run. Needs an
// X display. Prints each program's medians and their ratio to the last one.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct Sample {
    double milliseconds;
    long peakKiB;
};

long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// One start of `program`, ended as soon as its first frame is reported.
Sample RunOnce(const std::string &probe, const std::string &program) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) std::exit(2);
    const int childFd = dup(fds[1]);  // inherited: without O_CLOEXEC
    std::vector<std::string> env = {"LD_PRELOAD=" + probe,
                                    "OHMTRAIL_PROBE_FD=" + std::to_string(childFd),
                                    "QT_QPA_PLATFORM=xcb"};
    for (char **e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("LD_PRELOAD=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0)
            env.push_back(entry);
    }
    std::vector<char *> envp;
    for (std::string &e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = program;
    char *argv[] = {path.data(), nullptr};

    const long long start = NowNs();
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
        std::perror(path.c_str());
        std::exit(2);
    }
    close(childFd);
    close(fds[1]);

    char line[64] = {};
    pollfd wait{fds[0], POLLIN, 0};
    const bool ready = poll(&wait, 1, 20000) == 1 && read(fds[0], line, sizeof line - 1) > 0;
    close(fds[0]);
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!ready) {
        std::fprintf(stderr, "%s: no frame within 20 s\n", program.c_str());
        std::exit(2);
    }
    return {static_cast<double>(std::atoll(line) - start) / 1e6, usage.ru_maxrss};
}

template <class T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Name(const std::string &path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

int main(int argc, char **argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PROBE RUNS PROGRAM...\n", argv[0]);
        return 2;
    }
    const std::string probe = argv[1];
    const int runs = std::atoi(argv[2]);
    const std::vector<std::string> programs(argv + 3, argv + argc);

    // One start each first, to warm the file cache and the font cache.
    for (const std::string &program : programs) RunOnce(probe, program);

    std::vector<std::vector<double>> times(programs.size());
    std::vector<std::vector<long>> peaks(programs.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const Sample sample = RunOnce(probe, programs[p]);
            times[p].push_back(sample.milliseconds);
            peaks[p].push_back(sample.peakKiB);
        }
    }

    const double refTime = Median(times.back());
    const double refPeak = static_cast<double>(Median(peaks.back()));
    std::printf("%d runs each, alternating; medians; ratio to %s\n", runs,
                Name(programs.back()).c_str());
    std::printf("%-16s %14s %8s %14s %8s\n", "program", "first frame", "ratio", "peak RSS",
                "ratio");
    for (std::size_t p = 0; p < programs.size(); ++p) {
        const double t = Median(times[p]);
        const long m = Median(peaks[p]);
        std::printf("%-16s %11.1f ms %8.3f %10ld KiB %8.3f\n", Name(programs[p]).c_str(), t,
                    t / refTime, m, static_cast<double>(m) / refPeak);
    }
    return 0;
}
