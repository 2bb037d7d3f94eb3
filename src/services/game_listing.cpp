/*
 * Answers the host's questions from the running game: each call looks the data up afresh in the
 * shop, the board ids or the achievements, and keeps no copy.
 */
#include "services/game_listing.hpp"

#include "services/game.hpp"

namespace dunmarrow {

std::string GameListing::text(std::string_view key) const {
    return game_.get_txt(key);
}

std::optional<StoreProduct> GameListing::product(std::string_view productId) const {
    const ShopItem* item = game_.korviShop.itemOfProduct(productId);
    if (!item) return std::nullopt;
    // A pack of 2000 coins is titled with that number and the word for money. hero_succubus brings
    // coins too, but its hero makes it take the text of its own id.
    const bool goldPack = item->coins > 0 && item->heroes.empty();
    return StoreProduct{.productIdentifier = std::string(productId),
                        .title = goldPack ? std::to_string(item->coins) + " " + text("money") : text(item->item_id),
                        .localizedPrice = item->cost,
                        .consumable = item->consumable};
}

std::vector<Listing::Titled> GameListing::boards() const {
    std::vector<Titled> boards;
    for (const auto& [board, key] : {std::pair{TABLE_ID_SCORES, "board_scores"}, {TABLE_ID_GOLD, "board_gold"}})
        if (const auto id = boardId(game_.options, board)) boards.push_back({*id, text(key)});
    return boards;
}

std::vector<Listing::Titled> GameListing::achievements() const {
    std::vector<Titled> achievements;
    // Starts at 1, as networkId expects; the first title's key is "achiv_1".
    for (int number = 1; number <= kAchievementCount; ++number)
        achievements.push_back({game_._itemAchievement.networkId(number), text("achiv_" + std::to_string(number))});
    return achievements;
}

} // namespace dunmarrow
