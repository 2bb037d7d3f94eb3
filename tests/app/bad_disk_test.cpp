/*
 * Plays through a battle while the disk refuses writes, and checks that the player is told, that
 * the stored profile stays intact and that a later save catches up. Two helpers each spoil the
 * disk, run an action and put things back, so the same story is told once for a full disk and once
 * for a read-only one. The action only records what was on screen; the checks follow when writing
 * works again.
 */
#include "host/host.hpp"
#include "services/game.hpp"
#include "support/tour.hpp"

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace dunmarrow {
namespace {

namespace fs = std::filesystem;

using Action = std::function<void()>;

// There is room for the beginning of a file, and no more.
void onFullDisk(const fs::path&, const Action& action) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops to 100 bytes. The hard limit stays, so the old value can be
    // restored without privileges.
    const rlimit full{100, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_NO_THROW(action());
    setrlimit(RLIMIT_FSIZE, &before);
    // Error output sent to a file may have hit the limit too, and its error flag would outlast it.
    std::clearerr(stderr);
}

// Even for root, who gives up the right to ignore permissions for that long.
void onReadOnlyDisk(const fs::path& folder, const Action& action) {
    // Process id 0 means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> before{};
    syscall(SYS_capget, &header, before.data());
    auto humble = before;
    // Only the effective set loses the bit. It stays in the permitted set, which lets the last
    // call take it back.
    humble[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &header, humble.data());
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_NO_THROW(action());
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    syscall(SYS_capset, &header, before.data());
}

TEST(BadDisk, ThePlayerIsToldAndKeepsTheOldProfileUntilASaveSucceeds) {
    for (const auto onBadDisk : {onFullDisk, onReadOnlyDisk}) {
        const std::string old = sampleProfile("middle");
        Player player({.documents = {{"user03", old}}});
        bool toldOfBattle = false;
        bool toldOfProfile = false;
        onBadDisk(player.documents.path(), [&] {
            player.restart();
            player.waitFor("screenMenu");
            player.wait(10'000);
            player.scene("screenGame");
            player.wait(2000);
            player.suspend();
            player.resume();
            toldOfBattle = player.reads("save_failed");
            // The pause keeps the message about the battle apart from the one about the profile.
            player.wait(10'000);
            endBattle(player, true);
            toldOfProfile = player.reads("save_failed");
        });
        EXPECT_TRUE(toldOfBattle);
        EXPECT_TRUE(toldOfProfile);
        EXPECT_EQ(player.documents.read("user03"), old);
        // A failed save of the battle must not leave a partial file behind.
        EXPECT_FALSE(player.documents.has("tempsave"));

        // The gold won is still in memory. The exit now saves it, and the restart must read the
        // same sum back.
        const double gold = player.game().progress.login_obj_get_money();
        player.exit();
        player.restart();
        player.waitFor("screenMenu");
        EXPECT_NE(player.documents.read("user03"), old);
        EXPECT_EQ(player.game().progress.login_obj_get_money(), gold);
    }
}

} // namespace
} // namespace dunmarrow
