#include "engine/json.hpp"
#include "engine/strings.hpp"
#include "rules/profile_file.hpp"
#include "services/game.hpp"
#include "support/player.hpp"
#include "support/process.hpp"
#include "support/tour.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace dunmarrow {
namespace {

using testing::Contains;

class Drive : public testing::Test {
protected:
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

    TempFolder folder;
};

TEST_F(Drive, AnswersEachLineAndStopsLikeAPowerCut) {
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
    EXPECT_EQ(answers[4]["sounds"].size(), 0u);
    EXPECT_FALSE(folder.has("documents/user03"));

    run("wait 3000\nexit\n");
    EXPECT_TRUE(folder.has("documents/user03"));
}

TEST_F(Drive, AutoplayWinsTheFirstBattleAndNeedsOneToPlay) {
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
    ASSERT_EQ(answers.size(), 14u);
    for (std::size_t i = 0; i + 1 < answers.size(); ++i)
        EXPECT_TRUE(answers[i].contains("error")) << "line " << i + 1;
    EXPECT_EQ(answers.back(), Json::object());

    EXPECT_TRUE(run("wait 1\n", "--resources /nowhere", 1).at(0).contains("error"));
}

// Whether a game is writing its profile into this folder right now.
bool savingIn(const std::filesystem::path& documents) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(documents, error))
        if (const std::string name = entry.path().filename(); name.starts_with("user03.") && name.ends_with(".tmp"))
            return true;
    return false;
}

TEST_F(Drive, AKillWhileSavingLeavesTheOldOrTheNewProfile) {
    Player reader;
    const Levels& maps = reader.game().content.maps;
    const std::string version = reader.game().options.optionsVersion;
    const std::string old = sampleProfile("middle");
    const double oldGold = decodeProfile(old, maps, version).value().money;

    // Won battles change the profile, and each visit of the map saves it.
    std::string script = "wait 1000\n";
    for (int battle = 0; battle < 50; ++battle) {
        script += "battle rats_in_the_barley 1\nautoplay\n";
        for (int visit = 0; visit < 10; ++visit)
            script += "scene screenMap\nscene screenCity\n";
    }
    folder.write("script", script);

    const std::filesystem::path documents = folder.path() / "documents";
    int killedWhileSaving = 0;
    for (int kill = 0; kill < 24; ++kill) {
        std::filesystem::remove_all(documents);
        folder.write("documents/user03", old);
        Process drive(
            fmt::format("{0} --documents '{1}/documents' <'{1}/script'", programPath("drive"), folder.path().string()));
        // Later each time, and at another moment of a save.
        for (int seen = 0; seen <= kill / 4;) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            while (!savingIn(documents))
                ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the game saves nothing";
            ++seen;
            std::this_thread::sleep_for(std::chrono::microseconds(kill % 4 * 300));
        }
        drive.signal(SIGKILL);
        drive.finish();

        killedWhileSaving += savingIn(documents);
        const std::optional<Profile> left = decodeProfile(folder.read("documents/user03"), maps, version);
        ASSERT_TRUE(left) << "no whole profile after kill " << kill;
        EXPECT_GE(left->money, oldGold);
    }
    EXPECT_GT(killedWhileSaving, 0) << "no kill came in the middle of a save";
    RecordProperty("killed_while_saving", killedWhileSaving);
}

} // namespace
} // namespace dunmarrow
