// The command line as a whole process: started, run and waited for, as a
// user runs it. Beside it the cost of starting any process on this machine
// (/bin/true), and of starting this program to print its version.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "app/kit.h"
#include "scratch_folder.h"

extern char** environ;

namespace {

// Runs the program with the arguments, its output thrown away; returns false
// unless it could be started and exited with status 0.
bool runProcess(const std::string& program, std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    std::string name = program;
    argv.push_back(name.data());
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string commandLine() { return (tq::programDir() / "tessarindol").string(); }

void BM_ProcessStartFloor(benchmark::State& state)
{
    for (auto _ : state)
        if (!runProcess("/bin/true", {})) state.SkipWithError("/bin/true did not run");
}
BENCHMARK(BM_ProcessStartFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CommandLineVersion(benchmark::State& state)
{
    for (auto _ : state)
        if (!runProcess(commandLine(), {"--version"})) state.SkipWithError("tessarindol --version failed");
}
BENCHMARK(BM_CommandLineVersion)->Unit(benchmark::kMillisecond)->UseRealTime();

// `tessarindol -o DIR`, again and again into the same folder: every run
// replaces the three pages of the run before.
void BM_CommandLineKit(benchmark::State& state)
{
    const tq::bench::ScratchFolder folder;
    for (auto _ : state)
        if (!runProcess(commandLine(), {"-o", folder.path().string()}))
            state.SkipWithError("tessarindol -o DIR failed");
}
BENCHMARK(BM_CommandLineKit)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a kit's durability is measured against: the same three pages copied
// into a folder by cp, alone and followed by a sync of the folder's file
// system (sync -f). The kit syncs each page before its rename and the
// folder after the last; set TMPDIR to a folder on a disk to measure that
// (a memory file system syncs nothing).
void copyKit(benchmark::State& state, bool sync)
{
    const tq::bench::ScratchFolder source;
    const tq::bench::ScratchFolder folder;
    if (!runProcess(commandLine(), {"-o", source.path().string()})) {
        state.SkipWithError("tessarindol -o DIR failed");
        return;
    }
    std::vector<std::string> copy;
    for (const char* page : {"tq_materb.pdf", "tq_rete.pdf", "tq_mater.pdf"})
        copy.push_back((source.path() / page).string());
    copy.push_back(folder.path().string());
    for (auto _ : state) {
        if (!runProcess("/bin/cp", copy)) state.SkipWithError("cp failed");
        if (sync && !runProcess("/bin/sync", {"-f", folder.path().string()})) state.SkipWithError("sync -f failed");
    }
}

void BM_CopyKitPages(benchmark::State& state) { copyKit(state, false); }
BENCHMARK(BM_CopyKitPages)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CopyKitPagesAndSync(benchmark::State& state) { copyKit(state, true); }
BENCHMARK(BM_CopyKitPagesAndSync)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
