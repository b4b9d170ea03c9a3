// Start-up of the window and of the command line, each against the smallest
// Qt program of its kind, run in turn from this folder of programs:
//
//   window:       vr520x-tool --quit-after 300   against startup_window
//                 (a plain QWidget shown); both quit 300 ms after their event
//                 loop starts, on the offscreen platform;
//   command line: vr520x-cli --version           against startup_core
//                 (a QCoreApplication answering --version).
//
// For each program it prints the median wall time from fork to exit, the
// median CPU time and the median peak resident memory (the child's maxrss),
// then the tool's medians over the yardstick's. Goals: the window at most
// 1.2x in wall time and at most 1.5x in peak memory.
//
// Usage: bench_startup [RUNS [FOLDER]]
//   RUNS:   runs of each program, 15 by default;
//   FOLDER: where vr520x-tool and vr520x-cli are taken from (with their
//           icons, fonts and modules beside them), to measure another build
//           against the same yardsticks; this program's own folder by default.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

struct Run {
    double wallMs = 0;
    double cpuMs = 0;
    double peakMiB = 0;
    bool ok = false;
};

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Runs the program once in `folder`, its output thrown away.
Run runOnce(const QByteArray &program, const std::vector<QByteArray> &arguments, const QByteArray &folder)
{
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program.constData()));
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);

    Run run;
    const double start = nowMs();
    const pid_t pid = fork();
    if (pid < 0)
        return run;
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        if (chdir(folder.constData()) != 0)
            _exit(126);
        execv(program.constData(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.wallMs = nowMs() - start;
    run.cpuMs = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    run.peakMiB = double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Program {
    const char *label;
    QByteArray path;
    std::vector<QByteArray> arguments;
    std::vector<double> wall, cpu, peak;
    int failures = 0;
};

// Runs both programs `runs` times each, taking turns, after one run of each
// that is not counted (it fills the file cache).
bool measure(Program &yardstick, Program &tool, int runs, const QByteArray &folder)
{
    for (Program *program : {&yardstick, &tool}) {
        if (!QFileInfo(QString::fromLocal8Bit(program->path)).isExecutable()) {
            std::fprintf(stderr, "not found: %s\n", program->path.constData());
            return false;
        }
        runOnce(program->path, program->arguments, folder);
    }
    for (int i = 0; i < runs; ++i) {
        for (Program *program : {&yardstick, &tool}) {
            const Run run = runOnce(program->path, program->arguments, folder);
            if (!run.ok) {
                ++program->failures;
                continue;
            }
            program->wall.push_back(run.wallMs);
            program->cpu.push_back(run.cpuMs);
            program->peak.push_back(run.peakMiB);
        }
    }
    return true;
}

void report(const char *title, const Program &yardstick, const Program &tool, int runs, const char *goals)
{
    std::printf("%s, %d runs each, medians:\n", title, runs);
    for (const Program *program : {&yardstick, &tool}) {
        std::printf("  %-34s wall %7.1f ms   cpu %7.1f ms   peak %6.1f MiB", program->label,
                    median(program->wall), median(program->cpu), median(program->peak));
        if (program->failures)
            std::printf("   (%d runs failed)", program->failures);
        std::printf("\n");
    }
    const auto ratio = [](const std::vector<double> &a, const std::vector<double> &b) {
        const double below = median(b);
        return below > 0 ? median(a) / below : 0.0;
    };
    std::printf("  %-34s wall %7.2fx     cpu %7.2fx     peak %6.2fx   %s\n", "ratio", ratio(tool.wall, yardstick.wall),
                ratio(tool.cpu, yardstick.cpu), ratio(tool.peak, yardstick.peak), goals);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const QString bin = QCoreApplication::applicationDirPath();
    const QString tools = argc > 2 ? QDir(QString::fromLocal8Bit(argv[2])).absolutePath() : bin;
    const auto beside = [&bin](const char *name) { return QFile::encodeName(bin + QLatin1Char('/') + QLatin1String(name)); };
    const auto tool = [&tools](const char *name) {
        return QFile::encodeName(tools + QLatin1Char('/') + QLatin1String(name));
    };

    // The programs run in a folder of their own: the tool empties its
    // working folder there at start.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");

    Program window{"startup_window (QWidget shown)", beside("startup_window"), {}, {}, {}, {}, 0};
    Program windowTool{"vr520x-tool --quit-after 300", tool("vr520x-tool"), {"--quit-after", "300"}, {}, {}, {}, 0};
    if (!measure(window, windowTool, runs, QFile::encodeName(folder.path())))
        return 1;
    report("Window start-up (quitting 300 ms after the event loop starts)", window, windowTool, runs,
           "goal: wall <= 1.2x, peak <= 1.5x");

    Program core{"startup_core --version", beside("startup_core"), {"--version"}, {}, {}, {}, 0};
    Program cli{"vr520x-cli --version", tool("vr520x-cli"), {"--version"}, {}, {}, {}, 0};
    if (!measure(core, cli, runs, QFile::encodeName(folder.path())))
        return 1;
    report("Command line start-up", core, cli, runs, "");
    return window.failures + windowTool.failures + core.failures + cli.failures ? 1 : 0;
}
