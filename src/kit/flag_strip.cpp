#include "kit/flag_strip.hpp"

#include "kit/shell.hpp"

namespace dunmarrow {

namespace {

constexpr double kFlagReach = 26; // screen units, whatever the scale
constexpr Highlight kFlagGlow{180, 280, 0.3};

} // namespace

FlagStrip::FlagStrip(Shell& shell, Point step, double scale)
    : Group(shell.stage), flags_(withinRadius(kFlagReach), kFlagGlow) {
    Point place;
    for (const std::string& id : shell.language.getList()) {
        FaceItem& flag = add<FaceItem>(std::exchange(place, place + step));
        const Image& picture = flag.addImage("gfx/langs/lang_" + id + ".png", {}, scale / 2);
        Rect& glow = flag.addRect({}, {picture.width() * scale / 2, picture.height() * scale / 2});
        glow.blend = Blend::add;
        glow.alpha = 0;
        flag._over = glow;
        flag.hint_txt = korviLang::lang_names(id);
        flag.act = [&shell, id] { shell.language.setLanguage(id); };
        flags_.add(flag);
    }
    shell.stage.onTouch(*this, [this, &shell](const TouchEvent& event) {
        if (const FaceItem* flag = flags_.follow(shell, event)) flag->run();
        return false;
    });
}

} // namespace dunmarrow
