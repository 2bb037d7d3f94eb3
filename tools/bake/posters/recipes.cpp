/*
 * Fills the cookbook with named recipes for the title pictures, logos, window icon and story
 * pages. Nothing is drawn while they are added; each recipe draws its images when it is called
 * with an Output.
 */
#include "posters/comic_page.hpp"
#include "posters/title.hpp"

namespace bake::posters {
namespace {

void makeLogos(Output& out) {
    out.image("image/gui/dw_logo_morrow.png", logo(430));
    const Image overhead = logo(500);
    for (const std::string edition : {"x0", "zh_cn", "zh_tw"})
        out.image("image/gui/dw_logo_" + edition + ".png", overhead);
}

} // namespace

void addRecipes(Cookbook& book) {
    book.add("title-heroes", [](Output& out) { out.image("image/gui/morrow_main.jpg", heroesPoster()); });
    book.add("title-battle", [](Output& out) { out.image("image/gui/splash_6.png", battlePoster()); });
    book.add("logos", makeLogos);
    book.add("icon", [](Output& out) { out.image("image/icon.png", windowIcon()); });
    // Numbers start at 1 and follow the order of storyPages, and both variables are captured by
    // value because they change with each turn of the loop.
    for (int number = 1; const Page& page : storyPages()) {
        book.add("story-" + std::to_string(number), [number, page](Output& out) { makePage(out, number, page); });
        ++number;
    }
}

} // namespace bake::posters
