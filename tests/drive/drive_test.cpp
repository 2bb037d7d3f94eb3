/*
 * Runs the drive program as a separate process, feeds it a script on standard input and reads one
 * JSON answer for each line. The first tests check the answers to good and bad commands. The
 * Saving tests start a long script that saves the profile over and over, kill the process with
 * SIGKILL, and then read the profile it left behind. One of them holds the write still at a known
 * page, the other kills at many different moments.
 */
#include "engine/json.hpp"
#include "engine/strings.hpp"
#include "rules/profile_file.hpp"
#include "services/game.hpp"
#include "support/player.hpp"
#include "support/process.hpp"
#include "support/tour.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace dunmarrow {
namespace {

using testing::Contains;

class Drive : public testing::Test {
protected:
    // Waits for the program to end and checks its exit status before parsing. The newline that
    // closes the output yields no extra answer, because string_split drops an empty last part.
    std::vector<Json> run(const std::string& script, const std::string& flags = "", int status = 0) {
        folder.write("script", script);
        Process drive(fmt::format("{0} --documents '{1}/documents' {2} <'{1}/script'", programPath("drive"),
                                  folder.path().string(), flags));
        EXPECT_EQ(drive.finish(), status) << drive.errors();
        std::vector<Json> answers;
        for (const std::string& line : string_split(drive.output(), "\n"))
            answers.push_back(Json::parse(line));
        return answers;
    }

    // Two runs in one test share this folder, so the second finds the documents of the first.
    TempFolder folder;
};

TEST_F(Drive, AnswersEachLineAndStopsLikeAPowerCut) {
    // The path has a space in it, so the command must take the rest of the line as one name.
    const auto answers = run(fmt::format("dump\nwait 3000\nshot {}/a shot.png\ndump\ndump\n", folder.path().string()));
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_EQ(answers[0]["scene"], "");
    EXPECT_EQ(answers[1], Json::object());
    EXPECT_TRUE(folder.has("a shot.png"));

    const Json& dump = answers[3];
    EXPECT_EQ(dump["scene"], "screenMenu");
    EXPECT_EQ(dump["profile"]["money"], 0);
    EXPECT_EQ(dump["missing"], Json::array());
    EXPECT_THAT(dump["images"], Contains(testing::Truly([](const Json& image) { return image["w"] >= 1280; })));
    EXPECT_EQ(dump["sounds"].size(), 1u);
    // A dump hands over the sounds since the dump before it, so a second one straight after has
    // none.
    EXPECT_EQ(answers[4]["sounds"].size(), 0u);
    // Input that merely ends saves nothing; the run below, with an exit, writes the profile.
    EXPECT_FALSE(folder.has("documents/user03"));

    run("wait 3000\nexit\n");
    EXPECT_TRUE(folder.has("documents/user03"));
}

TEST_F(Drive, AutoplayWinsTheFirstBattleAndNeedsOneToPlay) {
    // The first autoplay has no battle to play and must answer with an error without ending the
    // run.
    const auto answers = run("autoplay\nbattle rats_in_the_barley 1\nautoplay\ndump\n");
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_TRUE(answers[0].contains("error"));
    EXPECT_EQ(answers[2]["win"], 1);
    EXPECT_EQ(answers[3]["scene"], "screenLevelOver");
    EXPECT_EQ(answers[3]["profile"]["items"]["tutorial1"], 1);
}

TEST_F(Drive, RefusesBadCommandsAndCarriesOn) {
    const auto answers =
        run("\nfly\nwait\nwait -1\nwait 1 2\ntap 1 x\nkey nope\nkey up sideways\naxis z 2\nresize 0 0\n"
            "scene nowhere\nbattle nowhere 1\nshot /no/such/folder.png\nwait 1\n");
    // Fourteen lines, the empty first one included, and just the last of them is valid.
    ASSERT_EQ(answers.size(), 14u);
    for (std::size_t i = 0; i + 1 < answers.size(); ++i)
        EXPECT_TRUE(answers[i].contains("error")) << "line " << i + 1;
    EXPECT_EQ(answers.back(), Json::object());

    // Without its resources the program still answers in JSON, then ends with status 1.
    EXPECT_TRUE(run("wait 1\n", "--resources /nowhere", 1).at(0).contains("error"));
}

// A game on a profile that it saves again and again: won battles change it, and each visit of the map saves it.
class Saving : public Drive {
protected:
    // One line and then 22 for each battle make 1101 answers, far more than the 78 that the latest
    // kill waits for, so the script is still running when the signal comes.
    Saving() {
        std::string script = "wait 1000\n";
        for (int battle = 0; battle < 50; ++battle) {
            script += "battle rats_in_the_barley 1\nautoplay\n";
            for (int visit = 0; visit < 10; ++visit)
                script += "scene screenMap\nscene screenCity\n";
        }
        folder.write("script", script);
    }

    // Puts the old profile back each time, so one kill cannot influence the next, and returns
    // while the program is still running.
    Process start() {
        std::filesystem::remove_all(documents);
        folder.write("documents/user03", old);
        return Process(
            fmt::format("{0} --documents '{1}/documents' <'{1}/script'", programPath("drive"), folder.path().string()));
    }

    // Empty when the text does not decode, which is how a damaged profile shows itself.
    std::optional<Profile> decoded(const std::string& file) {
        return decodeProfile(file, reader.game().content.maps, reader.game().options.optionsVersion);
    }

    const std::filesystem::path documents = folder.path() / "documents";
    const std::string old = sampleProfile("finished");
    Player reader;
};

// Stands in for the file into which the game writes its profile before it puts it in place: a pipe that holds
// one page, and a writer that has filled it waits until the test takes that page.
class Bottleneck {
public:
    explicit Bottleneck(const std::filesystem::path& path) {
        // Opened for reading and writing, the pipe needs no partner to open, and the game finds a
        // reader already there.
        if (mkfifo(path.c_str(), 0600) != 0 || (pipe_ = open(path.c_str(), O_RDWR | O_NONBLOCK)) < 0)
            throw std::runtime_error("cannot make the pipe " + path.string());
        // Linux rounds the size of 1 up to a whole page and returns the real capacity, which full
        // and take rely on.
        page_ = fcntl(pipe_, F_SETPIPE_SZ, 1);
    }
    // A copy would close the same descriptor a second time.
    Bottleneck(const Bottleneck&) = delete;
    Bottleneck& operator=(const Bottleneck&) = delete;
    ~Bottleneck() { close(pipe_); }

    bool full() const {
        int held = 0;
        return ioctl(pipe_, FIONREAD, &held) == 0 && held >= page_;
    }

    // Call it only once full has said yes, otherwise the read comes up short and the check fails.
    void take() const {
        std::vector<char> page(static_cast<std::size_t>(page_));
        EXPECT_EQ(read(pipe_, page.data(), page.size()), page_);
    }

private:
    int pipe_ = -1;
    int page_ = 0;
};

// The profile "finished" takes more than two pages.
TEST_F(Saving, AKillInTheMiddleOfWritingTheProfileKeepsTheOldOne) {
    for (const int pagesWritten : {1, 2}) {
        Process drive = start();
        // The name contains the process id, so the pipe can be made only after the start, and it
        // has to be there before the first save.
        const Bottleneck pipe(documents / fmt::format("user03.{}.tmp", drive.id()));
        for (int page = 1; page <= pagesWritten; ++page) {
            ASSERT_TRUE(eventually([&] { return pipe.full(); })) << "the game wrote no page " << page;
            // The last page is left in the pipe, so the game is still stuck in its write when it
            // is killed.
            if (page < pagesWritten) pipe.take();
        }
        drive.signal(SIGKILL);
        drive.finish();
        EXPECT_EQ(folder.read("documents/user03"), old) << "killed after " << pagesWritten << " pages";
    }
}

TEST_F(Saving, AKillAtAnyMomentLeavesAWholeProfile) {
    const double oldGold = decoded(old).value().money;
    for (int kill = 0; kill < 16; ++kill) {
        Process drive = start();
        // Kill 7, for example, waits for 38 answers and then another 1400 microseconds, so the
        // kills are spread over different commands and moments within them.
        const long answers = 3 + 5 * kill;
        ASSERT_TRUE(eventually([&] { return std::ranges::count(drive.output(), '\n') >= answers; },
                               std::chrono::milliseconds(1)));
        std::this_thread::sleep_for(std::chrono::microseconds(kill % 5 * 700));
        drive.signal(SIGKILL);
        // The process must be gone before its file is read.
        drive.finish();
        const std::optional<Profile> profile = decoded(folder.read("documents/user03"));
        ASSERT_TRUE(profile) << "no whole profile after kill " << kill;
        // Either the old profile or a later one may be left, so the gold may have grown but not
        // shrunk.
        EXPECT_GE(profile->money, oldGold);
    }
}

} // namespace
} // namespace dunmarrow
