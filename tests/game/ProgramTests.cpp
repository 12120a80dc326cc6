// The real program, as a process of its own.

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/app/Random.h"
#include "engine/storage/Files.h"
#include "framework/data/StorageSettings.h"
#include "game/data/save/SaveFormat.h"
#include "tests/game/tycoon/structures/Restaurant.h"
#include "tests/support/VirtualDesktop.h"

namespace saltpaw {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class Program {
public:
    // The shell prints its process id and then execs the program, which keeps that id, so the
    // first line read is the one to signal. The program is looked for beside the running test, and
    // its errors join its output. The arguments go through the shell unquoted.
    explicit Program(const std::string& arguments) {
        const std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename("saltpaw");
        _output =
            popen(("echo $$; cd /; SDL_AUDIODRIVER=none exec '" + path + "' " + arguments + " 2>&1").c_str(), "r");
        EXPECT_EQ(std::fscanf(_output, "%d", &_id), 1);
    }

    ~Program() {
        if (!_output) return;
        // Killed before Wait, which reads until the output ends and would hang on a running
        // program.
        Signal(SIGKILL);
        Wait();
    }

    void Signal(int signal) const {
        // An id of 0 would send the signal to the test's whole process group.
        if (_id > 0) kill(_id, signal);
    }

    /// Its exit code, or -1 if it was killed.
    int Wait() {
        for (int c = 0; (c = std::fgetc(_output)) != EOF;) said += static_cast<char>(c);
        const int status = pclose(std::exchange(_output, nullptr));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string said;

private:
    std::FILE* _output;
    pid_t _id = 0;
};

bool Eventually(const std::function<bool()>& condition) {
    // 1200 tries of 100 ms wait at least two minutes before giving up.
    for (int tries = 0; tries < 1200; ++tries) {
        if (condition()) return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

/// Of the bytes that are lit in `before`, the share that are clearly different in `after`.
double ChangedShare(const std::string& before, const std::string& after) {
    // Starts at 1, so that a black picture does not divide by zero.
    double lit = 1;
    double changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        lit += before[i] != 0;
        // Compared as unsigned bytes: 250 and 5 are 245 apart, but as signed chars they would be
        // 11 apart. The second picture must be as large as the first.
        changed += std::abs(static_cast<std::uint8_t>(before[i]) - static_cast<std::uint8_t>(after[i])) > 32;
    }
    return changed / lit;
}

TEST(Program, PlaysInAWindowOwnsItsFolderAndSavesWhenItIsClosed) {
    VirtualDesktop desktop;
    desktop.Start();
    const TempFolder folder;
    const std::string file = folder.Path() + "/data";
    {
        // Leaves a save in the folder and is gone before the program opens it.
        const Restaurant seeded(Restaurant::FullSave(77), folder.Path());
    }
    std::optional<Bytes> save = ReadFile(file);

    Program game("--seed 1 --data-dir " + folder.Path());
    ASSERT_TRUE(Eventually([&] { return ReadFile(file) != save; })) << "entering the restaurant saves";

    Program second("--data-dir " + folder.Path());
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.said, HasSubstr(folder.Path()));

    std::string standing;
    // Two pictures taken 2 seconds apart must nearly agree, or moving things would pass for the
    // drag.
    ASSERT_TRUE(Eventually([&] {
        const std::string earlier = desktop.Capture();
        std::this_thread::sleep_for(2s);
        standing = desktop.Capture();
        return ChangedShare(earlier, standing) < 0.08;
    })) << "the picture never settled";
    // The button stays down, so the view is still being dragged when the picture is compared.
    ASSERT_EQ(std::system("xdotool mousemove 400 350 sleep 0.3 mousedown 1 sleep 0.3 mousemove 330 400"), 0);
    EXPECT_TRUE(Eventually([&] { return ChangedShare(standing, desktop.Capture()) > 0.2; }))
        << "the view did not follow";

    save = ReadFile(file);
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.said, testing::AllOf(HasSubstr("runs silent"), testing::Not(HasSubstr("error: "))));
    EXPECT_NE(ReadFile(file), save);
    // At least 77, as more may have been earned while it ran.
    EXPECT_GE(Restaurant(folder.Path()).Gold(), 77);
}

TEST(Program, SaysInOneLineWhyItCannotStart) {
    const VirtualDesktop none;
    const TempFolder folder;
    const std::tuple<std::string, int, const char*> cases[] = {
        {"--help", 0, "--data-dir DIR"},
        {"--seed soon", 2, "see --help"},
        {"--data-dir /proc/saltpaw", 1, "/proc/saltpaw"},
        {"--data-dir " + folder.Path(), 1, "no display"},
    };
    for (const auto& [arguments, exitCode, message] : cases) {
        Program game(arguments);
        EXPECT_EQ(game.Wait(), exitCode) << arguments;
        EXPECT_THAT(game.said, HasSubstr(message));
    }
}

TEST(Program, KilledAtAnyMomentOfSavingItLeavesAWholeSave) {
    const TempFolder folder;
    const std::string file = folder.Path() + "/data";
    const auto write = [&](int gold) {
        ReplaceFile(file, SaveFormat::Encode(SaveFormat::ToJson(Restaurant::FullSave(gold)), "TESTPW01"));
    };
    // Gives the first kill a whole file to find, even if it comes before the child has written.
    write(0);

    RandomSource random(1);
    for (int kills = 0; kills < 50; ++kills) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            for (int gold = 1;; ++gold) write(gold);
        }
        // Up to 15 ms, so the kills can fall on different steps; the fixed seed repeats the same
        // delays in each run.
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 15'000)));
        kill(saver, SIGKILL);
        // Waits until the child is gone, so that nothing writes while the file is read.
        waitpid(saver, nullptr, 0);
        ASSERT_NO_THROW(SaveFormat::FromJson(SaveFormat::Decode(ReadFile(file).value(), "TESTPW01")));
    }
}

}  // namespace
}  // namespace saltpaw
