/*
 * Checks the small text formats and the document store at their edges: junk, overflow, deep
 * nesting, a full disk and a kill in mid-write. The parsers are called directly, while the store
 * is tested on a temporary folder whose entries are counted afterwards, so that leftover temporary
 * files show up.
 */
#include "engine/base64.hpp"
#include "engine/error.hpp"
#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/strings.hpp"
#include "engine/xml.hpp"
#include "support/temp_folder.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace dunmarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Base64, MatchesTheStandardAndRefusesJunk) {
    for (const auto& [bytes, text] : std::vector<std::pair<std::string, std::string>>{
             {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe", "//4="}}) {
        EXPECT_EQ(encodeBase64(bytes), text);
        // A newline at the end is accepted, but other junk and padding in the middle are not.
        EXPECT_EQ(decodeBase64(text + "\n"), bytes);
    }
    EXPECT_FALSE(decodeBase64("Zm9v!"));
    EXPECT_FALSE(decodeBase64("Zg==Zg=="));
}

TEST(Strings, SplitNumbersAndCharacters) {
    // Empty parts at either end are dropped, those in between are kept.
    EXPECT_THAT(string_split(",a,,b,", ","), ElementsAre("a", "", "b"));
    EXPECT_THAT(string_split("", ","), ElementsAre());
    EXPECT_EQ(parseNumber(" -0.5 "), -0.5);
    for (const char* junk : {"", "1x", "nan", "inf", "1e999"})
        EXPECT_FALSE(parseNumber(junk)) << junk;
    EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
    // Counts characters and not bytes: the three kept here take 1, 2 and 3 bytes in UTF-8.
    EXPECT_EQ(firstCharacters("aЖ龍b", 3), "aЖ龍");
}

TEST(Parsers, NameTheLineAndSurviveDeepNesting) {
    EXPECT_THAT([] { parseXml("<a>\n<b>\n</a>", "maps.xml"); },
                ThrowsMessage<DataError>(HasSubstr("maps.xml: line 3")));
    std::string deep;
    for (int i = 0; i < 100'000; ++i)
        deep += "<a>";
    // Turning each "<" into "</" makes the matching closing tags, so the text is well formed and
    // only its depth can be refused; the parser must do so without running out of stack.
    EXPECT_THROW(parseXml(deep + replaceAll(deep, "<", "</"), "deep"), DataError);
    EXPECT_FALSE(parseJson(std::string(100'000, '[') + std::string(100'000, ']')));
    EXPECT_FALSE(parseJson("{\"a\":"));
}

TEST(Documents, AFullDiskFailsTheWriteAndKeepsTheOldFile) {
    const TempFolder folder;
    Documents documents(folder.path());
    ASSERT_TRUE(documents.write("save", "old"));

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops to 16 bytes; the hard one stays, so the old limit can be restored.
    const rlimit full{16, before.rlim_max};
    // By default SIGXFSZ kills the process; when it is ignored, the write fails with an error.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool written = documents.write("save", std::string(1000, 'n'));
    // The limit applies to the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(documents.read("save"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    // Here save is a file, so no folder can be made beneath it.
    EXPECT_FALSE(Documents(folder.path() / "save" / "unwritable").write("save", "new"));
}

TEST(Documents, AKillInTheMiddleOfASaveLeavesAWholeFileAndNoLitter) {
    const TempFolder folder;
    Documents documents(folder.path());
    // Different letters and lengths make a cut or mixed file easy to tell from a whole one.
    const std::array versions{std::string(300'000, 'a'), std::string(200'000, 'b')};
    ASSERT_TRUE(documents.write("save", versions[0]));

    for (unsigned microseconds = 0; microseconds < 8000; microseconds += 200) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // Only the child enters this loop, and it leaves by _exit or the kill, so it never runs
        // the rest of the test.
        for (std::size_t i = 1; saver == 0; ++i)
            if (!documents.write("save", versions[i % 2])) _exit(1);
        usleep(microseconds);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        const auto left = documents.read("save");
        ASSERT_TRUE(left == versions[0] || left == versions[1]) << "killed after " << microseconds << " us";
    }

    // The parent process is alive, so its temporary file counts as a save in progress and must
    // stay.
    const std::string beingWritten = "save." + std::to_string(getppid()) + ".tmp";
    folder.write(beingWritten, "");
    // Linux gives out no process id this high, so this file is litter, and the next write clears
    // it away.
    folder.write("save.999999999.tmp", "");
    ASSERT_TRUE(documents.write("save", "last"));
    EXPECT_TRUE(folder.has(beingWritten));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

} // namespace
} // namespace dunmarrow
