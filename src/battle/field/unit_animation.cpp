// How a unit looks and sounds in each act and facing.

#include "battle/field/obj_unit.hpp"

#include "kit/shell.hpp"

namespace dunmarrow {

namespace {

constexpr Point kShadowPlace{0, 12};
constexpr Millis kDecayTime = 600;

// What a type shows for an act that its sheet does not draw. Acts end with their animations, so the stand-in
// of one that ends must end too.
Act standInFor(Act act) {
    switch (act) {
    case Act::fly: return Act::go;
    case Act::repairs:
    case Act::super_attack: return Act::attack;
    default: return Act::idle;
    }
}

} // namespace

void objUnit::setSS() {
    if (!unit_data.shadow.empty()) addImage("image/units/" + unit_data.shadow + ".png", kShadowPlace);
    const UnitArt& art = game_.game_art.loadData(_type);
    hasSuperAttack_ = art.super_attack;
    _sprite_mc = &add<Sprite>(art.image, art.sequences);
    showAnimation(Act::idle);
}

void objUnit::setAct(Act act) {
    if (act == Act::death) playDeathSound();
    if (_dead || act == Act::death) removeMarks();
    _shooted = false;
    _act = act;
    refresSet();
}

void objUnit::setDir(Point direction) {
    _dir = sideTowards(direction);
    refresSet();
}

void objUnit::setDirByPath() {
    if (!_path.empty() && !_path.front().vanished()) setDir(_path.front().position() - position());
}

void objUnit::die() {
    setAct(Act::death);
    _dead = true;
    // Whatever the sheet has for a death, it must come to an end.
    if (_sprite_mc->sequence().loopCount == 0) _sprite_mc->pause();
}

void objUnit::decay() {
    _decay = true;
    fadeOutAndRemove(kDecayTime);
}

void objUnit::revive(double hp) {
    cancelTweens();
    _dead = _decay = false;
    alpha = 1;
    _sprite_mc->filter = Filter::none;
    setHP(hp);
    refreshHP();
    starup();
    setAct(Act::go);
    setDirByPath();
}

void objUnit::fadeIn(Millis time, Easing easing) {
    alpha = 0;
    tween({.time = time, .easing = easing, .alpha = 1});
}

void objUnit::refresSet() {
    if (_dead || (_frozen > 0 && _act != Act::death)) return;
    if (_act == Act::none) return showAnimation(Act::idle); // it stands still, but the right way round
    if (_act == Act::taxing) return;                        // it fades into the building as it is

    Act shown = _act;
    if (_act == Act::attack && hasSuperAttack_ && (_dmg_crit_ani || _dmg_cast_ani)) {
        shown = Act::super_attack;
        _dmg_cast_ani = false;
    }
    if (old_ani_set != std::pair{shown, _dir}) {
        old_ani_set = {shown, _dir};
        showAnimation(shown);
    } else if (_act == Act::attack) {
        _sprite_mc->setFrame(1);
    } else {
        return;
    }
    _sprite_mc->play();
}

void objUnit::showAnimation(Act act) {
    if (!setSequenceFor(act)) setSequenceFor(standInFor(act));
    const double mscale = isMirrored(_dir) ? -1 : 1;
    _sprite_mc->xScale = mscale;
    const auto& deltas = game_.game_art.deltas;
    if (const auto delta = deltas.find(unit_data.sprite_id + "_" + saved_ani_set_); delta != deltas.end())
        _sprite_mc->setPosition({delta->second.x * mscale, delta->second.y * yScale});
}

bool objUnit::setSequenceFor(Act act) {
    saved_ani_set_.assign(nameOf(act)).append("_").append(nameOf(drawnSide(_dir)));
    return _sprite_mc->setSequence(saved_ani_set_);
}

void objUnit::playDeathSound() {
    auto& sounds = game_.korviSoundsIns;
    const std::string own = "death_" + unit_data.id;
    if (_raged)
        sounds.sound_play("enraged_out");
    else if (sounds.sound_check(own))
        sounds.sound_play(own);
    else
        sounds.sound_play(unit_data._goblin ? "death_goblin_any" : "death");
}

void objUnit::removeMarks() {
    for (const Ref<Node>* mark : {&_bless1_mc, &_bless2_mc, &_bless3_mc, &_bless4_mc, &_bless5_mc, &_bless6_mc})
        if (*mark) (*mark)->removeSelf();
}

void objUnit::raiseBody() {
    _sprite_mc->toFront();
}

} // namespace dunmarrow
