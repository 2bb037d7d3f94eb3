/*
 * Turns a fighting style and a moment of an act into one Pose. poseFor() looks up the style's
 * guard and strokes, then either blends between these fixed poses by the curves of Motion or adds
 * small swings to the guard. Nothing is kept between calls, so the frames of an act can be asked
 * for in any order.
 */
#include "figures/pose.hpp"

#include <array>
#include <bit>

namespace bake::figures {
namespace {

// Two key poses, reached in turn by striking(). A member that a stroke leaves out takes the
// default of Pose, not the value of the guard, so the figure moves to that default during the
// stroke.
struct Stroke {
    Pose windup, blow;
};

// How a style stands on guard, its usual stroke, and the grander one for a critical hit or a spell.
struct Technique {
    Pose guard;
    Stroke usual, grand;
};

constexpr Grip kLoose{{0.45f, -0.2f, -0.8f}}, kFlung{{0.7f, 0.4f, -0.3f}, 0, 40}, kWard{{0.25f, -0.4f, -0.5f}};
// After the reach come pitch, yaw, roll and bank. From kRaised at -55 to kStruck at 100 the tool
// swings through 155 degrees and ends a little past level.
constexpr Grip kReady{{0.35f, -0.75f, -0.35f}, 24, 0, 14}, kRaised{{0.55f, 0.25f, 0.85f}, -55, 0, 12};
constexpr Grip kStruck{{0, -1, -0.2f}, 100, -10, 0, -50}, kAloft{{0.65f, -0.2f, 0.85f}, 0, 0, 10};
constexpr Grip kStaffRest{{0.5f, -0.8f, -0.25f}, 8, 0, 6}, kPalmOut{{0.05f, -1.05f, 0.1f}, 40};

constexpr Stroke kCut{
    {kRaised, kWard, -10, 32},
    {.main = kStruck, .off = kFlung, .lean = 18, .twist = -30, .lunge = 5, .crouch = 1.5f, .shout = 1}};
constexpr Stroke kPound{
    {.main = {{0.45f, 0.2f, 1}, -80, 0, 8}, .off = {{0.6f, -0.6f, 0.1f}}, .lean = -20, .twist = 22, .shout = 0.6f},
    {.main = {{-0.1f, -1, -0.35f}, 108, -8, 0, -45},
     .off = kFlung,
     .lean = 26,
     .twist = -22,
     .lunge = 4,
     .crouch = 3.5f,
     .shout = 1}};
// `joined` is 0 in the windup and 1 in the blow, so the off hand closes on the shaft as the blow
// comes down.
constexpr Stroke kCleave{
    {.main = {{0.35f, 0.05f, 1}, -70, 0, 10}, .off = {{-0.3f, -0.8f, 0.2f}}, .lean = -16, .twist = 25},
    {.main = {{-0.45f, -1, -0.3f}, 104, 0, 0, -50},
     .lean = 26,
     .twist = -8,
     .lunge = 5,
     .crouch = 3,
     .joined = 1,
     .shout = 1}};
// The leap of 13 belongs to the windup alone. The blow leaves it at 0, so the figure is back down,
// deep in its crouch, when the weapon lands.
constexpr Stroke kLeapingCleave{
    {.main = {{0.35f, 0.1f, 1.05f}, -85, 0, 10}, .off = kAloft, .lean = -22, .twist = 20, .leap = 13, .shout = 1},
    {.main = {{-0.45f, -1, -0.4f}, 108, 0, 0, -50},
     .lean = 34,
     .lunge = 8,
     .crouch = 5,
     .joined = 1,
     .power = 1,
     .shout = 1}};
constexpr Stroke kSwipe{
    {.main = {{0.9f, 0.3f, 0.05f}, 72, 135}, .off = {{-0.4f, -0.7f, -0.2f}}, .lean = -4, .twist = 55, .crouch = 2},
    {.main = {{-0.3f, -1, -0.1f}, 88, -35, 0, -85},
     .off = kFlung,
     .lean = 14,
     .twist = -45,
     .lunge = 5,
     .crouch = 2.5f,
     .shout = 1}};
constexpr Grip kOutstretched{{1, -0.3f, 0}, 86, 70};
// The spin must end on a whole turn, here -360, because striking() sets it to 0 at the blow;
// another angle would make the figure jump.
constexpr Stroke kWhirl{{.main = kOutstretched, .off = kOutstretched, .twist = 20, .leap = 3, .spin = -215, .shout = 1},
                        {.main = {{0.4f, -1, -0.1f}, 88, 10, 0, -85},
                         .off = kOutstretched,
                         .lean = 10,
                         .twist = -25,
                         .lunge = 3,
                         .crouch = 2,
                         .spin = -360,
                         .power = 1,
                         .shout = 1}};
// The pitch hardly changes, from 86 to 92, while the reach goes from 0.5 behind the shoulder to
// 1.1 ahead of it, so the point travels nearly straight.
constexpr Stroke kStab{{.main = {{0.45f, 0.5f, -0.1f}, 86}, .off = kWard, .lean = -8, .twist = 38, .lunge = -2},
                       {.main = {{0, -1.1f, -0.05f}, 92, -6, 0, -50},
                        .off = {{0.5f, -0.2f, -0.4f}, 0, 25},
                        .lean = 16,
                        .twist = -35,
                        .lunge = 7,
                        .crouch = 2,
                        .shout = 1}};
constexpr Grip kCrossed{{-0.1f, -1, -0.25f}, 100, -25, 0, -50};
// Both hands share a grip, and the off hand is mirrored. The reach of -0.1 therefore takes each
// one past its own shoulder towards the other side, and the blades cross.
constexpr Stroke kScissors{{kRaised, kRaised, -12},
                           {.main = kCrossed, .off = kCrossed, .lean = 22, .lunge = 8, .crouch = 3, .shout = 1}};
constexpr Grip kBowOut{{-0.3f, -1.1f, 0.2f}, 0, 0, -10};
// The bow is in the off hand. The shot is the fall of `draw` from 1 to 0, while the main hand
// moves from the string to its grip behind the shoulder.
constexpr Stroke kShot{{.off = kBowOut, .lean = -5, .twist = 42, .draw = 1},
                       {.main = {{0.55f, 0.45f, 0.35f}}, .off = kBowOut, .lean = 3, .twist = 48}};
constexpr Stroke kKneelingShot{
    {.off = kBowOut, .lean = -12, .twist = 46, .crouch = 5, .draw = 1.2f, .power = 1},
    {.main = {{0.7f, 0.6f, 0.5f}}, .off = kBowOut, .lean = 6, .twist = 52, .crouch = 5, .shout = 1}};
constexpr Grip kAimed{{-0.3f, -0.55f, 0.05f}, 90}, kKicked{{-0.25f, -0.35f, 0.2f}, 72};
constexpr Stroke kBolt{{.main = kAimed, .lean = 7, .twist = 22, .nod = 6, .joined = 1, .handle = 7, .draw = 1},
                       {.main = kKicked, .lean = -10, .twist = 28, .lunge = -2, .joined = 1, .handle = 7}};
constexpr Stroke kKneelingBolt{
    {.main = kAimed, .lean = 10, .twist = 22, .nod = 6, .crouch = 5, .joined = 1, .handle = 7, .draw = 1, .power = 1},
    {.main = kKicked, .lean = -18, .twist = 28, .lunge = -4, .crouch = 4, .joined = 1, .handle = 7, .shout = 1}};
constexpr Stroke kPoint{
    {.main = {{0.65f, 0.05f, 0.45f}, -22, 0, 10}, .off = kPalmOut, .lean = -9, .twist = 26, .power = 1},
    {.main = {{0.15f, -1, 0.05f}, 52}, .off = kFlung, .lean = 13, .twist = -24, .lunge = 3, .power = 1.3f, .shout = 1}};
constexpr Stroke kInvoke{
    {.main = kAloft, .off = kAloft, .lean = -12, .nod = -14, .leap = 5, .power = 1.4f, .shout = 0.7f},
    {.main = {{0.4f, -0.85f, -0.2f}, 8},
     .off = {{0.9f, -0.4f, 0.2f}},
     .lean = 12,
     .crouch = 3,
     .power = 2,
     .shout = 1}};
constexpr Stroke kHurl{
    {.main = {{0.7f, 0.4f, 0.55f}}, .off = kPalmOut, .lean = -10, .twist = 30, .power = 1},
    {.main = kPalmOut, .off = kFlung, .lean = 16, .twist = -30, .lunge = 4, .power = 1.3f, .shout = 1}};
constexpr Grip kRearing{{0.75f, -0.1f, 0.75f}, 10}, kRaking{{-0.05f, -1.05f, -0.2f}, 110};
constexpr Stroke kMaul{{.main = kRearing, .off = kRearing, .lean = -16, .lunge = -2, .shout = 0.7f},
                       {.main = kRaking, .off = kRaking, .lean = 26, .nod = -14, .lunge = 9, .crouch = 2, .shout = 1}};
// Besides being the stroke of Style::carry, this serves Act::repairs for any style.
constexpr Stroke kTap{{.main = {{0.5f, -0.2f, 0.6f}, -35}, .off = kPalmOut, .lean = 2, .twist = 16, .crouch = 1},
                      {.main = {{-0.1f, -1, -0.1f}, 78}, .off = kWard, .lean = 16, .twist = -12, .crouch = 2.5f}};

constexpr Pose kCheer{.main = {{0.6f, -0.3f, 0.9f}, 14, 0, 16},
                      .off = {{0.5f, -0.5f, -0.4f}},
                      .lean = -7,
                      .twist = -8,
                      .power = 1,
                      .shout = 1};
// The two stages of death: thrown back by the hit, then stretched out on the ground.
constexpr Pose kJolted{
    .main = {{0.7f, -0.5f, 0.4f}, -20, 0, 40}, .off = {{0.7f, -0.5f, 0.4f}}, .lean = -20, .nod = -18, .shout = 1};
constexpr Pose kLying{
    .main = {{0.95f, 0.2f, 0.1f}, 0, 0, 140}, .off = {{0.9f, 0.2f, -0.3f}, 0, 0, 30}, .nod = 20, .shout = 0.4f};

// Styles share strokes freely, so a change to one, such as kLeapingCleave, shows in several of
// them. The empty Technique at the end is reached only by a value outside the enum.
Technique techniqueOf(Style style) {
    constexpr Grip kGroping{{0.05f, -1, -0.05f}, 100}, kTalons{{0.6f, -0.55f, -0.25f}, 70};
    switch (style) {
    case Style::slash: return {{kReady, kWard}, kCut, kLeapingCleave};
    case Style::smash: return {{{{0.35f, -0.7f, -0.4f}, 28, 10, 14}, kLoose}, kPound, kLeapingCleave};
    case Style::chop: return {{{{0.3f, -0.75f, -0.35f}, 18, 0, 12}, kLoose}, kCleave, kLeapingCleave};
    case Style::reap: return {{kStaffRest, kLoose}, kCleave, kInvoke};
    case Style::sweep: return {{{{0.35f, -0.75f, -0.35f}, 16, 0, 8}, kLoose}, kSwipe, kWhirl};
    case Style::greatsword: return {{{{0.3f, -0.8f, -0.45f}, 34, 0, 12}, kLoose}, kSwipe, kLeapingCleave};
    case Style::thrust: return {{{{0.45f, -0.7f, -0.35f}, 14, 0, 6}, kWard}, kStab, kStab};
    case Style::twin: return {{kReady, {{0.55f, -0.3f, -0.6f}, 70, 25}}, kScissors, kWhirl};
    case Style::whirl: return {{kReady, kReady}, kWhirl, kWhirl};
    case Style::bow: return {{kLoose, {{0.25f, -0.85f, -0.3f}, 14, 0, 8}}, kShot, kKneelingShot};
    case Style::crossbow:
        // The guard has the same `joined` and `handle` as both bolt strokes, so the off hand keeps
        // its place on the weapon while they blend.
        return {{.main = {{-0.1f, -0.55f, -0.5f}, 62, -12}, .joined = 1, .handle = 7}, kBolt, kKneelingBolt};
    case Style::staff: return {{kStaffRest, kLoose}, kPoint, kInvoke};
    case Style::conjure: return {{{{0.7f, -0.55f, -0.2f}}, kLoose}, kHurl, kInvoke};
    case Style::claw: return {{kTalons, kTalons}, kMaul, kInvoke};
    case Style::shamble: return {{kGroping, {{0.1f, -0.95f, -0.25f}, 110}}, kMaul, kMaul};
    case Style::carry: return {{{{0.35f, -0.65f, -0.4f}, 20}, {{0.05f, -0.5f, 0.25f}}}, kTap, kTap};
    }
    return {};
}

// Mixes the poses number by number, seeing each as a plain array of floats. A member of another
// type in Pose or Grip could still compile if the sizes match, but its bits would be mixed as a
// float. Angles are mixed as they stand, with no short way round.
Pose blend(const Pose& from, const Pose& to, float amount) {
    using Numbers = std::array<float, sizeof(Pose) / sizeof(float)>;
    Numbers result = std::bit_cast<Numbers>(from);
    const Numbers target = std::bit_cast<Numbers>(to);
    for (std::size_t k = 0; k < result.size(); ++k)
        result[k] = mix(result[k], target[k], amount);
    return std::bit_cast<Pose>(result);
}

// Up to the blow, the guard turns into the windup, complete at t = 0.46, and from 0.5 that turns
// into the blow. At kBlow blow() is 1, so both branches give the same pose but for the spin. From
// there the figure eases back straight to the guard, without passing through the windup again.
Pose striking(const Pose& guard, const Stroke& stroke, const Motion& motion) {
    if (motion.t >= kBlow) {
        Pose pose = blend(guard, stroke.blow, motion.blow());
        // Left in, the -360 of a whirl would shrink with blow() and turn the figure backwards.
        // Since it is a whole turn, 0 looks the same.
        pose.spin = 0; // a whole turn is not unwound
        return pose;
    }
    return blend(blend(guard, stroke.windup, smoothstep(0.f, 0.46f, motion.t)), stroke.blow, motion.blow());
}

// A lag of -0.25 turns the sine into a cosine, so `swing` peaks at t = 0, when a foot with no lag
// is furthest ahead. The arms swing against each other. The crouch runs at two cycles and is
// deepest at t = 0 and 0.5, where that foot is at either end of its stride.
Pose walking(Pose pose, const Motion& motion) {
    const float swing = motion.wave(1, -0.25f);
    pose.lean += 5;
    pose.twist += 7 * swing;
    pose.crouch += 0.7f + 0.9f * motion.wave(2, -0.25f);
    pose.main.reach.y += 0.2f * swing;
    pose.main.pitch += 6 * swing;
    pose.off.reach.y -= 0.22f * swing;
    return pose;
}

// `breath` stays between 0 and 1 and has the same value at both ends of the act, so the loop
// closes without a jump.
Pose breathing(Pose pose, const Motion& motion) {
    const float breath = 0.5f + 0.5f * motion.wave();
    pose.crouch += 0.9f * breath;
    pose.nod += 3 * breath;
    pose.main.pitch += 4 * breath;
    pose.off.reach.z += 0.05f * breath;
    return pose;
}

} // namespace

Pose poseFor(Style style, const Motion& motion) {
    const Technique technique = techniqueOf(style);
    switch (motion.act) {
    case Act::go: return walking(technique.guard, motion);
    case Act::attack: return striking(technique.guard, technique.usual, motion);
    case Act::super_attack: return striking(technique.guard, technique.grand, motion);
    case Act::repairs: return striking(technique.guard, kTap, motion);
    // The fall is blended over the jolt, so it wins in the end: at t = 1 flinch() is 0, fall() is
    // 1 and the pose is exactly kLying. At t = 0 the jolt is already about a third in.
    case Act::death: return blend(blend(technique.guard, kJolted, motion.flinch()), kLying, motion.fall());
    // An archer's bow is in the off hand, so both arms go up.
    case Act::cheer: return style == Style::bow ? Pose{.main = kAloft, .off = kAloft, .lean = -7, .shout = 1} : kCheer;
    // The same for any style: the guard plays no part in flight.
    case Act::fly: return {.main = {{-0.65f, -0.6f, -0.85f}, -100}, .lean = 22, .joined = 1, .handle = -4, .shout = 1};
    // Idle and mutationout both end up here.
    default: return breathing(technique.guard, motion);
    }
}

} // namespace bake::figures
