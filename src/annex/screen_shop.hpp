#pragma once

#include "annex/tabbed_scene.hpp"

namespace dunmarrow {

class windowInsShop;

// The ability tree's shop: a row of five store products, one of them selected, shown and described, and a button
// that buys it. The store grants and saves what is bought.
class screenShop : public TabbedScene {
public:
    explicit screenShop(Game& game);

    struct Product;

private:
    void leaving() override;

    void addDisplay();
    void addProducts();
    void addBuyButton();
    void select(const Product& product);
    bool canBuy(const Product& product) const;
    void buy();
    void refresh();

    const bool canReset_; // as the scene opened
    const Product* selected_ = nullptr;
    std::vector<Image*> marks_; // its own children, one for each product
    Ref<windowInsShop> display_;
    Ref<Image> highlight_;
    Ref<Image> lock_;
};

} // namespace dunmarrow
